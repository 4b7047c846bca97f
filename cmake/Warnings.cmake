# Warnings are set per target so that third-party code keeps its own;
# KELMORA_WERROR makes them errors.

function(kelmora_set_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
    if(KELMORA_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
    if(KELMORA_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
    # GCC 12 takes a std::string assigned from a literal for an overlapping
    # copy once optimised (a false positive that GCC 13 no longer reports).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
  endif()
endfunction()
