// The report at scale through the real Win32 window, under Wine: the
// checkpoints, checks and figures of bench/report_at_scale.h. A press is
// Button2Click and then the messages pumped until no window waits for
// WM_PAINT; the resident size is the working set (under Wine the host's
// resident size of the process).
//
// usage: report_bench_win32 [--checkpoints 1,1000,10000] [--presses 20] [--copies 3]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <windows.h>

#include "bench/bench_data.h"
#include "bench/report_at_scale.h"
#include "bench/win32/win_clock.h"
#include "form/cell_name.h"
#include "form/cell_slot.h"
#include "win32/error_box.h"
#include "win32/t_form1.h"
#include "win32/t_mask_edit.h"
#include "win32/win_app.h"

using kelmora::win32::ChildWindow;
using kelmora::win32::InitControls;
using kelmora::win32::TForm1;
using kelmora::win32::TMaskEdit;

namespace {

// Ends the process with status 1, so a failed check stops the run before any further figure is
// printed; bad options end with 2 instead. Since it doesn't return, callers need no fallback value
// after it.
[[noreturn]] void Stop(const char* message)
{
    std::fprintf(stderr, "report_bench_win32: %s\n", message);
    std::exit(1);
}

// Edit controls break lines with CR LF while ReportLines joins them with a lone '\n', so dropping
// each CR makes the two forms comparable. `length` counts UTF-16 units without the terminator.
std::string Utf8WithoutCr(const wchar_t* text, int length)
{
    std::wstring wide;
    wide.reserve(static_cast<std::size_t>(length));
    for (int k = 0; k < length; ++k)
        if (text[k] != L'\r')
            wide += text[k];
    // The first call only measures and the second writes into a buffer of that size. With an
    // explicit length no terminator is counted: the four letters of "Ввод" give 8 bytes. An empty
    // text measures 0 and comes back empty.
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
        nullptr, nullptr);
    return utf8;
}

void PumpUntilPainted()
{
    MSG msg;
    // WM_PAINT is handed out only when the queue holds nothing more urgent, and keeps coming until
    // the window's update region is validated. An empty peek therefore means this thread's windows
    // are painted.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class Win32ReportWindow final : public kelmora::bench::ReportWindow {
public:
    // The order matters: the counters give the grid its size, Button1Click acts on them, and only
    // then does FillCells look for cells. An error box would wait for a click nobody makes, so the
    // presenter stops the program instead.
    explicit Win32ReportWindow(HINSTANCE instance, int show)
        : form_(instance, [](HWND, const std::wstring&) { Stop("an error box came up"); })
    {
        ShowWindow(form_.Handle(), show);
        UpdateWindow(form_.Handle());
        PumpUntilPainted();
        const kelmora::testing::Problem problem = kelmora::bench::Balanced10();
        SetWindowTextW(form_.Control(kelmora::Part::RowsCounter).Handle(),
            std::to_wstring(problem.R()).c_str());
        SetWindowTextW(form_.Control(kelmora::Part::ColsCounter).Handle(),
            std::to_wstring(problem.C()).c_str());
        if (form_.RowCount() != problem.R() || form_.ColCount() != problem.C())
            Stop("the counters do not read the grid's size");
        form_.Button1Click();
        FillCells(problem);
        // Paints the filled grid now, so that its cost doesn't land in the first timed press.
        PumpUntilPainted();
        memo_ = form_.Control(kelmora::Part::Report).Handle();
    }

    // Returns the whole press first, then the handler's share of it. With start at 100, the
    // handler done at 103 and painting done at 110, that is 10 and 3.
    PressMs Press() override
    {
        const double start = NowMs();
        form_.Button2Click();
        const double clicked = NowMs();
        PumpUntilPainted();
        return {NowMs() - start, clicked - start};
    }

    double SelectAllAndCopy(std::string& copied) override
    {
        const double start = NowMs();
        // WM_COPY takes the current selection, so selecting from 0 to -1, which means everything,
        // has to come first.
        SendMessageW(memo_, EM_SETSEL, 0, -1);
        SendMessageW(memo_, WM_COPY, 0, 0);
        PumpUntilPainted();
        // The clock stops before the clipboard is read back, which keeps the UTF-8 conversion out
        // of the figure.
        const double ms = NowMs() - start;
        copied = Clipboard();
        return ms;
    }

    std::string ReportText() override
    {
        // One extra unit leaves room for the terminator. The length used afterwards is what
        // GetWindowTextW really copied, since the announced length may be larger.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(memo_)) + 1, L'\0');
        const int length = GetWindowTextW(memo_, text.data(), static_cast<int>(text.size()));
        return Utf8WithoutCr(text.data(), length);
    }

    double ResidentKiB() override { return static_cast<double>(ProcessMemory().workingSetKiB); }

private:
    void FillCells(const kelmora::testing::Problem& problem)
    {
        kelmora::ProblemState values = kelmora::testing::Make(problem);
        int filled = 0;
        // The cells are the form's children that are input cells, in
        // creation order.
        for (HWND child = GetWindow(form_.Handle(), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            // The cast yields null for children of another type, such as labels and buttons, and
            // they are passed over.
            const auto* cell = dynamic_cast<const TMaskEdit*>(ChildWindow::FromHandle(child));
            if (!cell)
                continue;
            const auto id = kelmora::ParseCellName(cell->Name());
            const std::int32_t* value
                = id ? kelmora::CellSlot(values, *id, problem.R(), problem.C()) : nullptr;
            if (!value)
                continue;
            SetWindowTextW(child, std::to_wstring(*value).c_str());
            ++filled;
        }
        // Costs, supplies and demands must all have been written: a 10 by 10 grid needs 100 + 10 +
        // 10 = 120 cells.
        if (filled != problem.R() * problem.C() + problem.R() + problem.C())
            Stop("not every cell of the grid was filled");
    }

    // Gives an empty string when the clipboard can't be opened or holds no Unicode text.
    std::string Clipboard() const
    {
        std::string text;
        if (!OpenClipboard(form_.Handle()))
            return text;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
                // The memory belongs to the clipboard: the text is copied while it is locked, and
                // the handle is unlocked but not freed.
                text = Utf8WithoutCr(wide, static_cast<int>(std::wcslen(wide)));
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }

    TForm1 form_;
    // Stays null until the constructor's last step; the handle is good only as long as form_
    // lives.
    HWND memo_ = nullptr;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // The C runtime's split of the command line, as wmain would get it; the
    // options are plain ASCII.
    std::vector<std::string> args;
    for (int k = 1; k < __argc; ++k) {
        const std::wstring wide = __wargv[k];
        args.emplace_back(wide.begin(), wide.end());
    }
    kelmora::bench::ScaleOptions options;
    std::string error;
    // Options are checked before any window exists, so a bad one ends with the usage text and
    // status 2.
    if (!kelmora::bench::ParseScaleOptions(args, options, error)) {
        std::fprintf(stderr,
            "report_bench_win32: %s\nusage: report_bench_win32 "
            "[--checkpoints N,N,...] [--presses N] [--copies N]\n",
            error.c_str());
        return 2;
    }
    InitControls(instance);
    Win32ReportWindow window(instance, show);
    return kelmora::bench::RunReportAtScale("report_bench_win32", window, options);
}
