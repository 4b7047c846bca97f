# Each spelling of the version from the number and the label, as
# cmake/Version.cmake makes them: cmake -P version_spellings_test.cmake.
cmake_policy(SET CMP0007 NEW)  # the table's empty labels stay in their lists
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Version.cmake)

# number | label | text | debian | file | quad | commas
set(cases
  "3.0.0|Beta|3.0 Beta|3.0~beta|3.0-beta|3.0.0.0|3,0,0,0"
  "3.0.0||3.0|3.0|3.0|3.0.0.0|3,0,0,0"
  "1.2.3|RC2|1.2.3 RC2|1.2.3~rc2|1.2.3-rc2|1.2.3.0|1,2,3,0"
  "2.10.0|Alpha|2.10 Alpha|2.10~alpha|2.10-alpha|2.10.0.0|2,10,0,0"
  "0.9.10||0.9.10|0.9.10|0.9.10|0.9.10.0|0,9,10,0"
)
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 number)
  list(GET fields 1 label)
  kelmora_version_spellings("${number}" "${label}" got)
  set(index 2)
  foreach(kind TEXT DEBIAN FILE QUAD COMMAS)
    list(GET fields ${index} want)
    if(NOT "${got_${kind}}" STREQUAL "${want}")
      message("FAIL: ${number} '${label}': ${kind} is '${got_${kind}}', not '${want}'")
      math(EXPR failures "${failures} + 1")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} spelling(s) wrong")
endif()
message("OK: every spelling of every case")
