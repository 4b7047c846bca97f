#!/usr/bin/env bash
# Start-up to first frame under Wine: the real main window (startup_bench_win32,
# created and shown as kelmora.exe does, with its resources) against a bare
# window of the same size with one label (startup_baseline_win32), run
# alternately in fresh processes in one private Wine session (Xvfb and a
# prefix of its own, one wineserver kept running). Prints the median time
# from process start to the end of the first frame of each, their ratio, and
# each one's median peak working set at that moment. The load of a shared
# machine drifts over a run, so it also prints the median of the ratios
# within each pair: the two starts of a pair run back to back and share the
# load of that moment.
#
# usage: bench/win32/startup.sh [pairs]      (default 20)
#   KELMORA_BENCH_DIR: the folder holding both programs
#                      (default build/windows/bench/win32, the windows preset's)
set -euo pipefail
cd "$(dirname "$0")/../.."

pairs=${1:-20}
if ! [[ "$pairs" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [pairs]" >&2
    exit 2
fi
dir=${KELMORA_BENCH_DIR:-build/windows/bench/win32}
for program in startup_bench_win32 startup_baseline_win32; do
    if [ ! -f "$dir/$program.exe" ]; then
        echo "$dir/$program.exe is missing; build it first:" >&2
        echo "  cmake --preset windows && cmake --build --preset windows -j2" >&2
        exit 1
    fi
done

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
session=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-bench-wine.XXXXXX")
errors=$(mktemp)
trap 'bash tests/wine/wine_session.sh stop "$session" "$wine"; rm -f "$errors"' EXIT
bash tests/wine/wine_session.sh start "$session" "$wine" >/dev/null

field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start; its figures line on stdout. The launch time is taken by this
# shell right before it starts the session's run command, which sets the
# session's environment and execs the Wine loader, so loading the program
# and Wine's own set-up count, and so does the run command's bash.
run_once() {
    local line
    if ! line=$(KELMORA_LAUNCH_TIME=$EPOCHREALTIME bash tests/wine/wine_session.sh run "$session" "$wine" \
        "$dir/$1.exe" 2>"$errors"); then
        echo "$1 failed:" >&2
        cat "$errors" >&2
        exit 1
    fi
    echo "$line"
}

# One untimed start of each first: page cache, and Wine's first look at the
# program.
run_once startup_bench_win32 >/dev/null
run_once startup_baseline_win32 >/dev/null
real_ms="" bare_ms="" real_in="" bare_in="" real_kib="" bare_kib="" pair_ratios=""
for ((k = 0; k < pairs; ++k)); do
    # The order swaps every pair, so neither always runs second.
    order=(startup_bench_win32 startup_baseline_win32)
    ((k % 2)) && order=(startup_baseline_win32 startup_bench_win32)
    for program in "${order[@]}"; do
        line=$(run_once "$program")
        if [ "$program" = startup_bench_win32 ]; then
            pair_real=$(field "$line" first_paint_ms)
            real_ms+="$pair_real"$'\n'
            real_in+="$(field "$line" in_process_ms)"$'\n'
            real_kib+="$(field "$line" peak_working_set_kib)"$'\n'
        else
            pair_bare=$(field "$line" first_paint_ms)
            bare_ms+="$pair_bare"$'\n'
            bare_in+="$(field "$line" in_process_ms)"$'\n'
            bare_kib+="$(field "$line" peak_working_set_kib)"$'\n'
        fi
    done
    pair_ratios+="$(awk -v r="$pair_real" -v b="$pair_bare" 'BEGIN { printf "%.6f", r / b }')"$'\n'
done
since=$(field "$line" since)
rm=$(median <<<"${real_ms%$'\n'}")
bm=$(median <<<"${bare_ms%$'\n'}")
rin=$(median <<<"${real_in%$'\n'}")
bin=$(median <<<"${bare_in%$'\n'}")
rk=$(median <<<"${real_kib%$'\n'}")
bk=$(median <<<"${bare_kib%$'\n'}")
pr=$(median <<<"${pair_ratios%$'\n'}")
echo "== Wine $("$wine" --version), Xvfb: $pairs pairs, medians; time from process start (clock: $since)"
awk -v rm="$rm" -v bm="$bm" -v rin="$rin" -v bin="$bin" -v rk="$rk" -v bk="$bk" -v pr="$pr" 'BEGIN {
    printf "%-30s %14s %16s %14s\n", "", "first frame ms", "in process ms", "peak WS MiB"
    printf "%-30s %14.2f %16.2f %14.2f\n", "TForm1 (startup_bench_win32)", rm, rin, rk / 1024
    printf "%-30s %14.2f %16.2f %14.2f\n", "bare (startup_baseline_win32)", bm, bin, bk / 1024
    printf "%-30s %13.2fx %15.2fx %+14.2f\n", "TForm1 / bare, WS diff", rm / bm, rin / bin, (rk - bk) / 1024
    printf "%-30s %13.2fx\n", "TForm1 / bare within a pair", pr
}'
