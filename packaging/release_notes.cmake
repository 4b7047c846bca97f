# The user's note and the change log as the packages carry them, written at
# configure time from packaging/user_note.txt.in, packaging/changelog (the
# Debian package's, in English as Debian expects) and packaging/changes.ru
# (the same releases' items in Russian, for the Windows packages).

# kelmora_user_note(<output> <licence file name> <change log file name>
#                   [WINDOWS]): the note, naming the files beside it. WINDOWS
# writes it as Windows' Notepad and Explorer expect a text: UTF-8 with a
# byte order mark and CRLF line ends, and says how the Windows packages
# differ.
function(kelmora_user_note output licence changes)
  set(KELMORA_NOTE_LICENCE ${licence})
  set(KELMORA_NOTE_CHANGES ${changes})
  set(KELMORA_NOTE_WINDOWS "")
  if("WINDOWS" IN_LIST ARGN)
    file(READ ${PROJECT_SOURCE_DIR}/packaging/windows/user_note_windows.txt KELMORA_NOTE_WINDOWS)
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/user_note.txt.in ${output}.lf @ONLY)
  file(READ ${output}.lf text)
  if("WINDOWS" IN_LIST ARGN)
    kelmora_write_windows_text(${output} "${text}")
  else()
    file(WRITE ${output} "${text}")
  endif()
endfunction()

# kelmora_windows_changes(<output>): the change log in Russian, newest
# release first, without Debian's syntax: "Kelmora 2.1 Beta, 19.12.2026"
# over each release's items, as a Windows text. The releases and their
# dates come from the Debian change log, the items from changes.ru; a
# release missing there stops the configuration.
function(kelmora_windows_changes output)
  set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
  set(russian ${PROJECT_SOURCE_DIR}/packaging/changes.ru)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog} ${russian})
  kelmora_release_items(${russian} russian_items)
  file(READ ${changelog} content)
  # Each line one list element; the text's own semicolons kept.
  string(REPLACE ";" "\\;" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^kelmora \\(([^)]+)\\)")
      set(debian "${CMAKE_MATCH_1}")
      kelmora_release_text("${debian}" release)
      string(MAKE_C_IDENTIFIER "${debian}" id)
      if(NOT DEFINED russian_items_${id})
        message(FATAL_ERROR "packaging/changes.ru has no entry for ${debian}")
      endif()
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
      string(APPEND text "Kelmora ${release}, ${day}.${month}.${CMAKE_MATCH_3}\n\n${russian_items_${id}}\n\n")
    endif()
  endforeach()
  string(STRIP "${text}" text)
  kelmora_write_windows_text(${output} "${text}\n")
endfunction()

# kelmora_release_items(<file> <prefix>): sets <prefix>_<version as an
# identifier> to each release's items in a file of "kelmora (<version>)"
# headings, each over its items indented by two spaces.
function(kelmora_release_items file prefix)
  file(READ ${file} content)
  string(REPLACE ";" "\\;" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(id "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^kelmora \\(([^)]+)\\)")
      if(NOT id STREQUAL "")
        string(STRIP "${items}" items)
        set(${prefix}_${id} "${items}" PARENT_SCOPE)
      endif()
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" id)
      set(items "")
    elseif(line MATCHES "^  (.*)$")
      string(APPEND items "${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  if(NOT id STREQUAL "")
    string(STRIP "${items}" items)
    set(${prefix}_${id} "${items}" PARENT_SCOPE)
  endif()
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

# kelmora_write_windows_text(<output> <text> [NO_BOM]): CRLF line ends, and
# the UTF-8 byte order mark unless the text is plain ASCII (NO_BOM).
function(kelmora_write_windows_text output text)
  string(ASCII 239 187 191 bom)
  if("NO_BOM" IN_LIST ARGN)
    set(bom "")
  endif()
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${output} "${bom}${text}")
endfunction()
