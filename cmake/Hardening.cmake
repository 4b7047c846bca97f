# The hardening Debian gives its own packages (dpkg-buildflags with
# hardening=+all), for every program of a build that is neither a sanitizer
# nor a fuzz build: a canary in every function with an array or an address
# taken, checked string and memory functions where the size is known, probes
# that keep a large stack frame from jumping the guard page, and position
# independent programs. On Linux the relocations are read-only and bound at
# start; on Windows the stack protector's runtime (MinGW's libssp) is linked
# in statically, like the rest of the runtime, and the program keeps ASLR
# (high entropy on 64-bit) and DEP.

# kelmora_add_hardening_test(target): a test that reads the hardening back
# from the built program (tests/scripts/check_hardening.sh).
function(kelmora_add_hardening_test target)
  if(CMAKE_CROSSCOMPILING AND NOT WIN32)
    return()
  endif()
  add_test(NAME hardening
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripts/check_hardening.sh $<TARGET_FILE:${target}>)
  set_tests_properties(hardening PROPERTIES
    LABELS packaging
    SKIP_RETURN_CODE 77
    TIMEOUT 60
    ENVIRONMENT "OBJDUMP=${CMAKE_OBJDUMP};NM=${CMAKE_NM}")
endfunction()

if(NOT KELMORA_HARDEN)
  return()
endif()
if(MSVC)
  # MSVC's /GS, /DYNAMICBASE, /HIGHENTROPYVA and /NXCOMPAT are its defaults.
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong)
# The checked functions need the optimiser to know the sizes; glibc warns
# when they are asked for without it.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)

if(WIN32)
  # Windows commits the stack page by page through __chkstk already, so
  # there is no stack clash probe to add.
  add_link_options(LINKER:--dynamicbase,--nxcompat)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    add_link_options(LINKER:--high-entropy-va)
  endif()
else()
  add_compile_options(-fstack-clash-protection)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
