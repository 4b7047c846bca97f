#!/usr/bin/env bash
# Builds Kelmora and runs every test: the normal build, then the same tests
# under AddressSanitizer and UBSan. --quick runs the normal build only.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kelmora_ensure_packages

quick=0
for arg in "$@"; do
    case "$arg" in
    --quick) quick=1 ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
    esac
done

jobs=$(nproc)
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

presets=(dev)
[ "$quick" -eq 0 ] && presets+=(asan)
for preset in "${presets[@]}"; do
    echo "=== $preset: build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "=== $preset: test"
    ctest --preset "$preset" -j "$jobs"
done
