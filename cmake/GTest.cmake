# Provides GTest::gtest, GTest::gtest_main, GTest::gmock and GTest::gmock_main
# for the native build (Debian's prebuilt libraries) and for the mingw cross
# builds (built from Debian's googletest sources).
#
# Included before the project's warning flags are added, so GoogleTest's own
# sources do not inherit them.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  if(NOT TARGET GTest::gmock)
    message(FATAL_ERROR "GoogleMock not found; run scripts/setup.sh (libgtest-dev).")
  endif()
  return()
endif()

set(KVR_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest sources used for the cross builds")
if(NOT EXISTS ${KVR_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR
    "GoogleTest sources not found in ${KVR_GOOGLETEST_SOURCE_DIR}; run scripts/setup.sh (googletest).")
endif()

set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KVR_GOOGLETEST_SOURCE_DIR}
  ${CMAKE_BINARY_DIR}/_deps/googletest EXCLUDE_FROM_ALL)

foreach(kvr_gt gtest gtest_main gmock gmock_main)
  # Third-party code: keep its warnings out of our build log and never let
  # them fail a build that treats warnings as errors.
  target_compile_options(${kvr_gt} PRIVATE -w)
  set_target_properties(${kvr_gt} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
  # Its headers count as system headers for our code, so -Wall -Wextra only
  # reports on what we wrote.
  get_target_property(kvr_gt_inc ${kvr_gt} INTERFACE_INCLUDE_DIRECTORIES)
  if(kvr_gt_inc)
    set_property(TARGET ${kvr_gt} APPEND PROPERTY
      INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${kvr_gt_inc})
  endif()
  # Newer GoogleTest releases define these aliases themselves.
  if(NOT TARGET GTest::${kvr_gt})
    add_library(GTest::${kvr_gt} ALIAS ${kvr_gt})
  endif()
endforeach()
unset(kvr_gt)
unset(kvr_gt_inc)
