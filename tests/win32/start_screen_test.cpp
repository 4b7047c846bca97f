// The Win32 window as it starts, and its two counters.

#include <array>
#include <utility>

#include "form/form_layout.h"
#include "tests/support/case_name.h"
#include "tests/support/counter_cases.h"
#include "tests/win32/form_driver.h"
#include "win32/form_font.h"

using namespace kelmora::testing;
using kelmora::win32::LineHeight;
using kelmora::win32::TextExtent;

namespace {

RECT Rect(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

void ExpectRect(const RECT& actual, const RECT& expected, std::string_view what)
{
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.right, expected.right) << what;
    EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

LOGFONTW FontOf(HWND control)
{
    LOGFONTW font{};
    auto* handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    EXPECT_NE(handle, nullptr);
    GetObjectW(handle, sizeof font, &font);
    return font;
}

TEST(StartScreen, ShowsSetupScreen)
{
    ShownForm shown;
    TForm1& form = shown.form;
    EXPECT_EQ(Utf8Text(form.Handle()), kelmora::FormCaption);
    RECT outer{};
    GetWindowRect(form.Handle(), &outer);
    ExpectRect(outer, Rect(192, 107, 522, 332), "outer bounds");
    EXPECT_EQ(form.RowCount(), 2);
    EXPECT_EQ(form.ColCount(), 2);
    EXPECT_EQ(Utf8Text(Find(form, "SpinEdit1")), "2");
    EXPECT_EQ(Utf8Text(Find(form, "SpinEdit2")), "2");
    for (const char* shownName : {"Label1", "Label2", "SpinEdit1", "SpinEdit2", "Button1"})
        EXPECT_TRUE(IsWindowVisible(Find(form, shownName))) << shownName;
    EXPECT_FALSE(IsWindowVisible(Find(form, "Button2")));
    EXPECT_FALSE(IsWindowVisible(Find(form, "Memo1")));
    EXPECT_TRUE(CellNames(form).empty());
    // The first control in tab order takes the focus.
    EXPECT_EQ(FocusName(form), "SpinEdit1");
}

TEST(StartScreen, FrameIsSizeableWithSystemMenuAndBoxes)
{
    TForm1 form(GetModuleHandleW(nullptr));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form.Handle(), GWL_STYLE));
    const std::array<DWORD, 5> bits{
        WS_CAPTION, WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX};
    for (const DWORD bit : bits)
        EXPECT_EQ(style & bit, bit) << std::hex << bit;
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

struct Place {
    const char* name;
    RECT bounds;
};

class ControlPlace : public ::testing::TestWithParam<Place> { };

TEST_P(ControlPlace, AtItsPlace)
{
    TForm1 form(GetModuleHandleW(nullptr));
    ExpectRect(ControlBounds(form, GetParam().name), GetParam().bounds, GetParam().name);
    if (!dynamic_cast<const kelmora::win32::TSpinEdit*>(Component(form, GetParam().name)))
        return;
    // A counter's edit ends where its arrows begin, so no digit hides under
    // them, and the arrows take its whole height.
    RECT edit{};
    RECT arrows{};
    GetWindowRect(Find(form, GetParam().name), &edit);
    GetWindowRect(UpDown(form, GetParam().name), &arrows);
    EXPECT_GT(arrows.right, arrows.left);
    EXPECT_EQ(edit.right, arrows.left);
    EXPECT_EQ(edit.top, arrows.top);
    EXPECT_EQ(edit.bottom, arrows.bottom);
}

INSTANTIATE_TEST_SUITE_P(Form, ControlPlace,
    ::testing::Values(Place{"SpinEdit1", Rect(8, 24, 49, 22)},
        Place{"SpinEdit2", Rect(72, 24, 49, 22)}, Place{"Button1", Rect(48, 56, 75, 25)},
        Place{"Button2", Rect(144, 16, 50, 25)}, Place{"Memo1", Rect(144, 56, 185, 177)}),
    kelmora::testing::CaseName());

// Labels keep their place and height and grow to show the whole caption.
struct LabelCase {
    const char* name;
    POINT position;
    const char* caption;
};

class LabelCaption : public ::testing::TestWithParam<LabelCase> { };

TEST_P(LabelCaption, ShowsWholeCaption)
{
    const LabelCase& c = GetParam();
    TForm1 form(GetModuleHandleW(nullptr));
    HWND label = Find(form, c.name);
    EXPECT_EQ(Utf8Text(label), c.caption);
    const RECT bounds = ControlBounds(form, c.name);
    EXPECT_EQ(bounds.left, c.position.x);
    EXPECT_EQ(bounds.top, c.position.y);
    EXPECT_EQ(bounds.bottom - bounds.top, 13);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    EXPECT_GE(bounds.right - bounds.left, TextExtent(font, Widen(c.caption)).cx);
}

INSTANTIATE_TEST_SUITE_P(Form, LabelCaption,
    ::testing::Values(
        LabelCase{"Label1", {8, 8}, "Строки"}, LabelCase{"Label2", {72, 8}, "Столбцы"}),
    kelmora::testing::CaseName());

TEST(StartScreen, ButtonsHaveCaptionsAndReportAreaIsReadOnly)
{
    TForm1 form(GetModuleHandleW(nullptr));
    EXPECT_EQ(Utf8Text(Find(form, "Button1")), "Создать");
    EXPECT_EQ(Utf8Text(Find(form, "Button2")), "Ввод");
    HWND memo = Find(form, "Memo1");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(memo, GWL_STYLE));
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_FALSE(style & ES_AUTOHSCROLL) << "the report wraps at the area's width";
    EXPECT_EQ(Text(memo), L"");
}

