#!/usr/bin/env bash
# Builds Kelmora (optimised, the program alone, in build/program) and starts
# it. Installs only what that needs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --run

cmake --preset release -B build/program -DBUILD_TESTING=OFF >/dev/null
cmake --build build/program --target kelmora -j "$(nproc)"
exec build/program/app/kelmora "$@"
