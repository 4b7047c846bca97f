# The sanitizer build, and the fuzz build's instrumentation.
if(KELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: -DCMAKE_CXX_COMPILER=clang++ (the fuzz preset)")
  endif()
  # Everything, the core included, gets coverage instrumentation and the
  # sanitizers; asserts stay on (no NDEBUG) so an index out of 1..MaxSize traps.
  add_compile_options(-O1 -g -fno-omit-frame-pointer
                      -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
elseif(KELMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
