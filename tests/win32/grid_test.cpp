// The input grid "Создать" builds on the Win32 window: cells, their order,
// places and input rules, and the client area's scrolling.

#include <algorithm>

#include "form/cell_name.h"
#include "form/grid_layout.h"
#include "tests/support/case_name.h"
#include "tests/support/grid_cases.h"
#include "tests/win32/cell_digits.h"
#include "tests/win32/form_driver.h"
#include "win32/form_font.h"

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

TEST(Grid, TwoByTwo)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 2, 2);

    EXPECT_EQ(CellNames(form),
        (std::vector<std::string>{"Matrix11", "Matrix21", "Matrix12", "Matrix22", "Matrix01",
            "Matrix02", "Matrix10", "Matrix20"}));
    const std::vector<POINT> places
        = {{25, 21}, {25, 42}, {50, 21}, {50, 42}, {85, 21}, {85, 42}, {25, 73}, {50, 73}};
    HWND first = Find(form, "Matrix11");
    auto* font = reinterpret_cast<HFONT>(SendMessageW(first, WM_GETFONT, 0, 0));
    const int cellHeight = LineHeight(font) + 8;
    const std::vector<std::string> names = CellNames(form);
    for (std::size_t k = 0; k < names.size(); ++k) {
        ExpectAt(form, names[k], places[k]);
        const RECT r = ControlBounds(form, names[k]);
        EXPECT_EQ(r.right - r.left, 25) << names[k];
        EXPECT_EQ(r.bottom - r.top, cellHeight) << names[k];
        EXPECT_TRUE(IsWindowVisible(Find(form, names[k]))) << names[k];
        EXPECT_EQ(Text(Find(form, names[k])), L"") << names[k];
    }
    ExpectAt(form, "Button2", {25, 104});
    ExpectAt(form, "Memo1", {125, 21});
    EXPECT_TRUE(IsWindowVisible(Find(form, "Button2")));
    EXPECT_TRUE(IsWindowVisible(Find(form, "Memo1")));
    for (const kelmora::Part setup : kelmora::SetupControls)
        EXPECT_FALSE(Visible(Find(form, kelmora::FormControl(setup).name)))
            << kelmora::FormControl(setup).name;
    EXPECT_FALSE(Visible(UpDown(form, "SpinEdit1")));
    EXPECT_EQ(FocusName(form), "Matrix11");
}

// The setup controls are hidden for good and out of every reach: disabled,
// the counters' arrows too, and "Создать" sent BM_CLICK 150 times builds
// nothing over the grid.
TEST(Grid, SetupControlsAreOutOfReachOnceHidden)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 3, 4);
    for (const kelmora::Part setup : kelmora::SetupControls) {
        for (HWND window : form.Control(setup).Windows()) {
            if (window) {
                EXPECT_FALSE(IsWindowEnabled(window)) << kelmora::FormControl(setup).name;
            }
        }
    }
    const std::vector<const TMaskEdit*> cells = Cells(form);
    auto children = [&] {
        int count = 0;
        for (HWND child = GetWindow(form.Handle(), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT))
            ++count;
        return count;
    };
    const int before = children();
    HWND create = Find(form, "Button1");
    for (int k = 0; k < 150; ++k)
        SendMessageW(create, BM_CLICK, 0, 0);
    Pump(form);
    EXPECT_EQ(Cells(form), cells);
    EXPECT_EQ(children(), before);
}

class GridEdges : public ::testing::TestWithParam<kelmora::testing::GridSizeCase> { };

TEST_P(GridEdges, CellsButtonAndReportInPlace)
{
    const kelmora::testing::GridSizeCase& c = GetParam();
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, c.R, c.C);

    const std::vector<std::string> names = CellNames(form);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(c.R * c.C + c.R + c.C));
    for (int i = 1; i <= c.R; ++i) {
        ExpectAt(form, "Matrix0" + std::to_string(i), {c.supplyX, 21 * i});
        for (int j = 1; j <= c.C; ++j)
            ExpectAt(form, "Matrix" + std::to_string(i) + std::to_string(j), {25 * j, 21 * i});
    }
    for (int j = 1; j <= c.C; ++j)
        ExpectAt(form, "Matrix" + std::to_string(j) + "0", {25 * j, c.demandY});
    ExpectAt(form, "Button2", {c.button.x, c.button.y});
    const RECT memo = ControlBounds(form, "Memo1");
    EXPECT_EQ(memo.left, c.memo.x);
    EXPECT_EQ(memo.top, c.memo.y);
    EXPECT_EQ(memo.right - memo.left, 185);
    EXPECT_EQ(memo.bottom - memo.top, 177);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridEdges, ::testing::ValuesIn(kelmora::testing::GridSizeCases),
    kelmora::testing::CaseName());

// Tab runs from "Ввод" through the report area, down each cost column in
// turn, then down the supplies, then along the demands, and back to "Ввод";
// Shift+Tab runs the same way back.
struct TabCase {
    const char* name;
    int R;
    int C;
    std::vector<std::string> cells;
};

class TabOrder : public ::testing::TestWithParam<TabCase> { };

TEST_P(TabOrder, FollowsCreationOrder)
{
    const TabCase& c = GetParam();
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, c.R, c.C);
    std::vector<std::string> expected = {"Button2", "Memo1"};
    expected.insert(expected.end(), c.cells.begin(), c.cells.end());
    expected.push_back("Button2");

    SetFocus(Find(form, "Button2"));
    std::vector<std::string> visited = {FocusName(form)};
    for (std::size_t k = 1; k < expected.size(); ++k) {
        PressKey(form, VK_TAB);
        visited.push_back(FocusName(form));
    }
    EXPECT_EQ(visited, expected);
}

