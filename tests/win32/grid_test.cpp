// The input grid "Создать" builds on the Win32 window, as only it has it:
// the view a Tab scrolls to, the scroll bars' own requests and the wheel,
// and the report's selection kept; the rest of the grid and its cells are
// shared scenarios (tests/support/scenarios).

#include <algorithm>

#include "form/cell_name.h"
#include "form/grid_layout.h"
#include "tests/support/case_name.h"
#include "tests/support/grid_cases.h"
#include "tests/win32/cell_digits.h"
#include "tests/win32/form_driver.h"

using namespace kelmora::testing;
using kelmora::win32::LineHeight;

namespace {

POINT TopLeft(const TForm1& form, std::string_view name)
{
    const RECT r = ControlBounds(form, name);
    return {r.left, r.top};
}

void ExpectAt(const TForm1& form, std::string_view name, POINT expected)
{
    const POINT at = TopLeft(form, name);
    EXPECT_EQ(at.x, expected.x) << name;
    EXPECT_EQ(at.y, expected.y) << name;
}

// A new cell's window holds no text at all, not even the blanks of its
// empty places (the window scenarios read a cell less its trailing blanks).
TEST(Grid, NewCellsHoldNoText)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 3, 7);
    for (const std::string& name : CellNames(form))
        EXPECT_EQ(Text(Find(form, name)), L"") << name;
}

// Reached by Tab, the report area keeps the selection the user left in it,
// where an edit of its kind would select all its text.
TEST(Grid, TabIntoTheReportKeepsItsSelection)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 2, 2);
    TypeExample(form);
    Click(form, "Button2");
    HWND memo = Find(form, "Memo1");
    SendMessageW(memo, EM_SETSEL, 2, 9);
    SetFocus(Find(form, "Button2"));
    PressKey(form, VK_TAB);
    ASSERT_EQ(FocusName(form), "Memo1");
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 2u);
    EXPECT_EQ(to, 9u);
}

bool HasBar(const TForm1& form, int bar)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(form.Handle(), bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &info);
    return !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

// Sizes the window so that its client area, both bars shown, is the given size.
void SetClientSize(TForm1& form, SIZE client)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form.Handle(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(form.Handle(), GWL_EXSTYLE));
    RECT outer{0, 0, client.cx + GetSystemMetrics(SM_CXVSCROLL),
        client.cy + GetSystemMetrics(SM_CYHSCROLL)};
    AdjustWindowRectEx(&outer, style & ~DWORD{WS_HSCROLL | WS_VSCROLL}, FALSE, exStyle);
    SetWindowPos(form.Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
        SWP_NOMOVE | SWP_NOZORDER);
    Pump(form);
}

// Tab down a tall grid in a small view scrolls each control just into view:
// not at all while it shows, by as little as brings it in otherwise, to its
// top left corner when it is larger than the view.
struct TabStep {
    int tabs;  // Tabs pressed since the step before
    const char* focus;
    ScrollOffset offset;
};

TEST(Grid, TabScrollsJustIntoView)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 10, 2);
    // Cells 21 pixels high, one below the other at 21, 42 ... 210; the
    // demands at 241, the input button at 272 (25 high), the report at 125,
    // 21 (185 by 177).
    SetClientSize(form, {150, 100});
    RECT client{};
    GetClientRect(form.Handle(), &client);
    ASSERT_EQ(client.right, 150);
    ASSERT_EQ(client.bottom, 100);
    ASSERT_EQ(ControlBounds(form, "Matrix11").bottom, 42);
    ASSERT_EQ(FocusName(form), "Matrix11");
    ASSERT_EQ(Offset(form).y, 0);

    const std::vector<TabStep> steps{{1, "Matrix21", {0, 0}}, {2, "Matrix41", {0, 5}},
        {1, "Matrix51", {0, 26}}, {5, "Matrix101", {0, 131}}, {1, "Matrix12", {0, 21}},
        {1, "Matrix22", {0, 21}}, {9, "Matrix01", {0, 21}}, {9, "Matrix010", {0, 131}},
        {1, "Matrix10", {0, 162}}, {1, "Matrix20", {0, 162}}, {1, "Button2", {0, 197}},
        {1, "Memo1", {125, 21}}, {1, "Matrix11", {25, 21}}};
    for (const TabStep& step : steps) {
        for (int k = 0; k < step.tabs; ++k)
            PressKey(form, VK_TAB);
        ASSERT_EQ(FocusName(form), step.focus);
        EXPECT_EQ(Offset(form).x, step.offset.x) << step.focus;
        EXPECT_EQ(Offset(form).y, step.offset.y) << step.focus;
    }
}

