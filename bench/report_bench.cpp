// The report at scale through the real Qt window, offscreen unless a display
// is set: the checkpoints, checks and figures of bench/report_at_scale.h.
// The resident size is read from /proc/self/statm after malloc_trim(0), so
// that heap pages freed and reused count as growth.
//
// usage: report_bench [--checkpoints 1,1000,10000] [--presses 20] [--copies 3]

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>

#include "bench/bench_data.h"
#include "bench/form_setup.h"
#include "bench/paint_watch.h"
#include "bench/report_at_scale.h"
#include "tests/support/window_parts.h"
#include "ui/t_form1.h"
#include "ui/t_memo.h"

namespace {

// Fractional milliseconds on the steady clock, which changes to the system time don't disturb.
double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Adapts the real form to the ReportWindow interface. One form lives through the whole run, so
// each press adds to the same report area, and a PaintWatch on that area's viewport tells when a
// press or a selection has reached the screen. Every timed step resets the watch before it acts
// and stops only after the paint.
class QtReportWindow final : public kelmora::bench::ReportWindow {
public:
    QtReportWindow()
    {
        const kelmora::testing::Problem problem = kelmora::bench::Balanced10();
        SetCounters(form_, problem.R(), problem.C());
        if (!ShowAndWaitForPaint(form_))
            qFatal("the window did not paint");
        // Creates the grid from the counters just set; FillCells finds its cells only after this.
        form_.Button1Click();
        FillCells(form_, problem);
        DrainEvents();
        memo_ = kelmora::testing::Memo(form_);
        // The filter sits on the viewport, since a scroll area paints its text there and not on
        // itself.
        watch_ = std::make_unique<PaintWatch>(*memo_->viewport());
    }

    PressMs Press() override
    {
        watch_->Reset();
        const auto start = std::chrono::steady_clock::now();
        form_.Button2Click();
        // Taken before the event loop runs, so it holds the handler alone; the press figure below
        // includes it.
        const double click = MsSince(start);
        if (!watch_->WaitForPaint())
            qFatal("the report area did not paint after a press");
        return {MsSince(start), click};
    }

    double SelectAllAndCopy(std::string& copied) override
    {
        const int end = static_cast<int>(memo_->toPlainText().size());
        // An empty selection at the end undoes the previous copy's select all. Without it a second
        // selectAll might change nothing and bring no paint to wait for.
        memo_->SetSelection(end, end);
        DrainEvents();
        // Drops the paints caused by clearing the selection, which would otherwise end the wait
        // below too early.
        watch_->Reset();
        const auto start = std::chrono::steady_clock::now();
        memo_->selectAll();
        memo_->copy();
        // Reading the text back is part of the timed copy; the conversion to UTF-8 comes after the
        // clock has stopped.
        const QString text = QApplication::clipboard()->text();
        if (!watch_->WaitForPaint())
            qFatal("the report area did not paint the selection");
        const double ms = MsSince(start);
        copied = text.toStdString();
        return ms;
    }

    std::string ReportText() override { return memo_->toPlainText().toStdString(); }

    double ResidentKiB() override
    {
        malloc_trim(0);
        std::ifstream statm("/proc/self/statm");
        long size = 0;
        long resident = 0;
        // The first two fields of statm are total and resident size, both in pages. With 4096-byte
        // pages, 5000 resident pages give 5000 * 4 = 20000 KiB.
        statm >> size >> resident;
        return static_cast<double>(resident * (sysconf(_SC_PAGESIZE) / 1024));
    }

private:
    TForm1 form_{StopOnErrorBox()};
    kelmora::qt::TMemo* memo_ = nullptr;
    // Declared after form_, so it is destroyed first, while the viewport it watches still exists.
    std::unique_ptr<PaintWatch> watch_;
};

}  // namespace

int main(int argc, char* argv[])
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    StopOnErrorBox();
    kelmora::bench::ScaleOptions options;
    std::string error;
    // Parsed before the window is built, so a wrong call ends at once with status 2, distinct from
    // the 1 of a failed check.
    if (!kelmora::bench::ParseScaleOptions(
            std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr,
            "report_bench: %s\nusage: report_bench [--checkpoints N,N,...] "
            "[--presses N] [--copies N]\n",
            error.c_str());
        return 2;
    }
    QtReportWindow window;
    return kelmora::bench::RunReportAtScale("report_bench", window, options);
}
