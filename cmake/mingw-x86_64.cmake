# Cross-compiles the launcher's 64-bit twin with mingw-w64: the same sources as the 32-bit
# program, for running the end-to-end tests on machines whose kernel runs no 32-bit code.
set(VELKAN_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
