// "Создать" on a fresh window: TForm1::Button1Click for an R by R grid until
// the cells have painted. Each iteration makes, shows and paints a new window
// with the counters set, untimed; the clock runs from the click to the end
// of the event-loop pass that painted the first cell, when the whole frame
// (every cell, the input button, the report area) is drawn.

#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/form_setup.h"
#include "bench/paint_watch.h"
#include "ui/t_form1.h"
#include "ui/t_mask_edit.h"

namespace {

bool IsCell(const QObject* object)
{
    return qobject_cast<const kelmora::qt::TMaskEdit*>(object) != nullptr;
}

void CreateGrid(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    double cellPaints = 0;
    double latePaints = 0;
    for (auto _ : state) {
        TForm1 form;
        SetCounters(form, n, n);
        if (!ShowAndWaitForPaint(form)) {
            state.SkipWithError("the window did not paint");
            break;
        }
        DrainEvents();

        PaintWatch cells(IsCell);
        const auto start = std::chrono::steady_clock::now();
        form.Button1Click();
        const bool painted = cells.WaitForPaint();
        const auto end = std::chrono::steady_clock::now();
        if (!painted) {
            state.SkipWithError("the grid did not paint");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        // Checks that the timed frame was the whole grid and the last one.
        cellPaints += cells.Paints();
        cells.Reset();
        DrainEvents();
        latePaints += cells.Paints();
    }
    state.counters["cells"] = n * n + 2 * n;
    state.counters["cell_paints"]
        = benchmark::Counter(cellPaints, benchmark::Counter::kAvgIterations);
    state.counters["late_paints"]
        = benchmark::Counter(latePaints, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(CreateGrid)->Arg(2)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);
