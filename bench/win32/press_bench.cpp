// The report at scale on Windows: "Ввод" on a filled 10 by 10 grid, pressed
// again and again, through TForm1::Button2Click until the window has nothing
// left to paint. After 1, 1,000 and 10,000 earlier presses it reports the
// working set (resident size), its growth per press since the previous
// checkpoint, the press time (median of the next presses; of it, the click
// handler alone, without the paint after it) and the time to
// select the whole report and copy it (EM_SETSEL and WM_COPY until painted).
// The report's length is checked at every checkpoint and the clipboard's
// text against the report after every copy: a dropped report stops the
// program.
//
// usage: press_bench_win32 [--window 5] [--checkpoints 1,1000,10000]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include "bench/bench_data.h"
#include "bench/win32/win_clock.h"
#include "form/cell_name.h"
#include "form/cell_slot.h"
#include "win32/error_box.h"
#include "win32/t_form1.h"
#include "win32/win_app.h"

namespace {

struct Options {
    int window = 5;
    std::vector<int> checkpoints{1, 1000, 10000};
};

[[noreturn]] void Stop(const char* message)
{
    std::fprintf(stderr, "press_bench_win32: %s\n", message);
    std::exit(1);
}

[[noreturn]] void Usage() { Stop("usage: press_bench_win32 [--window N] [--checkpoints N,N,...]"); }

int Positive(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || (*end != '\0' && *end != ',') || value < 1 || value > 1000000)
        Usage();
    return static_cast<int>(value);
}

Options Parse(int argc, wchar_t** argv)
{
    Options options;
    std::vector<std::string> args;
    for (int k = 1; k < argc; ++k) {
        const std::wstring wide = argv[k];
        args.emplace_back(wide.begin(), wide.end());
    }
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (k + 1 >= args.size())
            Usage();
        const std::string& value = args[++k];
        if (args[k - 1] == "--window") {
            options.window = Positive(value.c_str());
        } else if (args[k - 1] == "--checkpoints") {
            options.checkpoints.clear();
            for (const char* p = value.c_str(); *p;) {
                options.checkpoints.push_back(Positive(p));
                p = std::strchr(p, ',');
                p = p ? p + 1 : "";
            }
            std::sort(options.checkpoints.begin(), options.checkpoints.end());
        } else {
            Usage();
        }
    }
    return options;
}

void PumpUntilPainted()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void SetCounters(const TForm1& form, int R, int C)
{
    SetWindowTextW(form.Control("SpinEdit1"), std::to_wstring(R).c_str());
    SetWindowTextW(form.Control("SpinEdit2"), std::to_wstring(C).c_str());
    if (form.RowCount() != R || form.ColCount() != C)
        Stop("the counters do not read the grid's size");
}

void FillCells(const TForm1& form, const kelmora::bench::BenchProblem& problem)
{
    kelmora::ProblemState values{};
    kelmora::bench::FillState(problem, values);
    int filled = 0;
    for (const std::string& name : form.CellNames()) {
        const auto id = kelmora::ParseCellName(name);
        const std::int32_t* value
            = id ? kelmora::CellSlot(values, *id, problem.R, problem.C) : nullptr;
        if (!value)
            continue;
        SetWindowTextW(form.Control(name), std::to_wstring(*value).c_str());
        ++filled;
    }
    if (filled != problem.R * problem.C + problem.R + problem.C)
        Stop("not every cell of the grid was filled");
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The clipboard's text in UTF-16 code units, or -1 when it holds none.
long long ClipboardLength(HWND owner)
{
    long long length = -1;
    if (!OpenClipboard(owner))
        return length;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            length = static_cast<long long>(std::wcslen(text));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return length;
}

struct Checkpoint {
    int presses = 0;
    std::size_t workingSetKiB = 0;
    double copyMs = 0;
    std::vector<double> pressMs;
    std::vector<double> clickMs;  // the handler alone, without the paint after it
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // The C runtime's split of the command line, as wmain would get it.
    const Options options = Parse(__argc, __wargv);

    InitControls(instance);
    SetErrorPresenter([](HWND, const std::wstring&) { Stop("an error box came up"); });
    TForm1 form(instance);
    ShowWindow(form.Handle(), show);
    UpdateWindow(form.Handle());
    PumpUntilPainted();
    const kelmora::bench::BenchProblem problem = kelmora::bench::Balanced10();
    SetCounters(form, problem.R, problem.C);
    form.Button1Click();
    FillCells(form, problem);
    PumpUntilPainted();
    HWND memo = form.Control("Memo1");

    std::vector<Checkpoint> checkpoints;
    for (int n : options.checkpoints)
        checkpoints.push_back({n, 0, 0, {}, {}});
    const int last = options.checkpoints.back() + options.window;
    long long reportLength = 0;  // one press's report, line ends included
    std::size_t next = 0;  // the first checkpoint not yet reached
    for (int press = 1; press <= last; ++press) {
        const double start = NowMs();
        form.Button2Click();
        const double clicked = NowMs();
        PumpUntilPainted();
        const double ms = NowMs() - start;
        if (press == 1)
            reportLength = GetWindowTextLengthW(memo);
        for (Checkpoint& c : checkpoints)
            if (press > c.presses && press <= c.presses + options.window) {
                c.pressMs.push_back(ms);
                c.clickMs.push_back(clicked - start);
            }
        if (next < checkpoints.size() && press == checkpoints[next].presses) {
            Checkpoint& c = checkpoints[next++];
            // Every report kept, each after a line end of its own.
            const long long expected = press * reportLength + (press - 1) * 2;
            if (GetWindowTextLengthW(memo) != expected)
                Stop("the report area lost text");
            c.workingSetKiB = ProcessMemory().workingSetKiB;
            const double copyStart = NowMs();
            SendMessageW(memo, EM_SETSEL, 0, -1);
            SendMessageW(memo, WM_COPY, 0, 0);
            PumpUntilPainted();
            c.copyMs = NowMs() - copyStart;
            if (ClipboardLength(form.Handle()) != expected)
                Stop("the clipboard does not hold the whole report");
        }
    }

    std::printf("press_bench_win32: 10x10, %lld characters a report, %d presses timed after "
                "each checkpoint\n",
        reportLength, options.window);
    std::printf("%12s %14s %18s %10s %14s %14s\n", "after", "working set", "growth per press",
        "press ms", "of it click ms", "copy all ms");
    for (std::size_t k = 0; k < checkpoints.size(); ++k) {
        const Checkpoint& c = checkpoints[k];
        char growth[32] = "-";
        if (k > 0) {
            const Checkpoint& before = checkpoints[k - 1];
            const double perPress
                = (static_cast<double>(c.workingSetKiB) - static_cast<double>(before.workingSetKiB))
                * 1024.0 / (c.presses - before.presses);
            std::snprintf(growth, sizeof growth, "%.0f B", perPress);
        }
        std::printf("%12d %10.1f MiB %18s %10.3f %14.3f %14.3f\n", c.presses,
            static_cast<double>(c.workingSetKiB) / 1024.0, growth, Median(c.pressMs),
            Median(c.clickMs), c.copyMs);
    }
    std::fflush(stdout);
    return 0;
}
