// "Ввод" on a filled 10 by 10 grid: TForm1::Button2Click until the report
// area has painted, after 1, 100, 1,000 and 10,000 earlier presses, to show
// how a press grows with the report's length.
//
// Each run is one window: counters set, grid created, cells filled, then
// presses one after another, each waited for until the report area's
// viewport has painted (or the paint timeout passed, counted as unpainted).
// For a checkpoint N the presses N+1 .. N+window of every run are the
// samples, so "after N" means N to N+window-1 earlier presses.
//
// usage: press_bench [--runs 3] [--window 5] [--checkpoints 1,100,1000,10000]
//                    [--paint-timeout-ms 200]

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include <QApplication>

#include "form_setup.h"
#include "paint_watch.h"
#include "t_form1.h"
#include "t_memo.h"

namespace {

struct Options {
    int runs = 3;
    int window = 5;
    std::vector<int> checkpoints{1, 100, 1000, 10000};
    int paintTimeoutMs = 200;
};

struct Samples {
    std::vector<double> ms;
    int unpainted = 0;
    long long linesBefore = 0;  // report lines when the first sample started
};

[[noreturn]] void Usage()
{
    std::fprintf(stderr,
        "usage: press_bench [--runs N] [--window N] [--checkpoints N,N,...] [--paint-timeout-ms "
        "N]\n");
    std::exit(2);
}

int Positive(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 1000000)
        Usage();
    return static_cast<int>(value);
}

Options Parse(int argc, char* argv[])
{
    Options options;
    for (int k = 1; k < argc; ++k) {
        if (k + 1 >= argc)
            Usage();
        const char* value = argv[++k];
        if (std::strcmp(argv[k - 1], "--runs") == 0) {
            options.runs = Positive(value);
        } else if (std::strcmp(argv[k - 1], "--window") == 0) {
            options.window = Positive(value);
        } else if (std::strcmp(argv[k - 1], "--paint-timeout-ms") == 0) {
            options.paintTimeoutMs = Positive(value);
        } else if (std::strcmp(argv[k - 1], "--checkpoints") == 0) {
            options.checkpoints.clear();
            for (const QString& part : QString::fromLocal8Bit(value).split(u','))
                options.checkpoints.push_back(Positive(part.toLocal8Bit().constData()));
        } else {
            Usage();
        }
    }
    std::sort(options.checkpoints.begin(), options.checkpoints.end());
    return options;
}

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// The checkpoint whose sample window holds a press after `earlier` presses.
const int* CheckpointFor(const Options& options, int earlier)
{
    for (const int& n : options.checkpoints)
        if (earlier >= n && earlier < n + options.window)
            return &n;
    return nullptr;
}

void Run(const Options& options, std::map<int, Samples>& samples)
{
    const kelmora::bench::BenchProblem problem = kelmora::bench::Balanced10();
    TForm1 form;
    SetCounters(form, problem.R, problem.C);
    if (!ShowAndWaitForPaint(form))
        qFatal("the window did not paint");
    form.Button1Click();
    FillCells(form, problem);
    DrainEvents();

    TMemo& memo = Memo(form);
    PaintWatch report(*memo.viewport());
    const int linesPerPress = 2 * problem.R + 4;
    const int presses = options.checkpoints.back() + options.window;
    const std::chrono::milliseconds timeout(options.paintTimeoutMs);
    for (int earlier = 0; earlier < presses; ++earlier) {
        report.Reset();
        const auto start = std::chrono::steady_clock::now();
        form.Button2Click();
        const bool painted = report.WaitForPaint(timeout);
        const auto end = std::chrono::steady_clock::now();

        if (const int* n = CheckpointFor(options, earlier)) {
            Samples& s = samples[*n];
            if (earlier == *n)
                s.linesBefore = static_cast<long long>(earlier) * linesPerPress;
            if (painted)
                s.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            else
                ++s.unpainted;
        }
    }
    // A press that reported nothing would leave the report short.
    const long long expected = static_cast<long long>(presses) * linesPerPress;
    if (memo.LineCount() != expected)
        qFatal("the report has %d lines after %d presses, expected %lld", memo.LineCount(), presses,
            expected);
}

}  // namespace

int main(int argc, char* argv[])
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    // QApplication took the user's locale; the figures are read by scripts.
    std::setlocale(LC_NUMERIC, "C");
    const Options options = Parse(argc, argv);
    StopOnErrorBox();

    std::map<int, Samples> samples;
    for (int run = 0; run < options.runs; ++run)
        Run(options, samples);

    std::printf(
        "press on 10x10, until the report area has painted (%d runs x %d presses per checkpoint)\n",
        options.runs, options.window);
    std::printf("%15s %13s %10s %10s %10s %10s\n", "earlier_presses", "report_lines", "median_ms",
        "min_ms", "max_ms", "unpainted");
    for (const auto& [n, s] : samples) {
        if (s.ms.empty()) {
            std::printf(
                "%15d %13lld %10s %10s %10s %10d\n", n, s.linesBefore, "-", "-", "-", s.unpainted);
            continue;
        }
        std::printf("%15d %13lld %10.3f %10.3f %10.3f %10d\n", n, s.linesBefore,
            Quantile(s.ms, 0.5), Quantile(s.ms, 0.0), Quantile(s.ms, 1.0), s.unpainted);
    }
    return 0;
}
