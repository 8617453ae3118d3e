# kvr.exe under Wine writes the SVG of every chart fixture byte for byte as the Linux kvr
# writes it (whose SVG kelvra_svg_tests holds against the PNG through rsvg-convert), and
# writes metafiles by extension or by --format.
#   -DWINE=... -DKVR_EXE=... -DNATIVE_KVR=... -DCHARTS=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(NOT EXISTS ${NATIVE_KVR})
  message(FATAL_ERROR "the Linux kvr is needed beside this build: ${NATIVE_KVR} (kvr_build native kvr)")
endif()

file(GLOB charts ${CHARTS}/*.kvr)
list(LENGTH charts count)
if(count LESS 8)
  message(FATAL_ERROR "only ${count} chart fixtures in ${CHARTS}")
endif()
foreach(chart ${charts})
  get_filename_component(name ${chart} NAME_WE)
  # Image files are named relative to the charts folder.
  # Output to files: Wine's helper processes would hold a pipe open for seconds.
  # Once more when kvr.exe ends with 1 and says nothing: seen once under Wine on a machine
  # loaded well beyond its cores, not reproduced alone; the first exit is kept in the log.
  foreach(attempt 1 2)
    execute_process(COMMAND ${WINE} ${KVR_EXE} render ${name}.kvr -o ${WORK}/${name}-windows.svg
                    WORKING_DIRECTORY ${CHARTS} RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/out.txt ERROR_FILE ${WORK}/err.txt)
    file(READ ${WORK}/err.txt err)
    file(READ ${WORK}/out.txt out)
    if(rc EQUAL 0 OR NOT "${err}${out}" STREQUAL "")
      break()
    endif()
    message(STATUS "kvr.exe render ${name}.kvr: exit ${rc} without a word (attempt ${attempt})")
  endforeach()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kvr.exe render ${name}.kvr: exit ${rc}: ${err}${out}")
  endif()
  execute_process(COMMAND ${NATIVE_KVR} render ${name}.kvr -o ${WORK}/${name}-linux.svg
                  WORKING_DIRECTORY ${CHARTS} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kvr render ${name}.kvr: exit ${rc}: ${err}")
  endif()
  file(SHA256 ${WORK}/${name}-windows.svg windows)
  file(SHA256 ${WORK}/${name}-linux.svg linux)
  if(NOT windows STREQUAL linux)
    message(FATAL_ERROR "${name}: kvr.exe and kvr write different SVG documents (${WORK})")
  endif()
  file(READ ${WORK}/${name}-windows.svg head LIMIT 400)
  if(NOT head MATCHES "<svg [^>]* width=\"[0-9]+\" height=\"[0-9]+\" viewBox=\"0 0 [0-9]+ [0-9]+\">")
    message(FATAL_ERROR "${name}: the SVG is not sized in pixels: ${head}")
  endif()
endforeach()

# Metafiles by extension, by --format to a name that does not say, and to standard output.
list(GET charts 0 chart)
foreach(how "-o;${WORK}/chart.emf" "-o;${WORK}/chart.emf+" "-o;${WORK}/chart.picture;--format;EMF+"
            "-o;-;--format;emf")
  execute_process(COMMAND ${WINE} ${KVR_EXE} render ${chart} ${how} WORKING_DIRECTORY ${CHARTS}
                  OUTPUT_FILE ${WORK}/stdout.bin RESULT_VARIABLE rc ERROR_FILE ${WORK}/err.txt)
  file(READ ${WORK}/err.txt err)
  list(GET how 1 out)
  if(out STREQUAL "-")
    set(out ${WORK}/stdout.bin)
  endif()
  if(NOT rc EQUAL 0 OR NOT EXISTS ${out})
    message(FATAL_ERROR "kvr.exe render ${how}: exit ${rc}: ${err}")
  endif()
  # An enhanced metafile: the header record (type 1) with " EMF" at byte 40.
  file(READ ${out} header LIMIT 44 HEX)
  if(NOT header MATCHES "^01000000" OR NOT header MATCHES "20454d46$")
    message(FATAL_ERROR "kvr.exe render ${how}: not an enhanced metafile: ${header}")
  endif()
endforeach()
