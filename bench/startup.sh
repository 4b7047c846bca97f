#!/usr/bin/env bash
# Start-up to first paint: the real window (startup_bench) against a bare
# 522 by 332 widget with one label (startup_baseline), run alternately in
# fresh processes, headless and, when xvfb-run is there, under Xvfb as well.
# Prints the median time from process start to first paint of each, their
# ratio, and each one's median peak resident memory at that moment.
#
# usage: bench/startup.sh [pairs]        (default 20)
#   KELMORA_BENCH_DIR: the folder holding both programs
#                      (default build/release/bench, the release preset's)
set -euo pipefail
cd "$(dirname "$0")/.."

platform=""
if [ "${1:-}" = "--platform" ]; then
    # Internal: one platform's loop, used to run inside xvfb-run.
    platform=$2
    shift 2
fi
pairs=${1:-20}
if ! [[ "$pairs" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [pairs]" >&2
    exit 2
fi
dir=${KELMORA_BENCH_DIR:-build/release/bench}
for program in startup_bench startup_baseline; do
    if [ ! -x "$dir/$program" ]; then
        echo "$dir/$program is missing; build it first:" >&2
        echo "  cmake --preset release -DKELMORA_BUILD_BENCH=ON && cmake --build --preset release" >&2
        exit 1
    fi
done

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# Prints the value of key=value in a figures line.
field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start of a program; its figures line on stdout. The launch time is
# taken by this shell right before it starts the program (see
# process_clock.h), so fork, exec and loading the libraries count.
run_once() {
    local line
    if ! line=$(KELMORA_LAUNCH_TIME=$EPOCHREALTIME "$dir/$1" 2>"$errors"); then
        echo "$1 failed:" >&2
        cat "$errors" >&2
        exit 1
    fi
    echo "$line"
}

measure() {
    local name=$1
    local real_ms="" bare_ms="" real_main="" bare_main="" real_kib="" bare_kib="" line k
    # One start of each first, so that both find the libraries in the page
    # cache; not counted.
    run_once startup_bench >/dev/null
    run_once startup_baseline >/dev/null
    for ((k = 0; k < pairs; ++k)); do
        # The order swaps every pair, so neither always runs second.
        local order=(startup_bench startup_baseline)
        ((k % 2)) && order=(startup_baseline startup_bench)
        for program in "${order[@]}"; do
            line=$(run_once "$program")
            if [ "$program" = startup_bench ]; then
                real_ms+="$(field "$line" first_paint_ms)"$'\n'
                real_main+="$(field "$line" main_to_paint_ms)"$'\n'
                real_kib+="$(field "$line" vmhwm_kib)"$'\n'
            else
                bare_ms+="$(field "$line" first_paint_ms)"$'\n'
                bare_main+="$(field "$line" main_to_paint_ms)"$'\n'
                bare_kib+="$(field "$line" vmhwm_kib)"$'\n'
            fi
        done
    done
    local rm bm rmain bmain rk bk
    rm=$(median <<<"${real_ms%$'\n'}")
    bm=$(median <<<"${bare_ms%$'\n'}")
    rmain=$(median <<<"${real_main%$'\n'}")
    bmain=$(median <<<"${bare_main%$'\n'}")
    rk=$(median <<<"${real_kib%$'\n'}")
    bk=$(median <<<"${bare_kib%$'\n'}")
    echo "== $name: $pairs pairs, medians; time from process start"
    awk -v rm="$rm" -v bm="$bm" -v rmain="$rmain" -v bmain="$bmain" -v rk="$rk" -v bk="$bk" 'BEGIN {
        printf "%-28s %14s %14s %14s\n", "", "first paint ms", "in main ms", "peak RSS MiB"
        printf "%-28s %14.2f %14.2f %14.2f\n", "TForm1 (startup_bench)", rm, rmain, rk / 1024
        printf "%-28s %14.2f %14.2f %14.2f\n", "bare (startup_baseline)", bm, bmain, bk / 1024
        printf "%-28s %13.2fx %13.2fx %+14.2f\n", "TForm1 / bare, RSS diff", rm / bm, rmain / bmain, (rk - bk) / 1024
    }'
}

if [ -n "$platform" ]; then
    export QT_QPA_PLATFORM=$platform
    measure "$platform (Xvfb)"
    exit 0
fi

QT_QPA_PLATFORM=offscreen measure offscreen

bash scripts/setup.sh --bench || echo "xvfb could not be installed: offscreen only" >&2
if command -v xvfb-run >/dev/null; then
    KELMORA_BENCH_DIR=$dir xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        bash "$0" --platform xcb "$pairs"
else
    echo "no xvfb-run: offscreen only"
fi
