# A single-configuration build with no build type builds optimised, as
# packagers expect from `cmake -S . -B build`. The fuzz build keeps none: its
# flags are its own, asserts included.
get_property(kelmora_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT kelmora_multi_config AND NOT CMAKE_BUILD_TYPE AND NOT KELMORA_FUZZ)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Debug, Release, RelWithDebInfo or MinSizeRel" FORCE)
endif()
