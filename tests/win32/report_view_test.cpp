// What the report area gives a user beyond its text: selection by words,
// pages and the mouse and what it copies, the system's edit menu, where it
// scrolls, and that no edit message changes it. What the Qt area does alike
// (typing, the caret keys, copying, following the end) is in the window's
// report scenarios.

#include "tests/win32/report_area.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "win32/gdi_object.h"

using kelmora::testing::report_area::AppendReport;
using kelmora::testing::report_area::ClipboardText;
using kelmora::testing::report_area::Ctrl;
using kelmora::testing::report_area::None;
using kelmora::testing::report_area::Pump;
using kelmora::testing::report_area::ReportArea;
using kelmora::testing::report_area::SetClipboardText;
using kelmora::testing::report_area::Shift;

namespace {

// Two lines: "ab  cd ef" (0 to 9), its line end (9, 10), "gh ij" (11 to 16).
constexpr char TwoLines[] = "ab  cd ef\ngh ij";

struct Press {
    WPARAM key;
    unsigned modifiers;
};

struct KeyCase {
    const char* name;
    int from;  // the caret before the keys
    std::vector<Press> keys;
    std::pair<int, int> selection;
    const wchar_t* copied;
};

class ReportKeys : public ReportArea, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(ReportKeys, SelectAndCopy)
{
    const KeyCase& c = GetParam();
    AppendReport(memo_, TwoLines);
    SendMessageW(memo_, EM_SETSEL, static_cast<WPARAM>(c.from), c.from);
    for (const Press& press : c.keys)
        Key(press.key, press.modifiers);
    EXPECT_EQ(Selection(), c.selection);
    EXPECT_EQ(Copied(), c.copied);
}

INSTANTIATE_TEST_SUITE_P(Keys, ReportKeys,
    ::testing::Values(
        KeyCase{"ShiftRightTwice", 0, {{VK_RIGHT, Shift}, {VK_RIGHT, Shift}}, {0, 2}, L"ab"},
        KeyCase{
            "CtrlShiftRightTakesAWordAndItsBlanks", 0, {{VK_RIGHT, Ctrl | Shift}}, {0, 4}, L"ab  "},
        KeyCase{"CtrlShiftLeft", 9, {{VK_LEFT, Ctrl | Shift}}, {7, 9}, L"ef"},
        KeyCase{"CtrlRightAtALineEndGoesToTheNextLine", 9, {{VK_RIGHT, Ctrl}}, {11, 11}, L""},
        KeyCase{"CtrlLeftAtALineStartGoesToThePreviousEnd", 11, {{VK_LEFT, Ctrl}}, {9, 9}, L""}),
    kelmora::testing::CaseName());

// The caret stands where the selection ends, on its row, as the keys and
// EM_SETSEL put it.
TEST_F(ReportArea, CaretStandsAtTheSelectionsEnd)
{
    AppendReport(memo_, TwoLines);
    for (const int at : {0, 4, 9, 11, 14}) {
        SendMessageW(memo_, EM_SETSEL, static_cast<WPARAM>(at), at);
        const auto place
            = static_cast<DWORD>(SendMessageW(memo_, EM_POSFROMCHAR, static_cast<WPARAM>(at), 0));
        POINT caret{};
        ASSERT_TRUE(GetCaretPos(&caret));
        EXPECT_EQ(caret.x, static_cast<short>(LOWORD(place))) << "at " << at;
        EXPECT_EQ(caret.y, static_cast<short>(HIWORD(place))) << "at " << at;
    }
    SendMessageW(memo_, EM_SETSEL, 0, 0);
    Key(VK_END);
    POINT caret{};
    ASSERT_TRUE(GetCaretPos(&caret));
    const auto end = static_cast<DWORD>(SendMessageW(memo_, EM_POSFROMCHAR, 9, 0));
    EXPECT_EQ(caret.x, static_cast<short>(LOWORD(end))) << "End on the first row";
    EXPECT_EQ(caret.y, static_cast<short>(HIWORD(end)));
}

// Page keys move the caret and the view a page of rows.
TEST_F(ReportArea, PageDownAndUpSelectAPageOfRows)
{
    std::string lines = "0";
    for (int k = 1; k < 40; ++k)
        lines += "\n" + std::to_string(k);
    AppendReport(memo_, lines);
    SendMessageW(memo_, EM_SETSEL, 0, 0);
    Key(VK_HOME, Ctrl);
    ASSERT_EQ(FirstVisibleRow(), 0);
    const int page = VisibleRows();
    Key(VK_NEXT, Shift);
    EXPECT_EQ(SendMessageW(memo_, EM_LINEFROMCHAR, static_cast<WPARAM>(Caret()), 0), page);
    EXPECT_EQ(FirstVisibleRow(), page);
    EXPECT_EQ(Selection().first, 0);
    Key(VK_PRIOR, None);
    EXPECT_EQ(Selection(), std::make_pair(0, 0));
    EXPECT_EQ(FirstVisibleRow(), 0);
}

// The mouse: press, drag, Shift with a press, double-click on a word. The
// points are a row's left edge, its right end, inside a word, or a pixel in
// from either side of the "c" of "cd" (4 to 5), whose nearer edge the caret
// takes.
enum class Where { RowStart, RowEnd, InsideCd, InsideGh, LeftOfC, RightOfC };

struct MouseStep {
    UINT message;
    int row;
    Where where;
    WPARAM keys;
};

struct MouseCase {
    const char* name;
    std::vector<MouseStep> steps;
    std::pair<int, int> selection;
    const wchar_t* copied;
};

void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }

