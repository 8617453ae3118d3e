# The library as others use it on Linux: installed with `cmake --install`, then an
# outside project built with find_package(Kelvra) and with pkg-config, and the installed
# Python module imported by python3; each draws a picture.
#   cmake -DBUILD=<build dir> -DSOURCE=<tests/programs> -DWORK=<folder> -P install_tests.cmake
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --component kelvra)
foreach(f lib/libkelvra.so include/kelvra.h include/kelvra_calls.h share/kelvra/python/kelvra.py
          lib/pkgconfig/kelvra.pc lib/cmake/Kelvra/KelvraConfig.cmake)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "cmake --install put no ${f} under the prefix")
  endif()
endforeach()

# find_package(Kelvra) and the target Kelvra::kelvra.
run("configure the outside project" ${CMAKE_COMMAND} -S ${SOURCE}/outside -B ${WORK}/outside
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run("build the outside project" ${CMAKE_COMMAND} --build ${WORK}/outside)
run("run the outside project" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib
    ${WORK}/outside/kelvra_user ${WORK}/cmake.png)

# pkg-config.
run("pkg-config" ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig pkg-config --cflags --libs kelvra)
separate_arguments(flags UNIX_COMMAND "${out}")
run("build with pkg-config" cc -o ${WORK}/pkgconfig_user ${SOURCE}/outside/main.c ${flags})
run("run the pkg-config build" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib
    ${WORK}/pkgconfig_user ${WORK}/pkgconfig.png)

# The installed Python module finds the installed library by itself.
find_program(PYTHON3 python3)
if(PYTHON3)
  run("python3 with the installed kelvra.py" ${CMAKE_COMMAND} -E env PYTHONPATH=${prefix}/share/kelvra/python
      ${PYTHON3} -c "import kelvra; print(kelvra.KVR_GETVERSION())")
endif()
foreach(p cmake.png pkgconfig.png)
  file(SIZE ${WORK}/${p} size)
  if(size LESS 1000)
    message(FATAL_ERROR "${p} is no picture")
  endif()
endforeach()
message(STATUS "installed library used through find_package, pkg-config and python3")
