// The report area at scale, through the real window: "Ввод" on a filled
// 10 by 10 grid after 1, 1,000 and 10,000 earlier presses.
//
// Press/N: the window's resident size after N presses, its growth per press
// and the time of one more press (Button2Click until the report area has
// painted). Copy/N: selecting the whole report and copying it, until the
// clipboard gives the text back and the selection has painted; the text must
// be every report joined by '\n', or the case fails.
//
// Resident sizes are read from /proc/self/statm after malloc_trim(0), so that
// heap pages an earlier case freed, and this one reuses, count as growth.

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "bench/form_setup.h"
#include "bench/paint_watch.h"
#include "bench/process_clock.h"
#include "core/solve.h"
#include "tests/support/window_parts.h"
#include "ui/t_form1.h"
#include "ui/t_memo.h"

namespace {

using Seconds = std::chrono::duration<double>;

long ResidentKiB()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// VmHWM of /proc/self/status starts again from the current resident size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The report one press of the benchmark's problem appends.
const QString& OneReport()
{
    static const QString text = [] {
        const kelmora::testing::Problem problem = kelmora::bench::Balanced10();
        kelmora::ProblemState state = kelmora::testing::Make(problem);
        kelmora::ReportLines lines;
        if (!kelmora::SolveAndReport(state, problem.R(), problem.C(), lines).empty())
            qFatal("the benchmark's problem is outside the walk's domain");
        return QString::fromStdString(lines.Text());
    }();
    return text;
}

// The window on its grid screen with every cell filled, pressed on demand.
class ReportWindow {
public:
    ReportWindow()
    {
        const kelmora::testing::Problem problem = kelmora::bench::Balanced10();
        SetCounters(form_, problem.R(), problem.C());
        if (!ShowAndWaitForPaint(form_))
            qFatal("the window did not paint");
        form_.Button1Click();
        FillCells(form_, problem);
        DrainEvents();
        watch_ = std::make_unique<PaintWatch>(*parts::Memo(form_)->viewport());
    }

    // One press, until the report area has painted.
    Seconds Press()
    {
        watch_->Reset();
        const auto start = std::chrono::steady_clock::now();
        form_.Button2Click();
        if (!watch_->WaitForPaint())
            qFatal("the report area did not paint after press %d", presses_ + 1);
        ++presses_;
        return std::chrono::steady_clock::now() - start;
    }

    void PressTimes(int n)
    {
        for (int k = 0; k < n; ++k)
            Press();
    }

    // Select all and copy, until the clipboard's text is back and the
    // selection has painted.
    Seconds SelectAllAndCopy(QString& copied)
    {
        kelmora::qt::TMemo& memo = *parts::Memo(form_);
        const int end = static_cast<int>(memo.toPlainText().size());
        memo.SetSelection(end, end);
        DrainEvents();
        watch_->Reset();
        const auto start = std::chrono::steady_clock::now();
        memo.selectAll();
        memo.copy();
        copied = QApplication::clipboard()->text();
        if (!watch_->WaitForPaint())
            qFatal("the report area did not paint the selection");
        return std::chrono::steady_clock::now() - start;
    }

    // Every report so far, as the report area must give it back.
    QString Expected() const { return QStringList(presses_, OneReport()).join(u'\n'); }

private:
    TForm1 form_{StopOnErrorBox()};
    std::unique_ptr<PaintWatch> watch_;
    int presses_ = 0;
};

void Press(benchmark::State& state)
{
    const int earlier = static_cast<int>(state.range(0));
    const long before = ResidentKiB();
    ReportWindow window;
    const long empty = ResidentKiB();
    window.Press();
    const long first = ResidentKiB();
    window.PressTimes(earlier - 1);
    const long after = ResidentKiB();

    for (auto _ : state)
        state.SetIterationTime(window.Press().count());

    state.counters["window_kib"] = static_cast<double>(empty - before);
    state.counters["rss_kib"] = static_cast<double>(after);
    // After one press: what that first press added, one-off costs included.
    state.counters["growth_per_press_b"] = earlier > 1
        ? static_cast<double>(after - first) * 1024 / (earlier - 1)
        : static_cast<double>(first - empty) * 1024;
    state.counters["text_per_press_b"] = static_cast<double>(OneReport().toUtf8().size());
}

void Copy(benchmark::State& state)
{
    ReportWindow window;
    window.PressTimes(static_cast<int>(state.range(0)));
    const QString expected = window.Expected();
    const long resident = ResidentKiB();
    ResetPeak();

    for (auto _ : state) {
        QString copied;
        state.SetIterationTime(window.SelectAllAndCopy(copied).count());
        if (copied != expected) {
            state.SkipWithError("the clipboard does not hold the report");
            break;
        }
    }
    state.counters["rss_kib"] = static_cast<double>(resident);
    state.counters["copy_peak_extra_kib"] = static_cast<double>(PeakRssKiB() - resident);
    state.counters["copied_chars"] = static_cast<double>(expected.size());
}

BENCHMARK(Press)->Arg(1)->Arg(1000)->Arg(10000)->Iterations(20)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(Copy)->Arg(1)->Arg(1000)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
