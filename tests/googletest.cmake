# GoogleTest for every test program of the build, the page's included.
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest is installed for the target: Debian's sources
  # (KELMORA_GTEST_SOURCE) built with the same compiler.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  if(EMSCRIPTEN)
    # The page's programs run on one thread, under node.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(${KELMORA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Every GoogleTest program prints UTF-16 and wide strings as text, as
# GoogleTest itself does UTF-8 ones: the printers come first in each of
# their sources, through the GoogleTest library they all link.
if(TARGET gtest)
  set(kelmora_gtest_library gtest)
else()
  set(kelmora_gtest_library GTest::gtest)
endif()
set_property(TARGET ${kelmora_gtest_library} APPEND PROPERTY INTERFACE_COMPILE_OPTIONS
  "SHELL:$<IF:$<CXX_COMPILER_ID:MSVC>,/FI,-include> ${PROJECT_SOURCE_DIR}/tests/support/readable_text.h")
