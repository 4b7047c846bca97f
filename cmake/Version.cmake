# The version's spellings, each in its ecosystem's convention, from the
# project's number and its label (root CMakeLists.txt, the one place both are
# written). kelmora_version_spellings(<major.minor.patch> <label> <prefix>)
# sets in the caller:
#   <prefix>_TEXT    2.1 Beta   what people read: the caption, the version
#                               information, the uninstall entry, the notes
#   <prefix>_DEBIAN  2.1~beta   Debian's: the tilde sorts a pre-release
#                               before the final 2.1
#   <prefix>_FILE    2.1-beta   in file names
#   <prefix>_QUAD    2.1.0.0    Windows' four numbers
#   <prefix>_COMMAS  2,1,0,0    the same in a resource script
# A patch number of 0 is left out of the first three; an empty label makes a
# final release.
function(kelmora_version_spellings number label prefix)
  if(NOT number MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "version '${number}' is not major.minor.patch")
  endif()
  set(major ${CMAKE_MATCH_1})
  set(minor ${CMAKE_MATCH_2})
  set(patch ${CMAKE_MATCH_3})
  if(NOT label MATCHES "^([A-Za-z][A-Za-z0-9]*)?$")
    message(FATAL_ERROR "version label '${label}' is not one word of letters and digits")
  endif()
  set(short ${major}.${minor})
  if(NOT patch EQUAL 0)
    string(APPEND short .${patch})
  endif()
  set(text ${short})
  set(debian ${short})
  set(file ${short})
  if(NOT label STREQUAL "")
    string(TOLOWER "${label}" lower)
    string(APPEND text " ${label}")
    string(APPEND debian "~${lower}")
    string(APPEND file "-${lower}")
  endif()
  set(${prefix}_TEXT "${text}" PARENT_SCOPE)
  set(${prefix}_DEBIAN "${debian}" PARENT_SCOPE)
  set(${prefix}_FILE "${file}" PARENT_SCOPE)
  set(${prefix}_QUAD "${major}.${minor}.${patch}.0" PARENT_SCOPE)
  set(${prefix}_COMMAS "${major},${minor},${patch},0" PARENT_SCOPE)
endfunction()

if(DEFINED PROJECT_VERSION AND NOT CMAKE_SCRIPT_MODE_FILE)
  kelmora_version_spellings("${PROJECT_VERSION}" "${KELMORA_VERSION_LABEL}" KELMORA_VERSION)
endif()
