# kelmora_include_root(target folder): the target's users include
# "folder/..." and nothing else of the source tree. The root is a folder of
# the build that holds one link, named as the source folder and pointing at
# it, so code that does not link the target cannot include its headers: the
# layering is kept by the build, not by convention.
function(kelmora_include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
