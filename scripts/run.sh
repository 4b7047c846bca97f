#!/usr/bin/env bash
# Builds Kelmora (optimised, the program alone, in build/program) and starts
# it. Installs only what that needs. With --web, builds the page instead (in
# build/page) and prints its file:// address to open in a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
    bash scripts/setup.sh --web
    cmake --preset web -B build/page -DBUILD_TESTING=OFF -DKELMORA_BUILD_BENCH=OFF >/dev/null
    cmake --build build/page --target kelmora -j "$(nproc)"
    echo "file://$(pwd)/build/page/page/index.html"
    exit 0
fi
bash scripts/setup.sh --run

cmake --preset release -B build/program -DBUILD_TESTING=OFF >/dev/null
cmake --build build/program --target kelmora -j "$(nproc)"
# A shell without a desktop session (a plain root login) has no runtime
# folder, and Qt warns about that before the window opens: the program gets
# one of its own, private as Qt wants it, removed when it ends.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-runtime.XXXXXX")
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    status=0
    build/program/app/kelmora "$@" || status=$?
    exit "$status"
fi
exec build/program/app/kelmora "$@"
