# Runs the kvr tool and checks its output byte for byte, its help, and how it answers
# wrong use and failed reads and writes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(check_output name expected)
  if(NOT "${out}" STREQUAL "${expected}")
    message(FATAL_ERROR "${name}: got [${out}] expected [${expected}]")
  endif()
endfunction()

set(NEW_CHART "00003600|00004450|000051|000061|00009412|00011Tahoma|100011|100035|100045|10005-5|10006-5|1000910|100101|100181|10063-1|100652")

execute_process(COMMAND ${KVR} new OUTPUT_VARIABLE out RESULT_VARIABLE rc)
check_output("kvr new" "${NEW_CHART}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kvr new exit ${rc}")
endif()

# An old chart: blanks in codes, version 110, an unused series slot, a region 2 item.
file(WRITE ${WORK}/old.kvr "00003 500|00009110|10001 1|100630|11001 1|11002 3|11053 1;2|12002 4|20181x")
execute_process(COMMAND ${KVR} datastring ${WORK}/old.kvr OUTPUT_VARIABLE out RESULT_VARIABLE rc)
check_output("kvr datastring" "00003500|00009412|00011Tahoma|100011|10063-1|110011|110023|1102111|110221|110232|110531*2")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kvr datastring exit ${rc}")
endif()

# The same chart with a blank inside its first code, or after a first item that is no
# item: read as the designer reads it, the same as the chart in today's form.
set(rest "00003 500|00009110|11001 1|11002 3|12002 4|20181x")
file(WRITE ${WORK}/new.kvr "10001 1|${rest}")
execute_process(COMMAND ${KVR} datastring ${WORK}/new.kvr OUTPUT_VARIABLE want RESULT_VARIABLE rc)
foreach(text "1 0001 1|${rest}" "junk|10001 1|${rest}")
  file(WRITE ${WORK}/old.kvr "${text}")
  execute_process(COMMAND ${KVR} datastring ${WORK}/old.kvr OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  check_output("kvr datastring of [${text}]" "${want}")
endforeach()

# ---- help and version -----------------------------------------------------------
execute_process(COMMAND ${KVR} --version OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^kvr \\(KVRDesigner\\) [0-9]+\\.[0-9][0-9]\nKelvra library [0-9]+\\.[0-9][0-9]\n$")
  message(FATAL_ERROR "kvr --version: exit ${rc}, [${out}] [${err}]")
endif()
execute_process(COMMAND ${KVR} -V OUTPUT_VARIABLE short RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT short STREQUAL out)
  message(FATAL_ERROR "kvr -V differs from kvr --version")
endif()

set(commands new datastring source render gallery help)
# The overview is short and names every command; "kvr help" is the same text.
execute_process(COMMAND ${KVR} --help OUTPUT_VARIABLE overview ERROR_VARIABLE err RESULT_VARIABLE rc)
string(REGEX MATCHALL "\n" lines "${overview}")
list(LENGTH lines line_count)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR line_count GREATER 24)
  message(FATAL_ERROR "kvr --help: exit ${rc}, ${line_count} lines, [${err}]")
endif()
foreach(c ${commands})
  if(NOT overview MATCHES "\n  ${c} +[a-z]")
    message(FATAL_ERROR "kvr --help does not list ${c}: [${overview}]")
  endif()
endforeach()
foreach(args "help" "-h")
  execute_process(COMMAND ${KVR} ${args} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL overview)
    message(FATAL_ERROR "kvr ${args}: exit ${rc}, not the overview")
  endif()
endforeach()
# Every command's help three ways, the same text, starting with its usage line.
foreach(c ${commands})
  execute_process(COMMAND ${KVR} help ${c} OUTPUT_VARIABLE help ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT help MATCHES "^Usage: kvr ${c}")
    message(FATAL_ERROR "kvr help ${c}: exit ${rc}, [${help}] [${err}]")
  endif()
  foreach(flag --help -h)
    execute_process(COMMAND ${KVR} ${c} ${flag} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                    WORKING_DIRECTORY ${WORK})
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL help)
      message(FATAL_ERROR "kvr ${c} ${flag}: exit ${rc}, [${out}] [${err}]")
    endif()
  endforeach()
