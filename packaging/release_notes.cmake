# The user's note and the change log as the packages carry them, written at
# configure time from packaging/user_note.txt.in and packaging/changelog.

# kelmora_user_note(<output> <licence file name> <change log file name>
#                   [WINDOWS]): the note, naming the files beside it. WINDOWS
# writes it as Windows' Notepad and Explorer expect a text: UTF-8 with a
# byte order mark and CRLF line ends.
function(kelmora_user_note output licence changes)
  set(KELMORA_NOTE_LICENCE ${licence})
  set(KELMORA_NOTE_CHANGES ${changes})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/user_note.txt.in ${output}.lf @ONLY)
  file(READ ${output}.lf text)
  if("WINDOWS" IN_LIST ARGN)
    kelmora_write_windows_text(${output} "${text}")
  else()
    file(WRITE ${output} "${text}")
  endif()
endfunction()

# kelmora_windows_changes(<output>): the change log, newest release first,
# without Debian's syntax: "Kelmora 2.1 Beta, 19.12.2026" over each
# release's items, as a Windows text.
function(kelmora_windows_changes output)
  set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(READ ${changelog} content)
  # Each line one list element; the text's own semicolons kept.
  string(REPLACE ";" "\\;" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(text "")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^kelmora \\(([^)]+)\\)")
      kelmora_release_text("${CMAKE_MATCH_1}" release)
    elseif(line MATCHES "^  (.*)$")
      string(APPEND items "${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- .*, ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      list(FIND months ${CMAKE_MATCH_2} month)
      math(EXPR month "${month} + 1")
      string(LENGTH "${CMAKE_MATCH_1}" digits)
      set(day ${CMAKE_MATCH_1})
      if(digits EQUAL 1)
        set(day 0${day})
      endif()
      if(month LESS 10)
        set(month 0${month})
      endif()
      string(STRIP "${items}" items)
      string(APPEND text "Kelmora ${release}, ${day}.${month}.${CMAKE_MATCH_3}\n\n${items}\n\n")
      set(items "")
    endif()
  endforeach()
  string(STRIP "${text}" text)
  kelmora_write_windows_text(${output} "${text}\n")
endfunction()

# A Debian version as people read it: 2.1~beta is "2.1 Beta".
function(kelmora_release_text debian out)
  if(debian MATCHES "^([^~]+)~(.)(.*)$")
    string(TOUPPER "${CMAKE_MATCH_2}" first)
    set(${out} "${CMAKE_MATCH_1} ${first}${CMAKE_MATCH_3}" PARENT_SCOPE)
  else()
    set(${out} "${debian}" PARENT_SCOPE)
  endif()
endfunction()

function(kelmora_write_windows_text output text)
  string(ASCII 239 187 191 bom)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${output} "${bom}${text}")
endfunction()
