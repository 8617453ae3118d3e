# Fails the build when the program does not export each of NAMES under exactly that name.
# Usage: cmake -DOBJDUMP=objdump -DEXE=prog.exe -DNAMES=A;B -P check_exports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed")
endif()
foreach(name IN LISTS NAMES)
  # Export table lines end with the name: "[   0] +base[   1] 0000 NAME".
  if(NOT table MATCHES "[ \t]${name}[\r]?\n")
    message(FATAL_ERROR "${EXE} does not export ${name} under its plain name")
  endif()
endforeach()
