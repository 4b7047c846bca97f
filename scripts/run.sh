#!/usr/bin/env bash
# Builds Kelmora (optimised, the program alone, in build/program) and starts
# it. Installs only what that needs.
set -euo pipefail
cd "$(dirname "$0")/.."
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
