# The same commit builds the same bytes wherever and whenever it is built.
# - Paths: the objects name the source folder "." and the build folder
#   "build" (__FILE__, debug information). Debug builds keep the real paths
#   for the debugger.
# - Time: KELMORA_SOURCE_DATE_EPOCH, the time of the last commit (or the
#   SOURCE_DATE_EPOCH the build was started with), stands for "now" wherever
#   a tool would write the time: the packages and their file times (see
#   below). The Qt resources and the Windows header carry no time at all.
#   The time is read when the build is configured: packages are made from a
#   freshly configured build (scripts/release.sh).

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(kelmora_epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE kelmora_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE kelmora_git_status ERROR_QUIET)
    if(NOT kelmora_git_status EQUAL 0)
      set(kelmora_epoch "")
    endif()
  endif()
endif()
if(NOT kelmora_epoch MATCHES "^[0-9]+$")
  # Sources without their history and no SOURCE_DATE_EPOCH: the packages
  # keep the files' own times rather than a made-up one.
  message(STATUS "No commit time and no SOURCE_DATE_EPOCH: the packages will carry the build's file times")
  set(kelmora_epoch "")
endif()
set(KELMORA_SOURCE_DATE_EPOCH "${kelmora_epoch}")

if(NOT MSVC)
  # The last matching map wins, so the build folder (often inside the
  # source folder) comes second.
  add_compile_options(
    $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
    $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)
endif()

# Resources in the format without file times: the resource files' times are
# those of the checkout, not of the commit.
set(CMAKE_AUTORCC_OPTIONS --format-version 1)

if(MINGW)
  # The header's time stamp is left at zero rather than the link time.
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# What CPack needs to pack the same bytes: the commit's time for its tools,
# and the staging folder's clean-up before it packs.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ReproduciblePackage.cmake)
set(CPACK_KELMORA_SOURCE_DATE_EPOCH "${KELMORA_SOURCE_DATE_EPOCH}")
set(CPACK_KELMORA_OBJCOPY ${CMAKE_OBJCOPY})
