# Run by CPack once it has installed the files into its staging folder and
# before it packs them: every file and folder takes the commit's time, so the
# .deb, the zip and the installer do not carry the time of the build, and the
# programs lose the compiler's .comment and the .note section, which nothing
# reads at run time (Debian's own strip drops them too).
# CPACK_KELMORA_SOURCE_DATE_EPOCH and CPACK_KELMORA_OBJCOPY come from the
# configured project (Reproducible.cmake).
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT IS_DIRECTORY "${root}")
  message(FATAL_ERROR "CPack staging folder '${root}' not found")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/*")
list(SORT files)
if(CPACK_STRIP_FILES AND CPACK_KELMORA_OBJCOPY)
  foreach(file IN LISTS files)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")  # ELF
      execute_process(COMMAND "${CPACK_KELMORA_OBJCOPY}" --remove-section=.comment
                              --remove-section=.note "${file}"
        RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "objcopy could not drop .comment from ${file}")
      endif()
    endif()
  endforeach()
endif()

find_program(touch_tool touch)
if(touch_tool AND NOT "${CPACK_KELMORA_SOURCE_DATE_EPOCH}" STREQUAL "")
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
  execute_process(COMMAND "${touch_tool}" -h -d "@${CPACK_KELMORA_SOURCE_DATE_EPOCH}" ${entries} "${root}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not set the file times in ${root}")
  endif()
endif()
