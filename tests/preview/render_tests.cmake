# Runs `kvr render` on every chart fixture and on bad input.
#   -DKVR=<kvr tool> -DCHARTS=<fixture folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# render <chart> <out> -> rc, err (data files are named relative to the charts folder)
macro(render chart out)
  execute_process(COMMAND ${KVR} render ${chart} -o ${out} WORKING_DIRECTORY ${CHARTS}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE stdout)
endmacro()

# expect_start <file> <first bytes in lower-case hex>
function(expect_start file hex)
  file(READ ${file} head LIMIT 8 HEX)
  string(FIND "${head}" "${hex}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${file} does not start with ${hex}: ${head}")
  endif()
endfunction()

file(GLOB charts RELATIVE ${CHARTS} ${CHARTS}/*.kvr)
list(LENGTH charts count)
if(count EQUAL 0)
  message(FATAL_ERROR "no chart fixtures in ${CHARTS}")
endif()
foreach(chart ${charts})
  string(REPLACE ".kvr" "" name ${chart})
  render(${chart} ${WORK}/${name}.png)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "kvr render ${chart}: exit ${rc}, stderr [${err}]")
  endif()
  expect_start(${WORK}/${name}.png 89504e47)
endforeach()

# The other image types; the extension is not case-sensitive.
render(bars.kvr ${WORK}/bars.SVG)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "svg: exit ${rc}, stderr [${err}]")
endif()
file(READ ${WORK}/bars.SVG svg)
if(NOT svg MATCHES "<svg")
  message(FATAL_ERROR "bars.SVG is no SVG")
endif()
render(bars.kvr ${WORK}/bars.pdf)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pdf: exit ${rc}, stderr [${err}]")
endif()
expect_start(${WORK}/bars.pdf 25504446)

# Bad input: a clear message and a non-zero exit.
function(expect_error what expected_rc pattern)
  if(NOT rc EQUAL ${expected_rc} OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: exit ${rc}, stderr [${err}]")
  endif()
endfunction()
render(${WORK}/missing.kvr ${WORK}/missing.png)
expect_error("missing chart" 1 "cannot read chart file")
render(bars.kvr ${WORK}/bars.xyz)
expect_error("unknown extension" 2 "cannot tell the image type")
render(bars.kvr ${WORK}/bars)
expect_error("no extension" 2 "cannot tell the image type")
render(bars.kvr ${WORK}/no/such/folder/bars.png)
expect_error("unwritable output" 1 "cannot write")
file(WRITE ${WORK}/empty.kvr "")
render(${WORK}/empty.kvr ${WORK}/empty.png)
expect_error("empty chart file" 1 "holds no chart")
execute_process(COMMAND ${KVR} render bars.kvr RESULT_VARIABLE rc ERROR_VARIABLE err)
expect_error("no output" 2 "usage")

# Data files: the current folder first, then the chart's folder; one in neither is an
# error naming the chart, the series and the file, and no picture is written.
execute_process(COMMAND ${KVR} render ${CHARTS}/stock.kvr -o ${WORK}/elsewhere.png WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "data beside the chart, called from elsewhere: exit ${rc}, stderr [${err}]")
endif()
expect_start(${WORK}/elsewhere.png 89504e47)
file(MAKE_DIRECTORY ${WORK}/here)
file(WRITE ${WORK}/here/shares.csv "1\n1\n")  # the current folder wins over the chart's
file(WRITE ${WORK}/lost.kvr "00003300|00004200|00009412|100011|1001111|100481|110011|110021|110222|11055shares.csv")
execute_process(COMMAND ${KVR} render ${WORK}/lost.kvr -o ${WORK}/here.png WORKING_DIRECTORY ${WORK}/here
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "data in the current folder: exit ${rc}, stderr [${err}]")
endif()
file(WRITE ${WORK}/lost.kvr "00003300|00004200|00009412|100011|1001111|100481|110011|110021|110222|11055lost.csv")
render(${WORK}/lost.kvr ${WORK}/lost.png)
expect_error("lost data file" 1
             "^kvr render: chart '[^']*lost.kvr', region 1, series 1: data file 'lost.csv' is neither in the current folder nor beside the chart\n$")
if(EXISTS ${WORK}/lost.png)
  message(FATAL_ERROR "a picture was written without its data")
endif()

# Picture size and resolution. bars.kvr is a 900 x 600 chart.
# png_size <file> <width> <height>
function(expect_png_size file width height)
  file(READ ${file} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 32 8 w)
  string(SUBSTRING "${head}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT head MATCHES "^89504e47" OR NOT w EQUAL ${width} OR NOT h EQUAL ${height})
    message(FATAL_ERROR "${file}: ${w} x ${h}, expected ${width} x ${height}")
  endif()
endfunction()
# sized <out> <options...>
function(sized out)
  execute_process(COMMAND ${KVR} render bars.kvr -o ${out} ${ARGN} WORKING_DIRECTORY ${CHARTS}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "kvr render -o ${out} ${ARGN}: exit ${rc}, stderr [${err}]")
  endif()
endfunction()
sized(${WORK}/own.png)
expect_png_size(${WORK}/own.png 900 600)
sized(${WORK}/sized.png --size 1200x900)
expect_png_size(${WORK}/sized.png 1200 900)
sized(${WORK}/double.png --scale 2)
expect_png_size(${WORK}/double.png 1800 1200)
sized(${WORK}/both.png --size=400x300 --scale=1.5)
expect_png_size(${WORK}/both.png 600 450)
sized(${WORK}/half.png --scale 0.5)
expect_png_size(${WORK}/half.png 450 300)
file(READ ${WORK}/sized.png sized_bytes HEX)
file(READ ${WORK}/own.png own_bytes HEX)
if(sized_bytes STREQUAL own_bytes)
  message(FATAL_ERROR "--size drew the chart's own size")
endif()

# Standard output: PNG by default (the same bytes as the file), SVG or PDF by --format;
# --format also names the type of a file without an extension.
execute_process(COMMAND ${KVR} render bars.kvr -o - WORKING_DIRECTORY ${CHARTS}
                OUTPUT_FILE ${WORK}/stdout.png RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${WORK}/stdout.png stdout_bytes HEX)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT stdout_bytes STREQUAL own_bytes)
  message(FATAL_ERROR "render -o -: exit ${rc}, [${err}], not the file's bytes")
endif()
execute_process(COMMAND ${KVR} render bars.kvr -o - --format SVG --scale 2 WORKING_DIRECTORY ${CHARTS}
                OUTPUT_FILE ${WORK}/stdout.svg RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${WORK}/stdout.svg svg)
if(NOT rc EQUAL 0 OR NOT svg MATCHES "^<\\?xml" OR NOT svg MATCHES "<svg[^>]* width=\"1800")
  message(FATAL_ERROR "render -o - --format svg: exit ${rc}, [${err}]")
endif()
execute_process(COMMAND ${KVR} render bars.kvr -o - --format pdf WORKING_DIRECTORY ${CHARTS}
                OUTPUT_FILE ${WORK}/stdout.pdf RESULT_VARIABLE rc)
expect_start(${WORK}/stdout.pdf 25504446)
sized(${WORK}/named --format png --size 300x200)
expect_png_size(${WORK}/named 300 200)
# An explicit type wins over the extension.
sized(${WORK}/really_png.svg --format png)
expect_start(${WORK}/really_png.svg 89504e47)
