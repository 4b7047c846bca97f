#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all, one after another:
# the core's press, start-up to first paint, grid creation, a press through
# the window. Headless (offscreen) except start-up, which also runs under
# Xvfb. Takes a few minutes; --quick runs each briefly, as a smoke test.
#
# usage: bash bench/run_all.sh [--quick]
#   KELMORA_BENCH_BUILD: a build folder to configure and use instead of the
#                        release preset's build/release
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --bench

quick=0
for arg in "$@"; do
    case "$arg" in
    --quick) quick=1 ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
    esac
done

targets=(core_bench startup_bench startup_baseline grid_bench press_bench)
if [ -n "${KELMORA_BENCH_BUILD:-}" ]; then
    cmake -S . -B "$KELMORA_BENCH_BUILD" -DCMAKE_BUILD_TYPE=Release -DKELMORA_BUILD_BENCH=ON >/dev/null
    cmake --build "$KELMORA_BENCH_BUILD" -j "$(nproc)" --target "${targets[@]}" >/dev/null
    dir=$KELMORA_BENCH_BUILD/bench
else
    cmake --preset release -DKELMORA_BUILD_BENCH=ON >/dev/null
    cmake --build --preset release -j "$(nproc)" --target "${targets[@]}" >/dev/null
    dir=build/release/bench
fi

if [ "$quick" -eq 1 ]; then
    repeat=(--benchmark_min_time=0.05)
    pairs=3
    press=(--benchmark_filter='PressAfter/(1|100)/')
else
    repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
    pairs=20
    press=("${repeat[@]}")
fi

echo "=== machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo "=== core: one press of the computation"
"$dir/core_bench" "${repeat[@]}"
echo "=== start-up to first paint"
KELMORA_BENCH_DIR=$dir bash bench/startup.sh "$pairs"
export QT_QPA_PLATFORM=offscreen
echo "=== grid: Button1Click until the cells have painted (manual_time is the figure)"
"$dir/grid_bench" "${repeat[@]}" 2>/dev/null
echo "=== press: Button2Click until the report area has painted (manual_time is the figure)"
"$dir/press_bench" "${press[@]}" 2>/dev/null
