# Cross-builds the Windows program on Debian with MinGW-w64 (64-bit, POSIX
# threads) and runs its tests through wine64.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(kelmora_mingw x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