endforeach()
# --help asked for after other arguments still only shows the help.
execute_process(COMMAND ${KVR} gallery ${WORK}/never --help OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: kvr gallery DIR" OR EXISTS ${WORK}/never OR EXISTS ${WORK}/--help)
  message(FATAL_ERROR "kvr gallery DIR --help: exit ${rc}, or a folder was made")
endif()

# ---- wrong use: one line on standard error naming the problem and what is accepted,
# nothing on standard output, status 2 -------------------------------------------
# misuse(<expected message as a regular expression> <arguments...>)
function(misuse pattern)
  execute_process(COMMAND ${KVR} ${ARGN} WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(REGEX REPLACE "\n$" "" message "${err}")
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "\n$" OR message MATCHES "\n"
     OR NOT message MATCHES "${pattern}")
    message(FATAL_ERROR "kvr ${ARGN}: exit ${rc}, stdout [${out}], stderr [${err}], expected [${pattern}]")
  endif()
endfunction()

set(OK ${WORK}/ok.kvr)
file(WRITE ${OK} "${NEW_CHART}")
set(commands_text "commands: new, datastring, source, render, gallery, help")
set(usage_render "usage: kvr render FILE -o OUT \\[--format TYPE\\] \\[--size WxH\\] \\[--scale F\\]$")
set(usage_source "usage: kvr source FILE --system S --style T ")
set(size_hint "give WIDTHxHEIGHT in pixels, each 1 to 16384 \\(e.g. 1200x900\\)$")
set(scale_hint "give a number from 0.1 to 10 \\(e.g. 2 for twice the width and height\\)$")

misuse("^kvr: a command is needed; ${commands_text} \\(see 'kvr --help'\\)$")
misuse("^kvr: unknown command 'bogus'; ${commands_text}$" bogus)
misuse("^kvr: unknown option '--bogus'; options: --help, --version$" --bogus)
misuse("^kvr new: unexpected argument 'extra'; usage: kvr new$" new extra)
misuse("^kvr new: unknown option '-x'; usage: kvr new$" new -x)
misuse("^kvr datastring: a chart file is needed; usage: kvr datastring FILE$" datastring)
misuse("^kvr datastring: unexpected argument 'second.kvr'; usage: kvr datastring FILE$" datastring ${OK} second.kvr)
misuse("^kvr datastring: unknown option '--all'; usage: kvr datastring FILE$" datastring ${OK} --all)
misuse("^kvr help: unknown command 'bogus'; ${commands_text}$" help bogus)
misuse("^kvr help: unexpected argument 'render'; usage: kvr help \\[COMMAND\\]$" help new render)
misuse("^kvr gallery: a folder is needed; usage: kvr gallery DIR$" gallery)
misuse("^kvr gallery: unexpected argument 'b'; usage: kvr gallery DIR$" gallery a b)
misuse("^kvr gallery: unknown option '--size'; usage: kvr gallery DIR$" gallery --size 2x2 a)
misuse("^kvr source: a chart file is needed; ${usage_source}" source --system pb --style compact)
misuse("^kvr source: --system is needed; ${usage_source}" source ${OK} --style compact)
misuse("^kvr source: --style is needed; ${usage_source}" source ${OK} --system pb)
misuse("^kvr source: --system needs a value; ${usage_source}" source ${OK} --system)
misuse("^kvr source: --system is given twice; ${usage_source}" source ${OK} --system pb --system vb6 --style compact)
misuse("^kvr source: unknown system 'foo'; systems: asp, bcx, pb, vb6, vb6-activex, vbnet, vbnet-activex, xailer, c, python, or their codes 1, 3, 4, 5, 6, 7, 8, 9, 10, 11$"
       source ${OK} --system foo --style compact)
misuse("^kvr source: unknown system '2'; systems: asp, " source ${OK} --system=2 --style compact)
misuse("^kvr source: unknown style 'fancy'; styles: extended, compact or datastring$"
       source ${OK} --system pb --style fancy)
misuse("^kvr source: unknown layout 'full'; layouts: chart or complete$"
       source ${OK} --system pb --style compact --layout full)
misuse("^kvr source: unknown option '--bogus'; ${usage_source}" source ${OK} --system pb --style compact --bogus)
misuse("^kvr render: a chart file is needed; ${usage_render}" render -o x.png)
misuse("^kvr render: -o OUT is needed \\(- for standard output\\); ${usage_render}" render ${OK})
misuse("^kvr render: -o needs a value; ${usage_render}" render ${OK} -o)
misuse("^kvr render: -o needs a value; ${usage_render}" render ${OK} -o --format png)
misuse("^kvr render: --output is given twice; ${usage_render}" render ${OK} -o a.png --output b.png)
misuse("^kvr render: unknown option '--bogus'; ${usage_render}" render ${OK} -o x.png --bogus 1)
misuse("^kvr render: cannot tell the image type of 'x.xyz'; name it .png, .svg or .pdf, or give --format$"
       render ${OK} -o x.xyz)
misuse("^kvr render: cannot tell the image type of '${WORK}'; name it " render ${OK} -o ${WORK})
misuse("^kvr render: unknown image type 'gif'; types: png, svg or pdf$" render ${OK} -o x.png --format gif)
foreach(size 100 0x10 20000x10 12x-3 x 12x 1200x900x2)
  misuse("^kvr render: wrong size '${size}'; ${size_hint}" render ${OK} -o x.png --size ${size})
endforeach()
foreach(scale 0 0.09 11 2x nan -2 "")
  misuse("^kvr render: wrong scale '${scale}'; ${scale_hint}" render ${OK} -o x.png --scale=${scale})
endforeach()
misuse("^kvr render: the picture would be 32768 x 200 pixels; at most 16384 a side: give a smaller --size or --scale$"
       render ${OK} -o x.png --size 16384x100 --scale 2)
misuse("^kvr render: the picture would be 1 x 0 pixels: give a larger --size or --scale$"
       render ${OK} -o x.png --size 10x4 --scale 0.1)
if(EXISTS ${WORK}/x.png OR EXISTS ${WORK}/a OR EXISTS ${WORK}/a.png)
  message(FATAL_ERROR "a wrong use wrote a file")
endif()

# ---- failures: the file and the reason on one line, status 1 ---------------------
# failure(<expected message as a regular expression> <arguments...>)
function(failure pattern)
  execute_process(COMMAND ${KVR} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(REGEX REPLACE "\n$" "" message "${err}")
  if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR message MATCHES "\n" OR NOT message MATCHES "${pattern}")
    message(FATAL_ERROR "kvr ${ARGN}: exit ${rc}, stdout [${out}], stderr [${err}], expected [${pattern}]")
  endif()
endfunction()

file(WRITE ${WORK}/empty.kvr "")
# Garbage with a "|": the reader would take it for a chart of zeros.
file(WRITE ${WORK}/garbage.kvr "GIF89a not a chart | but it has a bar")
file(MAKE_DIRECTORY ${WORK}/folder.kvr ${WORK}/folder.png)
execute_process(COMMAND mkfifo ${WORK}/pipe.kvr RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo ${WORK}/pipe.kvr: ${rc}")
endif()
foreach(cmd datastring source render)
  set(rest)
  if(cmd STREQUAL "source")
    set(rest --system pb --style compact)
  elseif(cmd STREQUAL "render")
    set(rest -o ${WORK}/out.png)
  endif()
  failure("^kvr ${cmd}: cannot read chart file '${WORK}/missing.kvr': No such file or directory$"
          ${cmd} ${WORK}/missing.kvr ${rest})
  failure("^kvr ${cmd}: cannot read chart file '${WORK}/folder.kvr': it is a folder$" ${cmd} ${WORK}/folder.kvr ${rest})
  # A pipe is not opened at all: reading it could wait forever.
  failure("^kvr ${cmd}: cannot read chart file '${WORK}/pipe.kvr': it is not a plain file$" ${cmd} ${WORK}/pipe.kvr ${rest})
  failure("^kvr ${cmd}: '${WORK}/empty.kvr' holds no chart: the file is empty$" ${cmd} ${WORK}/empty.kvr ${rest})
  failure("^kvr ${cmd}: '${WORK}/garbage.kvr' holds no chart: it is not a chart text$" ${cmd} ${WORK}/garbage.kvr ${rest})
endforeach()
failure("^kvr render: cannot write '${WORK}/no/such/folder/x.png': no such folder$"
        render ${OK} -o ${WORK}/no/such/folder/x.png)
failure("^kvr render: cannot write '${WORK}/folder.png': a folder has that name$" render ${OK} -o ${WORK}/folder.png)
failure("^kvr gallery: cannot make the folder '${OK}': a file has that name$" gallery ${OK})
if(EXISTS ${WORK}/out.png)
  message(FATAL_ERROR "a chart that could not be read was drawn")
endif()

# Output that cannot be written is a failure, not success.
function(output_to_full_disk)
  execute_process(COMMAND ${KVR} ${ARGN} OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "^kvr[a-z ]*: cannot write to standard output: No space left on device\n$")
    message(FATAL_ERROR "kvr ${ARGN} > /dev/full: exit ${rc}, stderr [${err}]")
  endif()
endfunction()
output_to_full_disk(new)
output_to_full_disk(datastring ${OK})
output_to_full_disk(source ${OK} --system pb --style compact)
output_to_full_disk(render ${OK} -o -)
output_to_full_disk(--help)
output_to_full_disk(--version)
output_to_full_disk(help render)

# ---- the gallery -----------------------------------------------------------------
execute_process(COMMAND ${KVR} gallery ${WORK}/gallery OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(GLOB pictures ${WORK}/gallery/*.png)
list(LENGTH pictures shown)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL "${shown} pictures in ${WORK}/gallery\n"
   OR shown LESS 200 OR NOT EXISTS ${WORK}/gallery/index.html OR EXISTS ${WORK}/gallery/_background.png)
  message(FATAL_ERROR "kvr gallery: exit ${rc}, [${out}] [${err}], ${written} files")
endif()
# The first file that cannot be written stops the gallery with one message: here the
# second picture's name is taken by a folder.
file(MAKE_DIRECTORY ${WORK}/stopped/ctrl_00_flat.png)
execute_process(COMMAND ${KVR} gallery ${WORK}/stopped OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(GLOB pictures ${WORK}/stopped/*.png)
list(LENGTH pictures left)
if(NOT rc EQUAL 1 OR NOT out STREQUAL ""
   OR NOT err STREQUAL "kvr gallery: cannot write '${WORK}/stopped/ctrl_00_flat.png': a folder has that name\n"
   OR NOT EXISTS ${WORK}/stopped/chart_defaults.png OR EXISTS ${WORK}/stopped/ctrl_01_flat_shadow.png
   OR EXISTS ${WORK}/stopped/index.html)
  message(FATAL_ERROR "gallery onto a taken name: exit ${rc}, [${out}] [${err}], ${left} files")
endif()
