# What both MinGW-w64 toolchains share, once CMAKE_SYSTEM_PROCESSOR and
# kelmora_mingw (the compilers' prefix) are set: Debian's POSIX-thread
# compilers, a static runtime and Wine to run the tests.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${kelmora_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kelmora_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${kelmora_mingw}-windres)

# Every program, tests included, carries its C++ runtime, libgcc and
# winpthread, so it needs no DLL beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${kelmora_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KELMORA_WINE wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KELMORA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KELMORA_WINE})
endif()
