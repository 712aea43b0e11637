# Cross-compiles the launcher for 32-bit Windows with mingw-w64: the program that players get.
set(VELKAN_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
