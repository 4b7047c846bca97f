// What only the Win32 window shows of its start screen and counters: its
// frame, fonts, child order, the counters' arrows and the edit messages.
// The rest is the shared scenarios' (tests/support/scenarios/).

#include <array>
#include <string>

#include "form/form_layout.h"
#include "tests/win32/form_driver.h"

using namespace kelmora::testing;

namespace {

LOGFONTW FontOf(HWND control)
{
    LOGFONTW font{};
    // WM_GETFONT answers null for a control still on the system font, so the check below proves
    // that a font was set. The control keeps ownership of the handle, which is why it isn't
    // deleted here.
    auto* handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    EXPECT_NE(handle, nullptr);
    GetObjectW(handle, sizeof font, &font);
    return font;
}

TEST(StartScreen, FrameIsSizeableWithSystemMenuAndBoxes)
{
    TForm1 form(GetModuleHandleW(nullptr));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form.Handle(), GWL_STYLE));
    const std::array<DWORD, 5> bits{
        WS_CAPTION, WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX};
    // WS_CAPTION is made of two bits, so each style is compared with its whole mask; a non-zero
    // test would pass for a window with only a border.
    for (const DWORD bit : bits)
        EXPECT_EQ(style & bit, bit) << std::hex << bit;
    // Windows takes a system colour as a class brush when it is passed as the colour index plus
    // one.
    EXPECT_EQ(GetClassLongPtrW(form.Handle(), GCLP_HBRBACKGROUND),
        static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

TEST(StartScreen, EveryControlUsesTheFormFont)
{
    TForm1 form(GetModuleHandleW(nullptr));
    for (const kelmora::ControlSpec& control : kelmora::FormControls) {
        const LOGFONTW font = FontOf(Find(form, control.name));
        EXPECT_EQ(Narrow(font.lfFaceName), "MS Sans Serif") << control.name;
        EXPECT_EQ(font.lfHeight, -11) << control.name;
    }
}

// Creation order is the z-order of the client area; each counter's arrows
// follow their edit.
TEST(StartScreen, ControlsInFormOrder)
{
    TForm1 form(GetModuleHandleW(nullptr));
    std::vector<std::string> names;
    for (HWND child = GetWindow(form.Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        std::string name = "?";
        for (const kelmora::ControlSpec& control : kelmora::FormControls) {
            if (Find(form, control.name) == child)
                name = control.name;
            else if (control.kind == kelmora::ControlKind::Counter
                && UpDown(form, control.name) == child)
                name = std::string(control.name) + " arrows";
        }
        names.push_back(name);
    }
    EXPECT_EQ(names,
        (std::vector<std::string>{"SpinEdit1", "SpinEdit1 arrows", "SpinEdit2", "SpinEdit2 arrows",
            "Label1", "Label2", "Button1", "Button2", "Memo1"}));
}

// A counter's edit ends where its arrows begin, so no digit hides under
// them, and the arrows take its whole height. (Its place with its arrows is
// a shared scenario, ControlPlace.)
class CounterArrows : public ::testing::TestWithParam<const char*> { };

TEST_P(CounterArrows, AdjoinTheirEdit)
{
    TForm1 form(GetModuleHandleW(nullptr));
    RECT edit{};
    RECT arrows{};
    GetWindowRect(Find(form, GetParam()), &edit);
    GetWindowRect(UpDown(form, GetParam()), &arrows);
    EXPECT_GT(arrows.right, arrows.left);
    EXPECT_EQ(edit.right, arrows.left);
    EXPECT_EQ(edit.top, arrows.top);
    EXPECT_EQ(edit.bottom, arrows.bottom);
}

INSTANTIATE_TEST_SUITE_P(Form, CounterArrows, ::testing::Values("SpinEdit1", "SpinEdit2"),
    [](const auto& row) { return std::string(row.param); });

// The report area's edit styles; its read-only state is a shared scenario.
TEST(StartScreen, ReportAreaIsAWrappingMultilineEdit)
{
    TForm1 form(GetModuleHandleW(nullptr));
    HWND memo = Find(form, "Memo1");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(memo, GWL_STYLE));
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_FALSE(style & ES_AUTOHSCROLL) << "the report wraps at the area's width";
}

TEST(Counter, LettersAreDroppedAsTyped)
{
    ShownForm shown;
    TForm1& form = shown.form;
    HWND rows = Find(form, "SpinEdit1");
    TypeInto(form, rows, L"a4b");
    // The result is 4 and not 24 because TypeInto replaces the 2 that the counter starts with.
    EXPECT_EQ(Text(rows), L"4");
}

// Pasted text goes through the counter rule as typed text does.
TEST(Counter, KeepsSignAndDigitsPasted)
{
    ShownForm shown;
    TForm1& form = shown.form;
    HWND rows = Find(form, "SpinEdit1");
    // The last character is the Arabic-Indic digit three. It is a digit in Unicode, yet the
    // counter drops it along with the letters, leaving 7.
    PutOnClipboard(form.Handle(), L"a7b\u0663");
    SetFocus(rows);
    // Selects the whole text so that the paste replaces the starting 2; otherwise the 7 would be
    // inserted beside it.
    SendMessageW(rows, EM_SETSEL, 0, -1);
    SendMessageW(rows, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(rows), L"7");
    EXPECT_EQ(form.RowCount(), 7);
}

}  // namespace