// What a counter reads once focus has left it, for what the user typed.
class TypedCount : public ::testing::TestWithParam<kelmora::testing::CounterCase> { };

TEST_P(TypedCount, IsClampedOnLeaving)
{
    const kelmora::testing::CounterCase& c = GetParam();
    ShownForm shown;
    TForm1& form = shown.form;
    HWND rows = Find(form, "SpinEdit1");
    TypeInto(form, rows, Widen(c.typed));
    EXPECT_EQ(form.RowCount(), c.value) << "read before focus leaves";
    PressKey(form, VK_TAB);
    EXPECT_EQ(FocusName(form), "SpinEdit2");
    EXPECT_EQ(Utf8Text(rows), c.shown);
    EXPECT_EQ(form.RowCount(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Counter, TypedCount, ::testing::ValuesIn(kelmora::testing::CounterCases),
    kelmora::testing::CaseName());

TEST(Counter, LettersAreDroppedAsTyped)
{
    ShownForm shown;
    TForm1& form = shown.form;
    HWND rows = Find(form, "SpinEdit1");
    TypeInto(form, rows, L"a4b");
    EXPECT_EQ(Text(rows), L"4");
}

// Pasted text goes through the counter rule as typed text does.
TEST(Counter, KeepsSignAndDigitsPasted)
{
    ShownForm shown;
    TForm1& form = shown.form;
    HWND rows = Find(form, "SpinEdit1");
    PutOnClipboard(form.Handle(), L"a7b\u0663");
    SetFocus(rows);
    SendMessageW(rows, EM_SETSEL, 0, -1);
    SendMessageW(rows, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(rows), L"7");
    EXPECT_EQ(form.RowCount(), 7);
}

TEST(Counter, EmptyReadsMinimum)
{
    ShownForm shown;
    TForm1& form = shown.form;
    HWND cols = Find(form, "SpinEdit2");
    TypeInto(form, cols, L"");
    EXPECT_EQ(Text(cols), L"");
    EXPECT_EQ(form.ColCount(), 2);
}

TEST(Counter, ArrowKeysStepByOneWithinTheRange)
{
    ShownForm shown;
    TForm1& form = shown.form;
    HWND rows = Find(form, "SpinEdit1");
    SetFocus(rows);
    PressKey(form, VK_UP);
    EXPECT_EQ(form.RowCount(), 3);
    EXPECT_EQ(Text(rows), L"3");
    PressKey(form, VK_UP);
    PressKey(form, VK_DOWN);
    EXPECT_EQ(form.RowCount(), 3);
    for (int k = 0; k < 12; ++k)
        PressKey(form, VK_UP);
    EXPECT_EQ(form.RowCount(), 10);
    for (int k = 0; k < 12; ++k)
        PressKey(form, VK_DOWN);
    EXPECT_EQ(form.RowCount(), 2);
}

// An arrow key, an arrow button or the wheel steps from what the counter
// shows as it stands, typed text included, and clamps the result.
enum class StepBy { ArrowKey, ArrowButton, Wheel };

struct StepCase {
    kelmora::testing::CounterStepCase row;
    StepBy input;
    std::string name;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class CounterStep : public ::testing::TestWithParam<StepCase> { };

void Step(TForm1& form, HWND edit, StepBy input, int by)
{
    switch (input) {
    case StepBy::ArrowKey:
        PressKey(form, by > 0 ? VK_UP : VK_DOWN);
        break;
    case StepBy::ArrowButton: {
        HWND arrows = UpDown(form, "SpinEdit2");
        RECT area{};
        GetClientRect(arrows, &area);
        const LPARAM at
            = MAKELPARAM(area.right / 2, by > 0 ? area.bottom / 4 : area.bottom * 3 / 4);
        SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(arrows, WM_LBUTTONUP, 0, at);
        Pump(form);
        break;
    }
    case StepBy::Wheel: {
        // The wheel turns over the focused counter.
        const POINT middle = Middle(edit);
        SendMessageW(
            edit, WM_MOUSEWHEEL, MAKEWPARAM(0, by * WHEEL_DELTA), MAKELPARAM(middle.x, middle.y));
        Pump(form);
        break;
    }
    }
}

TEST_P(CounterStep, StepsFromTheShownText)
{
    const StepCase& c = GetParam();
    ShownForm shown;
    TForm1& form = shown.form;
    HWND cols = Find(form, "SpinEdit2");
    TypeInto(form, cols, Widen(c.row.typed));
    Step(form, cols, c.input, c.row.by);
    EXPECT_EQ(Utf8Text(cols), std::to_string(c.row.value));
    EXPECT_EQ(form.ColCount(), c.row.value);
}

std::vector<StepCase> StepCases()
{
    std::vector<StepCase> cases;
    for (const auto& [input, way] : {std::pair{StepBy::ArrowKey, "Key"},
             std::pair{StepBy::ArrowButton, "Button"}, std::pair{StepBy::Wheel, "Wheel"}})
        for (const kelmora::testing::CounterStepCase& row : kelmora::testing::CounterStepCases)
            cases.push_back({row, input, std::string(row.name) + way});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Counter, CounterStep, ::testing::ValuesIn(StepCases()), kelmora::testing::CaseName());

// Enter and Escape in a counter neither press a button nor close the window;
// Page Up and Page Down do not step it (only the arrows do, by one).
class KeyInCounter : public ::testing::TestWithParam<WPARAM> { };

TEST_P(KeyInCounter, ChangesNothing)
{
    ShownForm shown;
    TForm1& form = shown.form;
    TypeInto(form, "SpinEdit1", "4");
    PressKey(form, GetParam());
    EXPECT_TRUE(IsWindow(form.Handle()));
    EXPECT_TRUE(CellNames(form).empty());
    EXPECT_TRUE(IsWindowVisible(Find(form, "Button1")));
    EXPECT_EQ(FocusName(form), "SpinEdit1");
    EXPECT_EQ(form.RowCount(), 4);
    EXPECT_EQ(Text(Find(form, "SpinEdit1")), L"4");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyInCounter,
    ::testing::Values(WPARAM{VK_RETURN}, WPARAM{VK_ESCAPE}, WPARAM{VK_PRIOR}, WPARAM{VK_NEXT}),
    [](const auto& row) {
        switch (row.param) {
        case VK_RETURN:
            return std::string("Enter");
        case VK_ESCAPE:
            return std::string("Escape");
        case VK_PRIOR:
            return std::string("PageUp");
        default:
            return std::string("PageDown");
        }
    });

// "Создать" reads the counts as typed, whether or not focus left them.
TEST(Counter, CreateReadsTypedCounts)
{
    ShownForm shown;
    TForm1& form = shown.form;
    TypeInto(form, "SpinEdit1", "25");
    TypeInto(form, "SpinEdit2", "1");
    Click(form, "Button1");
    EXPECT_EQ(CellNames(form).size(), 10u * 2 + 10 + 2);
}

}  // namespace
