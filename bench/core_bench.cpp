// One full press of the computation core: the state filled from the cells'
// values, then SolveAndReport into a fresh report (domain check, echo of the
// data, reset, walk, plan, price, result line).

#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "core/report_lines.h"
#include "core/solve.h"

namespace {

using kelmora::testing::Problem;

void CorePress(benchmark::State& state, const Problem& problem)
{
    // Refuse to time a press that would stop at the domain check.
    {
        kelmora::ProblemState probe{};
        kelmora::ReportLines lines;
        kelmora::testing::Fill(probe, problem);
        if (!kelmora::SolveAndReport(probe, problem.R(), problem.C(), lines).empty()) {
            state.SkipWithError("the problem is outside the walk's domain");
            return;
        }
        state.counters["report_lines"] = static_cast<double>(lines.Count());
    }

    // One state kept across presses, as the window keeps it.
    kelmora::ProblemState cells{};
    for (auto _ : state) {
        kelmora::testing::Fill(cells, problem);
        kelmora::ReportLines lines;
        std::string refusal = kelmora::SolveAndReport(cells, problem.R(), problem.C(), lines);
        benchmark::DoNotOptimize(refusal);
        benchmark::DoNotOptimize(lines);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(CorePress, balanced_10x10, kelmora::bench::Balanced10());
BENCHMARK_CAPTURE(CorePress, balanced_2x2, kelmora::bench::Balanced2());
BENCHMARK_CAPTURE(CorePress, all_999_10x10, kelmora::bench::All999());