std::vector<std::string> Names(int R, int C)
{
    std::vector<std::string> names;
    for (const kelmora::CellId& cell : kelmora::GridCells(R, C))
        names.push_back(kelmora::CellName(cell));
    return names;
}

INSTANTIATE_TEST_SUITE_P(Sizes, TabOrder,
    ::testing::Values(TabCase{"R3C2", 3, 2,
                          {"Matrix11", "Matrix21", "Matrix31", "Matrix12", "Matrix22", "Matrix32",
                              "Matrix01", "Matrix02", "Matrix03", "Matrix10", "Matrix20"}},
        TabCase{"R2C2", 2, 2,
            {"Matrix11", "Matrix21", "Matrix12", "Matrix22", "Matrix01", "Matrix02", "Matrix10",
                "Matrix20"}},
        TabCase{"R3C7", 3, 7, Names(3, 7)}, TabCase{"R10C10", 10, 10, Names(10, 10)}),
    kelmora::testing::CaseName());

TEST(Grid, ShiftTabGoesBack)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 2, 2);
    SetFocus(Find(form, "Matrix12"));
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    PressKey(form, VK_TAB);
    const std::string back = FocusName(form);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(back, "Matrix21");
}

// The caret stays where the typing was when a character is dropped; the
// digit typed there overwrites the place.
TEST(Grid, DroppedCharacterLeavesCaretInPlace)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 2, 2);
    HWND cell = Find(form, "Matrix11");
    TypeInto(form, cell, L"13");
    SendMessageW(cell, EM_SETSEL, 1, 1);
    TypeChars(form, L"x2");
    EXPECT_EQ(CellText(cell), L"12");
}

// Reached by Tab, a cell's content is selected, so typing replaces it.
TEST(Grid, TabSelectsContent)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 2, 2);
    TypeInto(form, "Matrix21", "123");
    SetFocus(Find(form, "Matrix11"));
    PressKey(form, VK_TAB);
    ASSERT_EQ(FocusName(form), "Matrix21");
    TypeChars(form, L"5");
    EXPECT_EQ(CellText(Find(form, "Matrix21")), L"5");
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

// Three digits stay in view in a 25-pixel cell, whatever face the system
// gives for the form's font: the first digit is drawn at the text's left
// edge and the last ends inside the cell, while the caret stands after it
// and once the focus has left. The run also checks this in a Wine prefix
// without the form's bitmap font, where a wider face stands in.
class ThreeDigits : public ::testing::TestWithParam<const wchar_t*> { };

TEST_P(ThreeDigits, StayInView)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 2, 2);
    HWND cell = Find(form, "Matrix11");
    TypeInto(form, cell, GetParam());
    ExpectAllInView(cell, GetParam(), "typing");
    PressKey(form, VK_TAB);
    ASSERT_NE(GetFocus(), cell);
    ExpectAllInView(cell, GetParam(), "focus left");
}

INSTANTIATE_TEST_SUITE_P(Cells, ThreeDigits, ::testing::ValuesIn(ThreeDigitCases),
    [](const auto& row) { return Narrow(row.param); });

bool HasBar(const TForm1& form, int bar)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(form.Handle(), bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &info);
    return !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

// A window smaller than its controls scrolls its client area; Tab to a cell
// out of view brings it into view.
TEST(Grid, SmallWindowScrolls)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 10, 10);
    EXPECT_FALSE(HasBar(form, SB_HORZ));
    EXPECT_FALSE(HasBar(form, SB_VERT));

    SetWindowPos(form.Handle(), nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    Pump(form);
    EXPECT_TRUE(HasBar(form, SB_HORZ));
    EXPECT_TRUE(HasBar(form, SB_VERT));
    SCROLLINFO vertical{};
    vertical.cbSize = sizeof vertical;
    vertical.fMask = SIF_ALL;
    GetScrollInfo(form.Handle(), SB_VERT, &vertical);
    EXPECT_GE(vertical.nMax + 1, 272 + 25) << "the range reaches the input button";
    SCROLLINFO horizontal = vertical;
    GetScrollInfo(form.Handle(), SB_HORZ, &horizontal);
    EXPECT_GE(horizontal.nMax + 1, 325 + 185) << "the range reaches the report's right edge";

    // Places on the scrolled area stay the model's while the view moves.
    SetFocus(Find(form, "Matrix11"));
    for (int k = 0; k < 119; ++k)
        PressKey(form, VK_TAB);
    ASSERT_EQ(FocusName(form), "Matrix100");
    EXPECT_GT(Offset(form).x, 0);
    EXPECT_GT(Offset(form).y, 0);
    ExpectAt(form, "Matrix100", {250, 241});
    RECT client{};
    GetClientRect(form.Handle(), &client);
    RECT cell{};
    GetWindowRect(Find(form, "Matrix100"), &cell);
    MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&cell), 2);
    EXPECT_GE(cell.left, client.left);
    EXPECT_GE(cell.top, client.top);
    EXPECT_LE(cell.right, client.right);
    EXPECT_LE(cell.bottom, client.bottom);

    // Back to the first cell: the view returns to the top left.
    PressKey(form, VK_TAB);  // Button2
    PressKey(form, VK_TAB);  // Memo1
    PressKey(form, VK_TAB);  // Matrix11
    ASSERT_EQ(FocusName(form), "Matrix11");
    ExpectAt(form, "Matrix11", {25, 21});
    GetWindowRect(Find(form, "Matrix11"), &cell);
    MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&cell), 2);
    EXPECT_GE(cell.left, 0);
    EXPECT_GE(cell.top, 0);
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
