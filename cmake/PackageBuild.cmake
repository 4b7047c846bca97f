# Run by CPack before it installs the project into its staging folder
# (CPACK_INSTALL_SCRIPTS, set in Packaging.cmake): builds the targets the
# packages hold, and nothing else of the tree. The package checks, run on a
# built tree and some at once, set KELMORA_CPACK_NO_BUILD: two builds of one
# tree at a time could trip over each other.
if(DEFINED ENV{KELMORA_CPACK_NO_BUILD})
  return()
endif()
set(build_args --build ${CPACK_KELMORA_BINARY_DIR} --target ${CPACK_KELMORA_PACKAGED_TARGETS})
if(CPACK_BUILD_CONFIG)
  list(APPEND build_args --config ${CPACK_BUILD_CONFIG})
endif()
execute_process(COMMAND ${CPACK_KELMORA_CMAKE} ${build_args} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building ${CPACK_KELMORA_PACKAGED_TARGETS} failed")
endif()
