# `kvr render` where the file system does not play along: a data file that is a pipe,
# a device or a folder, and outputs that cannot be written.
#   -DKVR=<kvr tool> -DCHARTS=<fixture folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# A chart whose only series takes its values from the data file `name`.
function(chart_with_data_file chart name)
  file(WRITE ${chart} "00003300|00004200|00009412|100011|1001111|100481|110011|110021|110222|11055${name}")
endfunction()

# Pipes, devices and folders are no data files: the chart is drawn at once without that
# series, with a warning. A pipe used to keep kvr waiting forever.
execute_process(COMMAND mkfifo ${WORK}/pipe.csv RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed: ${rc}")
endif()
file(MAKE_DIRECTORY ${WORK}/folder.csv)
foreach(data ${WORK}/pipe.csv /dev/zero ${WORK}/folder.csv)
  chart_with_data_file(${WORK}/data.kvr ${data})
  file(REMOVE ${WORK}/data.png)
  execute_process(COMMAND ${KVR} render ${WORK}/data.kvr -o ${WORK}/data.png TIMEOUT 20
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  # A file error, not a limit (-6), whatever words the tool finds for it.
  if(NOT rc EQUAL 0 OR NOT err MATCHES "warning" OR err MATCHES "-6" OR NOT EXISTS ${WORK}/data.png)
    message(FATAL_ERROR "data file ${data}: exit ${rc}, stderr [${err}]")
  endif()
endforeach()

# A disk that is full: every format reports it with status 1. The full disk is a device
# of our own that acts as /dev/full (a node where we may make one, else a link to
# /dev/full), so that a faulty write replacing it cannot harm the system's device.
foreach(ext png svg pdf)
  set(full ${WORK}/full.${ext})
  execute_process(COMMAND mknod -m 666 ${full} c 1 7 RESULT_VARIABLE made ERROR_QUIET)
  if(NOT made EQUAL 0)
    file(CREATE_LINK /dev/full ${full} SYMBOLIC)
  endif()
  execute_process(COMMAND ${KVR} render bars.kvr -o ${full} WORKING_DIRECTORY ${CHARTS}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot write")
    message(FATAL_ERROR "${ext} onto a full disk: exit ${rc}, stderr [${err}]")
  endif()
  execute_process(COMMAND test -c ${full} RESULT_VARIABLE still_a_device)
  if(NOT still_a_device EQUAL 0)
    message(FATAL_ERROR "full.${ext} is no longer the device")
  endif()
endforeach()
