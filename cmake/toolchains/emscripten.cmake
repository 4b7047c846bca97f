# The web page, built by Debian's Emscripten. Debian's emcc is a script run
# by the first python3 on the PATH, and its JavaScript passes need a node
# that finds Debian's node-acorn: a python3 or node of another origin first
# on the PATH (pyenv, a vendor's node) breaks the build in ways far from
# their cause. So the build names Debian's own, for configuring here and for
# every compile and link through the launchers.
set(KELMORA_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "The python3 Debian's emcc runs under")
set(KELMORA_WEB_NODE /usr/bin/node CACHE FILEPATH "The node Debian's emcc runs its JavaScript passes with")
set(kelmora_web_env
  EMSDK_PYTHON=${KELMORA_WEB_PYTHON} EM_NODE_JS=${KELMORA_WEB_NODE} NODE_PATH=/usr/share/nodejs)
foreach(assignment IN LISTS kelmora_web_env)
  string(REPLACE "=" ";" pair "${assignment}")
  list(GET pair 0 name)
  list(GET pair 1 value)
  set(ENV{${name}} "${value}")
endforeach()
set(CMAKE_CXX_COMPILER_LAUNCHER env ${kelmora_web_env})
set(CMAKE_CXX_LINKER_LAUNCHER env ${kelmora_web_env})
set(CMAKE_C_COMPILER_LAUNCHER env ${kelmora_web_env})
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The tests run node programs (the case tables) with the same node.
set(CMAKE_CROSSCOMPILING_EMULATOR env ${kelmora_web_env} ${KELMORA_WEB_NODE}
  CACHE STRING "Runs the target's node programs" FORCE)