class ReportMouse : public ReportArea, public ::testing::WithParamInterface<MouseCase> { };

TEST_P(ReportMouse, SelectsAndCopies)
{
    AppendReport(memo_, TwoLines);
    SendMessageW(memo_, EM_SETSEL, 0, 0);
    for (const MouseStep& step : GetParam().steps) {
        int x = 1;
        if (step.where == Where::RowEnd)
            x = 190;
        else if (step.where == Where::InsideCd)
            x = 1 + TextWidth(L"ab  c");
        else if (step.where == Where::InsideGh)
            x = 1 + TextWidth(L"g") / 2;
        else if (step.where == Where::LeftOfC)
            x = 1 + TextWidth(L"ab  ") + 1;
        else if (step.where == Where::RightOfC)
            x = 1 + TextWidth(L"ab  c") - 1;
        const int y = RowY(step.row) + RowHeight() / 2;
        SendMessageW(memo_, step.message, step.keys, MAKELPARAM(x, y));
    }
    Pump();
    EXPECT_EQ(Selection(), GetParam().selection);
    EXPECT_EQ(Copied(), GetParam().copied);
}

constexpr WPARAM Left = MK_LBUTTON;

INSTANTIATE_TEST_SUITE_P(Mouse, ReportMouse,
    ::testing::Values(
        MouseCase{"ClickPlacesTheCaret",
            {{WM_LBUTTONDOWN, 1, Where::RowStart, Left}, {WM_LBUTTONUP, 1, Where::RowStart, 0}},
            {11, 11}, L""},
        MouseCase{"ClickOnACharactersLeftHalfPutsTheCaretBeforeIt",
            {{WM_LBUTTONDOWN, 0, Where::LeftOfC, Left}, {WM_LBUTTONUP, 0, Where::LeftOfC, 0}},
            {4, 4}, L""},
        MouseCase{"ClickOnACharactersRightHalfPutsTheCaretAfterIt",
            {{WM_LBUTTONDOWN, 0, Where::RightOfC, Left}, {WM_LBUTTONUP, 0, Where::RightOfC, 0}},
            {5, 5}, L""},
        MouseCase{"DragEndsWhereTheMouseIs",
            {{WM_LBUTTONDOWN, 0, Where::RowStart, Left}, {WM_MOUSEMOVE, 1, Where::RowEnd, Left},
                {WM_MOUSEMOVE, 0, Where::RightOfC, Left}, {WM_LBUTTONUP, 0, Where::RightOfC, 0}},
            {0, 5}, L"ab  c"},
        MouseCase{"DragBackEndsWhereTheMouseIs",
            {{WM_LBUTTONDOWN, 1, Where::RowStart, Left}, {WM_MOUSEMOVE, 0, Where::LeftOfC, Left},
                {WM_LBUTTONUP, 0, Where::LeftOfC, 0}},
            {4, 11}, L"cd ef\r\n"},
        MouseCase{"DragAcrossRows",
            {{WM_LBUTTONDOWN, 0, Where::RowStart, Left}, {WM_MOUSEMOVE, 1, Where::RowStart, Left},
                {WM_MOUSEMOVE, 1, Where::RowEnd, Left}, {WM_LBUTTONUP, 1, Where::RowEnd, 0}},
            {0, 16}, L"ab  cd ef\r\ngh ij"},
        MouseCase{"MovingAfterTheButtonIsUpSelectsNothingMore",
            {{WM_LBUTTONDOWN, 0, Where::RowStart, Left}, {WM_LBUTTONUP, 0, Where::RowStart, 0},
                {WM_MOUSEMOVE, 1, Where::RowEnd, 0}},
            {0, 0}, L""},
        MouseCase{"ShiftClickExtendsFromTheCaret",
            {{WM_LBUTTONDOWN, 0, Where::RowEnd, Left}, {WM_LBUTTONUP, 0, Where::RowEnd, 0},
                {WM_LBUTTONDOWN, 1, Where::RowEnd, Left | MK_SHIFT},
                {WM_LBUTTONUP, 1, Where::RowEnd, MK_SHIFT}},
            {9, 16}, L"\r\ngh ij"},
        MouseCase{"DoubleClickSelectsTheWordAndItsBlank",
            {{WM_LBUTTONDOWN, 0, Where::InsideCd, Left}, {WM_LBUTTONUP, 0, Where::InsideCd, 0},
                {WM_LBUTTONDBLCLK, 0, Where::InsideCd, Left},
                {WM_LBUTTONUP, 0, Where::InsideCd, 0}},
            {4, 7}, L"cd "},
        MouseCase{"DoubleClickOnALinesFirstWord",
            {{WM_LBUTTONDOWN, 1, Where::InsideGh, Left}, {WM_LBUTTONUP, 1, Where::InsideGh, 0},
                {WM_LBUTTONDBLCLK, 1, Where::InsideGh, Left},
                {WM_LBUTTONUP, 1, Where::InsideGh, 0}},
            {11, 14}, L"gh "}),
    kelmora::testing::CaseName());

