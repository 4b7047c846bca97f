# Cross-builds the 32-bit Windows program on Debian with MinGW-w64 (i686,
# POSIX threads). Its tests run through wine64 too: a 64-bit prefix starts
# 32-bit programs on Wine's 32-bit side (the wine32:i386 package), as 64-bit
# Windows does.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(kelmora_mingw i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
