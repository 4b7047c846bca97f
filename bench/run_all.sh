#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all, one after another. On
# Linux (the release preset): the core's press, start-up to first paint,
# grid creation and the report at scale through the window, headless
# (offscreen) except start-up, which also runs under Xvfb. On Windows, under
# Wine (the windows preset): start-up to first frame and the report at
# scale. Takes about 15 minutes, most of it the Windows report after 10,000
# presses; --quick runs each briefly, as a smoke test, not for figures.
#
# usage: bash bench/run_all.sh [--quick] [--linux-only]
#   KELMORA_BENCH_BUILD: a build folder to configure and use for the Linux
#                        benchmarks instead of the release preset's build/release
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --bench

quick=0
windows=1
for arg in "$@"; do
    case "$arg" in
    --quick) quick=1 ;;
    --linux-only) windows=0 ;;
    *) echo "usage: $0 [--quick] [--linux-only]" >&2; exit 2 ;;
    esac
done

targets=(core_bench startup_bench startup_baseline grid_bench report_bench)
if [ -n "${KELMORA_BENCH_BUILD:-}" ]; then
    cmake -S . -B "$KELMORA_BENCH_BUILD" -DCMAKE_BUILD_TYPE=Release -DKELMORA_BUILD_BENCH=ON >/dev/null
    cmake --build "$KELMORA_BENCH_BUILD" -j "$(nproc)" --target "${targets[@]}" >/dev/null
    dir=$KELMORA_BENCH_BUILD/bench
else
    cmake --preset release -DKELMORA_BUILD_BENCH=ON >/dev/null
    cmake --build --preset release -j "$(nproc)" --target "${targets[@]}" >/dev/null
    dir=build/release/bench
fi
win_targets=(startup_bench_win32 startup_baseline_win32 report_bench_win32)
win_dir=build/windows/bench/win32
if [ "$windows" -eq 1 ]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$(nproc)" --target "${win_targets[@]}" >/dev/null
fi

if [ "$quick" -eq 1 ]; then
    repeat=(--benchmark_min_time=0.05)
    pairs=3
    scale=(--checkpoints 1,100 --presses 3 --copies 1)
else
    repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
    pairs=20
    scale=()
fi

echo "=== machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo "=== core: one press of the computation"
"$dir/core_bench" "${repeat[@]}"
echo "=== start-up to first paint"
KELMORA_BENCH_DIR=$dir bash bench/startup.sh "$pairs"
export QT_QPA_PLATFORM=offscreen
echo "=== grid: Button1Click until the cells have painted (manual_time is the figure)"
"$dir/grid_bench" "${repeat[@]}" 2>/dev/null
echo "=== report at scale: Button2Click until painted, and select all + copy, after many presses"
"$dir/report_bench" "${scale[@]}" 2>/dev/null
unset QT_QPA_PLATFORM
[ "$windows" -eq 1 ] || exit 0

echo "=== Windows, under Wine: start-up to first frame"
KELMORA_BENCH_DIR=$win_dir bash bench/win32/startup.sh "$pairs"
echo "=== Windows, under Wine: the report at scale"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
session=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-bench-wine.XXXXXX")
trap 'bash tests/wine/wine_session.sh stop "$session" "$wine"' EXIT
bash tests/wine/wine_session.sh start "$session" "$wine" >/dev/null
bash tests/wine/wine_session.sh run "$session" "$wine" "$win_dir/report_bench_win32.exe" "${scale[@]}"
