#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs each for
# the given number of seconds (default 60) on a scratch copy of its seed
# corpus. Exits non-zero if any target finds a crash; the input that broke it
# is kept under build/fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds]" >&2
    exit 2
fi

source scripts/deps.sh
kelmora_ensure_packages clang libclang-rt-14-dev

build=build/fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/crashes"
export UBSAN_OPTIONS=print_stacktrace=1

# target and the longest input worth trying: a full 10 by 10 grid takes
# about 250 bytes, names and numbers a few dozen.
targets=("computation_fuzz 320" "number_text_fuzz 40" "cell_name_fuzz 24")
summary=()
failed=0
for entry in "${targets[@]}"; do
    read -r target max_len <<<"$entry"
    cp -r "fuzz/corpus/$target" "$scratch/$target"
    log="$scratch/$target.log"
    echo "=== $target: ${seconds}s"
    status=ok
    if ! "$build/$target" "$scratch/$target" -max_total_time="$seconds" -max_len="$max_len" \
        -timeout=25 -artifact_prefix="$build/crashes/$target-" >"$log" 2>&1; then
        status=FAILED
        failed=1
        tail -n 40 "$log"
    fi
    runs=$(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" || echo "no run count")
    summary+=("$target: $runs: $status")
done

echo "=== fuzz summary"
printf '%s\n' "${summary[@]}"
exit "$failed"
