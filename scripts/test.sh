#!/usr/bin/env bash
# Builds Kelmora and runs every test: the normal build, the same tests under
# AddressSanitizer and UBSan, the Windows program under Wine, then each fuzz
# target for a bounded time.
#   --quick            the normal build's tests only
#   --fuzz-seconds N   time per fuzz target (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kelmora_ensure_packages

quick=0
fuzz_seconds=60
while [ $# -gt 0 ]; do
    case "$1" in
    --quick) quick=1 ;;
    --fuzz-seconds) fuzz_seconds="${2:?}"; shift ;;
    *) echo "usage: $0 [--quick] [--fuzz-seconds N]" >&2; exit 2 ;;
    esac
    shift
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

# The Win32 program, cross-built with MinGW-w64 and tested under Wine.
if [ "$quick" -eq 0 ]; then
    echo "=== windows: build"
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$jobs"
    echo "=== windows: test"
    ctest --preset windows -j "$jobs"
fi

if [ "$quick" -eq 0 ]; then
    echo "=== fuzz: ${fuzz_seconds} s per target"
    bash fuzz/run.sh "$fuzz_seconds"
fi