// Nothing the edit messages a tool sends to paste, cut, clear or undo
// changes the text or the clipboard. (What a user types, pastes, cuts or
// deletes is the window's report scenarios.)
struct EditMessage {
    const char* name;
    UINT message;
};

class ReportReadOnly : public ReportArea, public ::testing::WithParamInterface<EditMessage> { };

TEST_P(ReportReadOnly, KeepsTheText)
{
    AppendReport(memo_, TwoLines);
    SetClipboardText(top_, L"pasted");
    SendMessageW(memo_, EM_SETSEL, 2, 7);
    SendMessageW(memo_, GetParam().message, 0, 0);
    EXPECT_EQ(ReportText(), TwoLines);
    EXPECT_EQ(ClipboardText(top_), L"pasted") << "the clipboard was changed";
}

INSTANTIATE_TEST_SUITE_P(Attempts, ReportReadOnly,
    ::testing::Values(EditMessage{"PasteMessage", WM_PASTE}, EditMessage{"CutMessage", WM_CUT},
        EditMessage{"ClearMessage", WM_CLEAR}, EditMessage{"UndoMessage", WM_UNDO}),
    kelmora::testing::CaseName());

// A report appended while the user has a selection goes at the end; the
// caret follows it there, in view, as in an edit that scrolls itself.
TEST_F(ReportArea, AppendWithASelectionGoesAtTheEndAndShowsIt)
{
    for (int k = 0; k < 20; ++k)
        AppendReport(memo_, "Отчёт " + std::to_string(k) + "\n1 2 3");
    SendMessageW(memo_, EM_SETSEL, 2, 9);
    Key(VK_HOME, Ctrl | Shift);
    ASSERT_EQ(FirstVisibleRow(), 0);
    AppendReport(memo_, "последний");
    const int end = static_cast<int>(Shown().size());
    EXPECT_EQ(Selection(), std::make_pair(end, end));
    EXPECT_EQ(FirstVisibleRow(), Rows() - VisibleRows());
    const std::string tail = "\n1 2 3\nпоследний";
    const std::string text = ReportText();
    ASSERT_GT(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Where the first row in view is after appending and then turning the wheel
// (notches of WHEEL_DELTA, positive away from the user: back to the start).
struct WheelCase {
    const char* name;
    int lines;  // appended, one row each
    std::vector<int> turns;
    int notchesBack;  // where the first row in view ends, in notches back from the end
};

class ReportWheel : public ReportArea, public ::testing::WithParamInterface<WheelCase> { };

TEST_P(ReportWheel, ScrollsByTheSystemsRows)
{
    const WheelCase& c = GetParam();
    for (int k = 0; k < c.lines; ++k)
        AppendReport(memo_, std::to_string(k));
    UINT perNotch = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0);
    const int last = std::max(0, Rows() - VisibleRows());
    EXPECT_EQ(FirstVisibleRow(), last) << "not at the end after the appends";
    for (const int turn : c.turns)
        SendMessageW(memo_, WM_MOUSEWHEEL, MAKEWPARAM(0, turn), MAKELPARAM(50, 50));
    EXPECT_EQ(
        FirstVisibleRow(), std::clamp(last - c.notchesBack * static_cast<int>(perNotch), 0, last));
}

INSTANTIATE_TEST_SUITE_P(Turns, ReportWheel,
    ::testing::Values(WheelCase{"NoTurn", 40, {}, 0}, WheelCase{"OneNotchBack", 40, {120}, 1},
        WheelCase{"TwoHalfNotches", 40, {60, 60}, 1}, WheelCase{"HalfANotch", 40, {60}, 0},
        WheelCase{"BackAndForth", 40, {120, 120, -120}, 1},
        WheelCase{"PastTheEndStays", 40, {-120}, 0},
        WheelCase{"PastTheStartStops", 40, {120 * 20}, 20},
        WheelCase{"ShortTextDoesNotScroll", 2, {120, -120}, 0}),
    kelmora::testing::CaseName());

// What the area draws, taken through WM_PRINTCLIENT into a bitmap of 32-bit
// pixels, top row first.
class Drawing {
public:
    Drawing(int width, int height)
        : width_(width)
        , height_(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<const DWORD*>(bits);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Drawing()
    {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    static std::unique_ptr<Drawing> Of(HWND view)
    {
        RECT client{};
        GetClientRect(view, &client);
        auto drawing = std::make_unique<Drawing>(client.right, client.bottom);
        SendMessageW(view, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawing->dc_), PRF_CLIENT);
        GdiFlush();
        return drawing;
    }
    // The text alone in the font, at the left edge, in the window's colours.
    static std::unique_ptr<Drawing> OfText(const std::wstring& text, HFONT font, int height)
    {
        auto drawing = std::make_unique<Drawing>(400, height);
        const RECT all{0, 0, 400, height};
        FillRect(drawing->dc_, &all, GetSysColorBrush(COLOR_WINDOW));
        {
            const kelmora::win32::SelectedObject selected(drawing->dc_, font);
            SetTextColor(drawing->dc_, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(drawing->dc_, GetSysColor(COLOR_WINDOW));
            TextOutW(drawing->dc_, 0, 0, text.c_str(), static_cast<int>(text.size()));
        }
        GdiFlush();
        return drawing;
    }

    COLORREF At(int x, int y) const
    {
        const DWORD pixel = bits_[y * width_ + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // How wide the ink is between rows top and bottom: from the leftmost to
    // the rightmost pixel not in the window's colour, 0 for none.
    int InkWidth(int top, int bottom) const
    {
        const COLORREF paper = GetSysColor(COLOR_WINDOW);
        int left = width_;
        int right = -1;
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) != paper) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right < 0 ? 0 : right - left + 1;
    }
    int Count(COLORREF colour) const
    {
        int count = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                count += At(x, y) == colour ? 1 : 0;
        return count;
    }

private:
    int width_;
    int height_;
    HBITMAP bitmap_ = nullptr;
    const DWORD* bits_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// Line k of the drawing tests: 1 to 7 eights, so that neighbouring rows
// differ in width.
std::wstring Eights(int k) { return std::wstring(static_cast<std::size_t>(k % 7 + 1), L'8'); }

// Each row in view shows its own line: right after the appends (the end in
// view) and after the wheel turned back to the start.
TEST_F(ReportArea, DrawsTheRowsInView)
{
    for (int k = 0; k < 40; ++k)
        AppendReport(memo_, kelmora::win32::Narrow(Eights(k)));
    auto font = reinterpret_cast<HFONT>(SendMessageW(memo_, WM_GETFONT, 0, 0));
    const int height = RowHeight();
    for (const bool atStart : {false, true}) {
        if (atStart)
            SendMessageW(memo_, WM_MOUSEWHEEL, MAKEWPARAM(0, 120 * 40), 0);
        const int first = FirstVisibleRow();
        EXPECT_EQ(first, atStart ? 0 : 40 - VisibleRows());
        const auto drawn = Drawing::Of(memo_);
        for (int row = 0; row < VisibleRows(); ++row) {
            const auto expected = Drawing::OfText(Eights(first + row), font, height);
            EXPECT_EQ(
                drawn->InkWidth(row * height, (row + 1) * height), expected->InkWidth(0, height))
                << "row " << row << " in view, line " << first + row;
        }
    }
}

// A report's line that wraps, at every width from a narrow area to the
// window's: the rows wrap at a different word at each, so that some row
// ends at the text's very edge. Each row in view shows whole, its ink as
// wide as its text's drawn alone, and the margin on the right, as wide as
// the one on the left, stays paper: no row runs on under the edge.
TEST_F(ReportArea, WrappedRowsEndInsideTheMargin)
{
    std::string numbers;
    for (int k = 1; k <= 60; ++k)
        numbers += (k > 1 ? " " : "") + std::to_string(k * 37 % 1000);
    AppendReport(memo_, "Начальные данные\n" + numbers + "\n1 2 30");
    const HFONT font = Font();
    const int height = RowHeight();
    const COLORREF paper = GetSysColor(COLOR_WINDOW);
    const auto rowText = [this](int row) {
        std::wstring text(1000, L'\0');
        *reinterpret_cast<WORD*>(text.data()) = static_cast<WORD>(text.size());
        text.resize(static_cast<std::size_t>(SendMessageW(
            memo_, EM_GETLINE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()))));
        return text;
    };
    for (int width = 140; width <= 200; ++width) {
        SetWindowPos(memo_, nullptr, 0, 0, width, 150, SWP_NOMOVE | SWP_NOZORDER);
        ASSERT_GT(Rows(), 4) << "the line does not wrap at " << width << " pixels";
        RECT client{};
        GetClientRect(memo_, &client);
        // The text starts a margin in from the left.
        const int margin = static_cast<short>(
            LOWORD(static_cast<DWORD>(SendMessageW(memo_, EM_POSFROMCHAR, 0, 0))));
        ASSERT_GT(margin, 0);
        const auto drawn = Drawing::Of(memo_);
        int inkInMargin = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = client.right - margin; x < client.right; ++x)
                inkInMargin += drawn->At(x, y) != paper ? 1 : 0;
        EXPECT_EQ(inkInMargin, 0) << "ink in the right margin at " << width << " pixels";
        const int first = FirstVisibleRow();
        for (int row = first; row < std::min(Rows(), first + VisibleRows()); ++row) {
            const std::wstring text = rowText(row);
            EXPECT_EQ(drawn->InkWidth(RowY(row), RowY(row) + height),
                Drawing::OfText(text, font, height)->InkWidth(0, height))
                << "row " << row << " at " << width << " pixels: " << kelmora::win32::Narrow(text);
        }
    }
}

// White paper (the window's colours); the selection shows in the highlight
// colours while the area has the focus, and not when it has not.
TEST_F(ReportArea, DrawsTheSelectionWhenFocused)
{
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    RECT client{};
    GetClientRect(memo_, &client);
    EXPECT_EQ(Drawing::Of(memo_)->Count(GetSysColor(COLOR_WINDOW)), client.right * client.bottom)
        << "an empty area is not all paper";
    AppendReport(memo_, TwoLines);
    SendMessageW(memo_, EM_SETSEL, 0, -1);
    EXPECT_GT(Drawing::Of(memo_)->Count(highlight), 0);
    SetFocus(top_);
    EXPECT_EQ(Drawing::Of(memo_)->Count(highlight), 0);
    EXPECT_GT(Drawing::Of(memo_)->InkWidth(0, client.bottom), 0);
    SetFocus(memo_);
    EXPECT_GT(Drawing::Of(memo_)->Count(highlight), 0);
}

// The frame's two outer rings of pixels, as on the screen, from the top
// left round to the bottom left.
std::vector<COLORREF> FrameOnScreen(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();
    RECT r{};
    GetWindowRect(window, &r);
    const kelmora::win32::WindowDc screen(nullptr);
    std::vector<COLORREF> ring;
    for (int inset = 0; inset < 2; ++inset) {
        for (int x = r.left + inset; x < r.right - inset; ++x) {
            ring.push_back(GetPixel(screen.get(), x, r.top + inset));
            ring.push_back(GetPixel(screen.get(), x, r.bottom - 1 - inset));
        }
        for (int y = r.top + inset; y < r.bottom - inset; ++y) {
            ring.push_back(GetPixel(screen.get(), r.left + inset, y));
            ring.push_back(GetPixel(screen.get(), r.right - 1 - inset, y));
        }
    }
    return ring;
}

// Framed as the system's read-only edit beside it is, in the visual style
// the cells have, not with the classic sunken edge.
TEST_F(ReportArea, FramedAsTheSystemsEdit)
{
    SetWindowPos(top_, HWND_TOP, 0, 0, 460, 300, SWP_SHOWWINDOW);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
        WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, 220, 10, 200, 150, top_, nullptr,
        nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    const std::vector<COLORREF> expected = FrameOnScreen(edit);
    ASSERT_NE(expected.front(), CLR_INVALID) << "the screen cannot be read";
    EXPECT_EQ(FrameOnScreen(memo_), expected);
}

// The context menu as it shows: the system's edit menu, read while it is
// open (a timer fires in the menu's own loop), then an item chosen by its
// mnemonic or the menu closed.
struct ShownItem {
    UINT id;
    bool enabled;
};

struct MenuRun {
    UINT choose = 0;  // the id to choose, 0 to close the menu
    bool shown = false;
    std::vector<ShownItem> items;
};

MenuRun* run = nullptr;

void CALLBACK ReadMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // The timer may fire before the menu opens (the menu key opens it when
    // let go); it fires again.
    HWND window = FindWindowW(L"#32768", nullptr);
    auto* menu
        = window ? reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)) : nullptr;
    if (!menu || !run || run->shown)
        return;
    KillTimer(nullptr, timer);
    run->shown = true;
    for (int k = 0; k < GetMenuItemCount(menu); ++k)
        run->items.push_back({GetMenuItemID(menu, k),
            (GetMenuState(menu, static_cast<UINT>(k), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))
                == 0});
    wchar_t text[128] = {};
    GetMenuStringW(menu, run->choose, text, 128, MF_BYCOMMAND);
    const wchar_t* mnemonic = run->choose ? std::wcschr(text, L'&') : nullptr;
    if (mnemonic && mnemonic[1])
        PostMessageW(window, WM_CHAR, static_cast<WPARAM>(mnemonic[1]), 1);
    else
        EndMenu();
}

