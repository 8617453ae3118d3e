# Runs "kvr source" and compares its output byte for byte with the golden files.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(CHART ${GOLDEN}/source-chart.kvr)

# check_source(<golden file> <arguments...>)
function(check_source golden)
  execute_process(COMMAND ${KVR} source ${CHART} ${ARGN} --app-path "C:\\Program Files\\KVRDesigner"
                  OUTPUT_FILE ${WORK}/${golden} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kvr source ${ARGN}: exit ${rc}")
  endif()
  file(SHA256 ${WORK}/${golden} got)
  file(SHA256 ${GOLDEN}/${golden} expected)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "kvr source ${ARGN}: output differs from ${golden}")
  endif()
endfunction()

foreach(system pb vb6 bcx vbnet vb6-activex vbnet-activex xailer asp)
  foreach(style extended compact datastring)
    check_source(source-${system}-${style}.txt --system ${system} --style ${style})
  endforeach()
endforeach()
# System codes, the layout and the include path (blank: the program folder).
check_source(source-pb-compact-complete.txt --system 1 --style compact --layout complete --include-path "   ")
check_source(source-vb6-extended-complete.txt --layout complete --system 3 --style extended)
check_source(source-bcx-datastring-complete.txt --system 7 --style datastring --layout complete)
check_source(source-vbnet-compact.txt --system 9 --style compact --layout chart)
check_source(source-vb6-activex-extended.txt --system 4 --style extended)
check_source(source-vbnet-activex-datastring.txt --system 5 --style datastring)
check_source(source-xailer-compact.txt --system 6 --style compact --layout chart)
check_source(source-asp-compact.txt --system 8 --style compact)

# The ActiveX systems take no layout: a complete program is asked for in vain, and the
# text is the same.
execute_process(COMMAND ${KVR} source ${CHART} --system xailer --style extended --layout complete
                OUTPUT_FILE ${WORK}/xailer-complete.txt ERROR_VARIABLE err RESULT_VARIABLE rc)
file(SHA256 ${WORK}/xailer-complete.txt got)
file(SHA256 ${GOLDEN}/source-xailer-extended.txt expected)
if(NOT rc EQUAL 0 OR NOT got STREQUAL expected OR NOT err MATCHES "no complete-program frame")
  message(FATAL_ERROR "xailer complete: exit ${rc}, [${err}]")
endif()

# An include path replaces the program folder (execute_process turns CR LF into LF).
execute_process(COMMAND ${KVR} source ${CHART} --system pb --style compact --layout complete
                        --include-path "D:\\PB\\kelvra.inc"
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(FIND "${out}" "\n#INCLUDE \"D:\\PB\\kelvra.inc\"\n" at)
if(NOT rc EQUAL 0 OR at LESS 0)
  message(FATAL_ERROR "include path: exit ${rc}")
endif()

# An image object without a path: its empty first value keeps its place, as the empty
# literal in VB6 (which leaves out only optional arguments).
file(WRITE ${WORK}/img.kvr "010011|010055|010105|010117|0101280|0101315")
execute_process(COMMAND ${KVR} source ${WORK}/img.kvr --system vb6-activex --style compact
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(FIND "${out}" "\n            .SetProperties \"\", 5, 7, 80, 15\n" at)
if(NOT rc EQUAL 0 OR at LESS 0)
  message(FATAL_ERROR "image without a path: exit ${rc}, [${out}]")
endif()

# VB .NET has no complete program: nothing is printed.
execute_process(COMMAND ${KVR} source ${CHART} --system vbnet --style compact --layout complete
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err MATCHES "no complete-program frame")
  message(FATAL_ERROR "vbnet complete: exit ${rc}, [${out}]")
endif()

# Wrong usage exits with 2, a missing file with 1.
foreach(args "--system;pb" "--style;compact" "--system;xyz;--style;compact" "--system;2;--style;compact"
             "--system;0;--style;compact" "--system;12;--style;compact" "--system;activex;--style;compact"
             "--system;asp;--style;fancy" "--system;pb;--style;fancy"
             "--system;pb;--style;compact;--layout;full" "--system;pb;--style;compact;--bogus")
  execute_process(COMMAND ${KVR} source ${CHART} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "kvr source ${args}: exit ${rc}, expected 2")
  endif()
endforeach()
execute_process(COMMAND ${KVR} source ${WORK}/missing.kvr --system pb --style compact
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot read")
  message(FATAL_ERROR "missing file: exit ${rc}")
endif()

execute_process(COMMAND ${KVR} help source OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: kvr source FILE --system S --style T" OR NOT out MATCHES "6 x 13 pixels"
   OR NOT out MATCHES "vb6-activex, vbnet-activex,")
  message(FATAL_ERROR "kvr help source does not describe the source command")
endif()
