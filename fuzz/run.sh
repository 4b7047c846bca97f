#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset) into build/fuzz
# and fuzzes them on scratch copies of their corpora, two at a time: the
# computation target on one core for the whole time, the number and cell
# name targets one after the other on the other. A target that has not made the minimum number of
# executions by then runs on until it has, so a slow machine takes longer
# rather than fuzzing less. Exits non-zero if any target finds a crash; the
# input that broke it is kept under build/fuzz/crashes/ (commit it to the
# target's corpus folder as crash-<what> so every build replays it).
#
# usage: fuzz/run.sh [seconds] [min-runs]     (defaults 150 and 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-150}"
min_runs="${2:-1000000}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ && "$min_runs" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [seconds] [min-runs]" >&2
    exit 2
fi

bash scripts/setup.sh --fuzz

build=build/fuzz  # the targets are in its fuzz/ folder
cmake --preset fuzz -DKELMORA_WERROR=ON >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/crashes"
export UBSAN_OPTIONS=print_stacktrace=1

# The runs libFuzzer reports in a log, 0 when it reported none.
runs_in() { sed -n 's/^Done \([0-9]*\) runs in .*/\1/p' "$1" | tail -n 1 | grep . || echo 0; }

# fuzz <target> <longest input> <seconds>: one summary line in
# $scratch/<target>.result; the log's tail on failure.
fuzz() {
    local target=$1 max_len=$2 time=$3
    local corpus="$scratch/$target" log="$scratch/$target.log" status=ok runs=0 done_runs
    cp -r "fuzz/corpus/$target" "$corpus"
    local common=("$corpus" -max_len="$max_len" -timeout=25 -artifact_prefix="$build/crashes/$target-")
    local start=$SECONDS
    if "$build/fuzz/$target" "${common[@]}" -max_total_time="$time" >"$log" 2>&1; then
        runs=$(runs_in "$log")
        if [ "$runs" -lt "$min_runs" ]; then
            "$build/fuzz/$target" "${common[@]}" -runs=$((min_runs - runs)) >"$log.more" 2>&1 || status=FAILED
            done_runs=$(runs_in "$log.more")
            runs=$((runs + done_runs))
            [ "$status" = ok ] || log=$log.more
        fi
    else
        status=FAILED
        runs=$(runs_in "$log")
    fi
    [ "$status" = ok ] || tail -n 40 "$log"
    echo "$target: $runs runs in $((SECONDS - start)) s: $status" >"$scratch/$target.result"
}

# Longest inputs worth trying: a full 10 by 10 grid takes about 250 bytes,
# names and numbers a few dozen.
echo "=== fuzz: ${seconds} s, at least ${min_runs} runs per target"
fuzz computation_fuzz 320 "$seconds" &
lane_a=$!
{
    fuzz number_text_fuzz 40 $((seconds / 2))
    fuzz cell_name_fuzz 24 $((seconds - seconds / 2))
} &
lane_b=$!
wait "$lane_a" || true
wait "$lane_b" || true

echo "=== fuzz summary"
failed=0
for target in computation_fuzz number_text_fuzz cell_name_fuzz; do
    if [ -f "$scratch/$target.result" ]; then
        cat "$scratch/$target.result"
        grep -q ': ok$' "$scratch/$target.result" || failed=1
    else
        echo "$target: did not finish"
        failed=1
    fi
done
exit "$failed"
