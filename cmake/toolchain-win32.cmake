# 32-bit Windows build with mingw-w64. Its tests are built but only run where
# the kernel can execute 32-bit code (not on our Linux hosts).
set(KVR_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