// A click in a scroll bar's trough, past the thumb, through the system's
// input queue: press and release go in together, as the bar tracks the
// button in a loop of its own until it is let go.
void ClickInTrough(TForm1& form, int bar)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(
        GetScrollBarInfo(form.Handle(), bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &info));
    const RECT& r = info.rcScrollBar;
    const bool horizontal = bar == SB_HORZ;
    const int length = horizontal ? r.right - r.left : r.bottom - r.top;
    const int along = (info.xyThumbBottom + length - info.dxyLineButton) / 2;
    ASSERT_GT(along, info.xyThumbBottom) << "no trough past the thumb";
    SetCursorPos(horizontal ? r.left + along : (r.left + r.right) / 2,
        horizontal ? (r.top + r.bottom) / 2 : r.top + along);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, clicks, sizeof clicks[0]), 2u);
    Pump(form);
}

// A click in the trough moves the view a page, the client area's size along
// the bar, and every control with it.
class Trough : public ::testing::TestWithParam<int> { };

TEST_P(Trough, ClickMovesTheViewAPage)
{
    const bool horizontal = GetParam() == SB_HORZ;
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 10, 10);
    SetClientSize(form, {150, 100});
    ASSERT_EQ(Offset(form).x, 0);
    ASSERT_EQ(Offset(form).y, 0);
    ClickInTrough(form, GetParam());
    EXPECT_EQ(Offset(form).x, horizontal ? 150 : 0);
    EXPECT_EQ(Offset(form).y, horizontal ? 0 : 100);
    ExpectAt(form, "Matrix11", {25, 21});
}

INSTANTIATE_TEST_SUITE_P(Bars, Trough, ::testing::Values(SB_HORZ, SB_VERT),
    [](const auto& row) { return std::string(row.param == SB_HORZ ? "Horizontal" : "Vertical"); });

// The scroll bars move the view; growing the window again removes them.
TEST(Grid, ScrollBarsMoveTheViewAndGoWhenAllFits)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 10, 10);
    SetWindowPos(form.Handle(), nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    SendMessageW(form.Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageW(form.Handle(), WM_HSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(Offset(form).y, 0);
    EXPECT_GT(Offset(form).x, 0);
    ExpectAt(form, "Matrix11", {25, 21});
    SendMessageW(form.Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    const RECT button = ControlBounds(form, "Button2");
    RECT client{};
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(Offset(form).y + client.bottom, button.bottom) << "the bottom shows the input button";

    // The wheel scrolls the view up and down.
    SendMessageW(form.Handle(), WM_VSCROLL, SB_TOP, 0);
    SendMessageW(form.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    const int wheeled = Offset(form).y;
    EXPECT_GT(wheeled, 0);
    EXPECT_EQ(wheeled, 3 * 16) << "a notch is three lines of 16 pixels at 96 dpi";
    SendMessageW(form.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(Offset(form).y, 0);
    ExpectAt(form, "Matrix11", {25, 21});

    SetWindowPos(form.Handle(), nullptr, 0, 0, 700, 450, SWP_NOMOVE | SWP_NOZORDER);
    Pump(form);
    EXPECT_FALSE(HasBar(form, SB_HORZ));
    EXPECT_FALSE(HasBar(form, SB_VERT));
    EXPECT_EQ(Offset(form).x, 0);
    EXPECT_EQ(Offset(form).y, 0);
    ExpectAt(form, "Matrix11", {25, 21});
}

}  // namespace