enum class Opening { RightClick, ShiftF10, MenuKey };

struct MenuCase {
    const char* name;
    bool text;
    std::pair<int, int> selection;
    Opening opening;
    UINT choose;
    bool copyEnabled;
    bool selectAllEnabled;
    std::pair<int, int> after;  // the selection after the menu
    const wchar_t* clipboard;
};

class ReportMenu : public ReportArea, public ::testing::WithParamInterface<MenuCase> { };

TEST_P(ReportMenu, EnablesCopyAndSelectAllOnly)
{
    const MenuCase& c = GetParam();
    if (c.text)
        AppendReport(memo_, TwoLines);
    SendMessageW(memo_, EM_SETSEL, static_cast<WPARAM>(c.selection.first), c.selection.second);
    SetClipboardText(top_, L"before");
    MenuRun seen;
    seen.choose = c.choose;
    run = &seen;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, &ReadMenu);
    ASSERT_NE(timer, 0u);
    switch (c.opening) {
    case Opening::RightClick:
        PostMessageW(memo_, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 5));
        PostMessageW(memo_, WM_RBUTTONUP, 0, MAKELPARAM(20, 5));
        Pump();
        break;
    case Opening::ShiftF10:
        Key(VK_F10, Shift, WM_SYSKEYDOWN);
        break;
    case Opening::MenuKey:
        Key(VK_APPS);
        break;
    }
    Pump();
    KillTimer(nullptr, timer);
    run = nullptr;
    ASSERT_TRUE(seen.shown) << "no menu came up";
    int copy = 0;
    int selectAll = 0;
    for (const ShownItem& item : seen.items) {
        if (item.id == WM_COPY) {
            ++copy;
            EXPECT_EQ(item.enabled, c.copyEnabled) << "Copy";
        } else if (item.id == EM_SETSEL) {
            ++selectAll;
            EXPECT_EQ(item.enabled, c.selectAllEnabled) << "Select all";
        } else {
            EXPECT_FALSE(item.enabled) << "item " << item.id << " is enabled";
        }
    }
    EXPECT_EQ(copy, 1);
    EXPECT_EQ(selectAll, 1);
    EXPECT_EQ(Selection(), c.after);
    EXPECT_EQ(ClipboardText(top_), c.clipboard);
}

INSTANTIATE_TEST_SUITE_P(Menu, ReportMenu,
    ::testing::Values(
        MenuCase{"Empty", false, {0, 0}, Opening::RightClick, 0, false, false, {0, 0}, L"before"},
        MenuCase{"TextWithoutSelection", true, {3, 3}, Opening::RightClick, 0, false, true, {3, 3},
            L"before"},
        MenuCase{"SelectAllChosen", true, {3, 3}, Opening::RightClick, EM_SETSEL, false, true,
            {0, 16}, L"before"},
        MenuCase{"CopyChosen", true, {4, 6}, Opening::ShiftF10, WM_COPY, true, true, {4, 6}, L"cd"},
        MenuCase{
            "FromTheMenuKey", true, {4, 6}, Opening::MenuKey, 0, true, true, {4, 6}, L"before"}),
    kelmora::testing::CaseName());

}  // namespace
