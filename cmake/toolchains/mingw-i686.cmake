# 32-bit Windows, the system's own target.
set(KAVLO_MINGW_TRIPLE i686-w64-mingw32)
set(KAVLO_MINGW_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
