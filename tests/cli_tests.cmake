# Runs the kvr tool and checks its output byte for byte.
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

execute_process(COMMAND ${KVR} datastring ${WORK}/missing.kvr OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot read")
  message(FATAL_ERROR "missing file: exit ${rc}, stderr [${err}]")
endif()

execute_process(COMMAND ${KVR} --help OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "datastring FILE")
  message(FATAL_ERROR "kvr --help: exit ${rc}")
endif()
execute_process(COMMAND ${KVR} bogus OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "kvr bogus: exit ${rc}")
endif()
