# Shared part of the mingw-w64 toolchain files. The caller sets KVR_MINGW_TRIPLE
# and CMAKE_SYSTEM_PROCESSOR before including this file.

set(CMAKE_SYSTEM_NAME Windows)

# The -posix compilers: the default win32 thread model has no std::mutex,
# which GoogleTest needs.
set(CMAKE_C_COMPILER   ${KVR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${KVR_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KVR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Link the gcc, C++ and winpthread runtimes in, so the .exe/.dll run on a
# bare Windows (or Wine) without extra DLLs next to them.
set(KVR_MINGW_STATIC_RUNTIME "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT    "${KVR_MINGW_STATIC_RUNTIME}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${KVR_MINGW_STATIC_RUNTIME}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${KVR_MINGW_STATIC_RUNTIME}")

# ctest runs the cross-built tests through Wine. Debian keeps the 64-bit
# loader outside PATH (/usr/lib/wine/wine64), so look there too.
find_program(KVR_WINE64 NAMES wine64
  PATHS /usr/lib/wine /usr/lib64/wine /opt/wine-stable/bin /opt/wine-devel/bin)
if(NOT KVR_WINE64)
  find_program(KVR_WINE64 NAMES wine)
endif()
if(KVR_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KVR_WINE64})
endif()
