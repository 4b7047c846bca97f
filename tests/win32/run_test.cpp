// Presses of "Ввод" on the Win32 window, driven by typing into the cells as
// a user would, and the error box.

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "tests/support/case_name.h"
#include "tests/support/press_error_cases.h"
#include "tests/support/report_text.h"
#include "tests/win32/form_driver.h"

using namespace kelmora::testing;

namespace {

// The edit itself holds Windows line ends, between the reports too: Wine
// shows a bare '\n' as a break, so only the text itself tells. The reports'
// text is a shared scenario (run_scenarios.cpp).
TEST(Run, ReportAreaHoldsWindowsLineEnds)
{
    ShownForm s;
    CreateGrid(s.form, 2, 2);
    TypeExample(s.form);
    Press(s.form);
    EXPECT_EQ(Text(Find(s.form, "Memo1")), WithCrLf(Widen(kelmora::testing::ExampleReport)));
    EXPECT_EQ(SendMessageW(Find(s.form, "Memo1"), EM_GETLINECOUNT, 0, 0) >= 8, true);
    Press(s.form);
    EXPECT_EQ(Text(Find(s.form, "Memo1")), WithCrLf(Widen(ExampleReports(2))));
    EXPECT_EQ(s.errors, std::vector<std::string>{});
}

// Another program sets the hidden counters behind the grid: the press still
// reads the grid on the screen, R and C as "Создать" fixed them, with no
// phantom rows.
class CountersSetBehindTheGrid
    : public ::testing::TestWithParam<std::pair<const wchar_t*, const wchar_t*>> { };

TEST_P(CountersSetBehindTheGrid, PressReadsTheGridThatWasBuilt)
{
    ShownForm s;
    CreateGrid(s.form, 10, 10);
    for (const std::string& cell : CellNames(s.form))
        TypeInto(s.form, cell, "999");
    SendMessageW(
        Find(s.form, "SpinEdit1"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(GetParam().first));
    SendMessageW(
        Find(s.form, "SpinEdit2"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(GetParam().second));
    Pump(s.form);
    ASSERT_EQ(s.form.ColCount(), 2) << "the counter changed behind the grid";
    Press(s.form);
    EXPECT_EQ(s.errors, std::vector<std::string>{});
    const std::vector<std::string> lines = kelmora::testing::SplitLines(Report(s.form));
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[1], "999 999 999 999 999 999 999 999 999 999 999");
    EXPECT_EQ(lines.back(), "Результат: 9980010");
}

INSTANTIATE_TEST_SUITE_P(Counters, CountersSetBehindTheGrid,
    ::testing::Values(std::pair{L"2", L"2"}, std::pair{L"2147483647", L"2"}),
    [](const auto& row) { return row.index == 0 ? "TwoByTwo" : "LargestBy2"; });

// Clicks sent to "Ввод" while the error box shows open no second box; once
// it is closed the button presses again.
TEST(Run, NoSecondBoxWhileOneShows)
{
    std::vector<std::string> boxes;
    HWND input = nullptr;
    bool clicked = false;
    ShownForm s([&](HWND, const std::wstring& text) {
        boxes.push_back(Narrow(text));
        // From the first box only: a second, if one opened, clicks nothing.
        if (std::exchange(clicked, true))
            return;
        for (int k = 0; k < 20; ++k)
            SendMessageW(input, BM_CLICK, 0, 0);
    });
    input = Find(s.form, "Button2");
    CreateGrid(s.form, 2, 2);
    Press(s.form);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(boxes, std::vector<std::string>{"'' is not a valid integer value."});
    Press(s.form);
    EXPECT_EQ(boxes.size(), 2u);
}

// A selection or caret the user left in the report area does not move where
// the next report goes: it is appended at the end, nothing replaced.
TEST(Run, ReportGoesAtTheEndWhateverIsSelected)
{
    ShownForm s;
    CreateGrid(s.form, 2, 2);
    TypeExample(s.form);
    Press(s.form);
    HWND memo = Find(s.form, "Memo1");
    SetFocus(memo);
    SendMessageW(memo, EM_SETSEL, 2, 9);
    Press(s.form);
    EXPECT_EQ(Report(s.form), ExampleReports(2));
}

// A thousand reports run far past a multi-line edit's default limit of
// some 30,000 characters; none is cut.
TEST(Run, ThousandPressesKeepEveryReport)
{
    ShownForm s;
    CreateGrid(s.form, 2, 2);
    TypeExample(s.form);
    for (int k = 0; k < 1000; ++k)
        Press(s.form);
    EXPECT_EQ(s.errors, std::vector<std::string>{});
    const std::string report = Report(s.form);
    const std::string expected = ExampleReports(1000);
    ASSERT_GT(expected.size(), 30000u * 2);
    // Sizes and the first difference: the texts are too long to print.
    EXPECT_EQ(report.size(), expected.size());
    const auto differ
        = std::mismatch(report.begin(), report.end(), expected.begin(), expected.end());
    EXPECT_TRUE(differ.first == report.end() && differ.second == expected.end())
        << "first difference at byte " << (differ.first - report.begin());
}

// The report area can be selected and copied, though not edited.
TEST(Run, ReportCanBeCopiedButNotEdited)
{
    ShownForm s;
    CreateGrid(s.form, 2, 2);
    TypeExample(s.form);
    Press(s.form);
    HWND memo = Find(s.form, "Memo1");
    SetFocus(memo);
    TypeChars(s.form, L"x");
    EXPECT_EQ(Report(s.form), kelmora::testing::ExampleReport);
    SendMessageW(memo, EM_SETSEL, 0, -1);
    SendMessageW(memo, WM_COPY, 0, 0);
    ASSERT_TRUE(OpenClipboard(s.form.Handle()));
    std::wstring copied;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        copied = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(Narrow(WithoutCr(copied)), kelmora::testing::ExampleReport);
}

// A focused button is clicked by Enter as by Space.
class KeyOnButton : public ::testing::TestWithParam<WPARAM> { };

TEST_P(KeyOnButton, Clicks)
{
    ShownForm s;
    TypeInto(s.form, "SpinEdit1", "3");
    SetFocus(Find(s.form, "Button1"));
    PressKey(s.form, GetParam());
    ASSERT_EQ(CellNames(s.form).size(), 3u * 2 + 3 + 2);
    TypeExample(s.form);
    for (const char* name : {"Matrix31", "Matrix32", "Matrix03"})
        TypeInto(s.form, name, "0");
    SetFocus(Find(s.form, "Button2"));
    PressKey(s.form, GetParam());
    EXPECT_EQ(s.errors, std::vector<std::string>{});
    EXPECT_FALSE(Report(s.form).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOnButton, ::testing::Values(WPARAM{VK_RETURN}, WPARAM{VK_SPACE}), [](const auto& row) {
        return row.param == VK_RETURN ? std::string("Enter") : std::string("Space");
    });

// Every click on "Ввод" is a press, however quickly it follows the last:
// clicks with the mouse through the system's input queue, where a quick
// second click arrives as a double click, and keys on the focused button.
enum class Input { Mouse, Space, Enter };

struct ClickCase {
    const char* name;
    Input input;
    int clicks;
};

class QuickClicks : public ::testing::TestWithParam<ClickCase> { };

TEST_P(QuickClicks, EachAppendsAReport)
{
    const ClickCase& c = GetParam();
    ShownForm s;
    CreateGrid(s.form, 2, 2);
    TypeExample(s.form);
    HWND button = Find(s.form, "Button2");
    SetFocus(button);
    for (int k = 0; k < c.clicks; ++k) {
        if (c.input == Input::Mouse)
            MouseClick(s.form, Middle(button));
        else
            PressKey(s.form, c.input == Input::Space ? VK_SPACE : VK_RETURN);
    }
    EXPECT_EQ(s.errors, std::vector<std::string>{});
    EXPECT_EQ(Report(s.form), ExampleReports(c.clicks));
}

INSTANTIATE_TEST_SUITE_P(Presses, QuickClicks,
    ::testing::Values(ClickCase{"MouseOnce", Input::Mouse, 1},
        ClickCase{"MouseDoubleClick", Input::Mouse, 2},
        ClickCase{"MouseThreeClicks", Input::Mouse, 3}, ClickCase{"SpaceTwice", Input::Space, 2},
        ClickCase{"EnterTwice", Input::Enter, 2}),
    kelmora::testing::CaseName());

// A press on "Создать" let go beside it is no click; the click that
// follows at once, which the system takes for the second of a double
// click, creates the grid.
TEST(Run, CreateClickAfterACancelledPress)
{
    ShownForm s;
    HWND button = Find(s.form, "Button1");
    const POINT middle = Middle(button);
    RECT frame{};
    GetWindowRect(button, &frame);
    MouseButton(s.form, middle, true);
    MouseButton(s.form, {frame.right + 20, frame.bottom + 20}, false);
    ASSERT_TRUE(CellNames(s.form).empty()) << "a press let go beside the button clicks nothing";
    MouseClick(s.form, middle);
    EXPECT_EQ(CellNames(s.form).size(), 2u * 2 + 2 + 2);
}

// The real box, once: a second thread finds it, reads its title, icon and
// text, its owner and what it does to the form, and closes it; the press
// then goes on with nothing appended.
struct SeenBox {
    DWORD thread = 0;
    HWND form = nullptr;
    std::wstring title;
    std::wstring text;
    HICON icon = nullptr;
    HWND owner = nullptr;
    bool formEnabled = true;
    bool aboveForm = false;
    std::atomic<bool> found = false;
};

// Whether the window is above the other in the z-order.
bool Above(HWND window, HWND other)
{
    for (HWND below = GetWindow(window, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        if (below == other)
            return true;
    return false;
}

BOOL CALLBACK ReadBoxPart(HWND child, LPARAM data)
{
    auto& seen = *reinterpret_cast<SeenBox*>(data);
    wchar_t name[16]{};
    GetClassNameW(child, name, 16);
    if (std::wstring_view(name) != L"Static")
        return TRUE;
    if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    else if (!Text(child).empty())
        seen.text = Text(child);
    return TRUE;
}

BOOL CALLBACK ReadBox(HWND window, LPARAM data)
{
    auto& seen = *reinterpret_cast<SeenBox*>(data);
    wchar_t name[16]{};
    GetClassNameW(window, name, 16);
    if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    seen.title = Text(window);
    EnumChildWindows(window, ReadBoxPart, data);
    seen.owner = GetWindow(window, GW_OWNER);
    seen.formEnabled = IsWindowEnabled(seen.form) != 0;
    // Raised, the form still has its box above it.
    SetWindowPos(seen.form, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    seen.aboveForm = Above(window, seen.form);
    seen.found = true;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

TEST(Run, RealErrorBox)
{
    ShownForm s{kelmora::win32::ShowErrorBox};
    CreateGrid(s.form, 2, 2);
    SeenBox seen;
    seen.thread = GetCurrentThreadId();
    seen.form = s.form.Handle();
    std::thread closer([&] {
        for (int tries = 0; tries < 1000 && !seen.found; ++tries) {
            EnumThreadWindows(seen.thread, ReadBox, reinterpret_cast<LPARAM>(&seen));
            Sleep(10);
        }
    });
    Press(s.form);
    closer.join();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(Narrow(seen.title), "win32_run_test") << "the program's name";
    EXPECT_EQ(Narrow(seen.text), "'' is not a valid integer value.");
    EXPECT_EQ(seen.icon, LoadIconW(nullptr, IDI_ERROR));
    // The form owns the box: no second press and no second box while it
    // shows, and the box is not lost behind the form.
    EXPECT_EQ(seen.owner, s.form.Handle());
    EXPECT_FALSE(seen.formEnabled);
    EXPECT_TRUE(seen.aboveForm);
    EXPECT_TRUE(IsWindowEnabled(s.form.Handle())) << "enabled again once the box is closed";
    EXPECT_EQ(Report(s.form), "");
}

}  // namespace
