// "Ввод" on a filled 10 by 10 grid: TForm1::Button2Click until the report
// area has painted, after 1, 100, 1,000 and 10,000 earlier presses, to show
// whether a press grows with the report's length.
//
// Each repetition is one window: counters set, grid created, cells filled,
// the earlier presses made untimed, then each iteration one press waited for
// until the report area's viewport has painted.

#include <chrono>

#include "ui/t_memo.h"
#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "bench/form_setup.h"
#include "bench/paint_watch.h"
#include "tests/support/window_parts.h"

namespace {

void PressAfter(benchmark::State& state)
{
    const int earlier = static_cast<int>(state.range(0));
    const kelmora::testing::Problem problem = kelmora::bench::Balanced10();
    TForm1 form(StopOnErrorBox());
    SetCounters(form, problem.R(), problem.C());
    if (!ShowAndWaitForPaint(form)) {
        state.SkipWithError("the window did not paint");
        return;
    }
    form.Button1Click();
    FillCells(form, problem);
    kelmora::qt::TMemo& memo = *parts::Memo(form);
    PaintWatch report(*memo.viewport());
    for (int k = 0; k < earlier; ++k)
        form.Button2Click();
    // The earlier presses' paint belongs to them, not to the first timed one.
    if (report.Paints() == 0 && !report.WaitForPaint()) {
        state.SkipWithError("the report area did not paint");
        return;
    }
    DrainEvents();

    const int linesPerPress = 2 * problem.R() + 4;
    state.counters["report_lines"] = earlier * linesPerPress;
    for (auto _ : state) {
        report.Reset();
        const auto start = std::chrono::steady_clock::now();
        form.Button2Click();
        const bool painted = report.WaitForPaint(std::chrono::milliseconds(200));
        const auto end = std::chrono::steady_clock::now();
        if (!painted) {
            state.SkipWithError("the report area did not paint");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // A press that reported nothing would leave the report short.
    const auto presses = static_cast<long long>(earlier) + state.iterations();
    if (memo.LineCount() != presses * linesPerPress)
        state.SkipWithError("a press appended no report");
}

}  // namespace

BENCHMARK(PressAfter)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
