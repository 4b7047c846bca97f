// What the report area answers outside tools and screen readers through the
// edit messages: as the system's multi-line edit answers them, at the edges
// too (negative, past the end, inside a line end), and positions far out of
// view clamped to what the answer can carry. And a drag held past an edge,
// which keeps scrolling on a timer.

#include "tests/win32/report_area.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

using kelmora::testing::report_area::AppendReport;
using kelmora::testing::report_area::Ctrl;
using kelmora::testing::report_area::ReportArea;

namespace {

// "ab  cd ef" (0 to 9), its line end (9, 10), "gh ij" (11 to 16).
constexpr char TwoLines[] = "ab  cd ef\ngh ij";

struct MessageCase {
    const char* name;
    std::pair<int, int> selection;  // set first with EM_SETSEL
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT answer;
};

class ReportMessages : public ReportArea, public ::testing::WithParamInterface<MessageCase> { };

TEST_P(ReportMessages, AnswerAsTheSystemsEdit)
{
    const MessageCase& c = GetParam();
    AppendReport(memo_, TwoLines);
    SendMessageW(memo_, EM_SETSEL, static_cast<WPARAM>(c.selection.first), c.selection.second);
    EXPECT_EQ(SendMessageW(memo_, c.message, c.wParam, c.lParam), c.answer);
}

constexpr auto Minus(int n) { return static_cast<WPARAM>(static_cast<LPARAM>(-n)); }

INSTANTIATE_TEST_SUITE_P(LineLength, ReportMessages,
    ::testing::Values(MessageCase{"AtTheStart", {0, 0}, EM_LINELENGTH, 0, 0, 9},
        MessageCase{"InsideTheFirstLine", {0, 0}, EM_LINELENGTH, 4, 0, 9},
        MessageCase{"AtTheLineEnd", {0, 0}, EM_LINELENGTH, 9, 0, 9},
        MessageCase{"InsideTheLineEnd", {0, 0}, EM_LINELENGTH, 10, 0, 9},
        MessageCase{"SecondLine", {0, 0}, EM_LINELENGTH, 11, 0, 5},
        MessageCase{"AtTheEnd", {0, 0}, EM_LINELENGTH, 16, 0, 5},
        MessageCase{"PastTheEndIsTheLastLine", {0, 0}, EM_LINELENGTH, 100, 0, 5},
        MessageCase{"NegativeIsTheFirstLine", {0, 0}, EM_LINELENGTH, Minus(5), 0, 9},
        MessageCase{"MinusOneCountsWhatTheSelectionLeavesOfItsLines", {2, 13}, EM_LINELENGTH,
            Minus(1), 0, 5}),
    kelmora::testing::CaseName());

INSTANTIATE_TEST_SUITE_P(SetSelection, ReportMessages,
    ::testing::Values(MessageCase{"Plain", {4, 6}, EM_GETSEL, 0, 0, MAKELONG(4, 6)},
        MessageCase{"BackwardReadsInOrder", {13, 4}, EM_GETSEL, 0, 0, MAKELONG(4, 13)},
        MessageCase{"MinusOneToTheEnd", {3, -1}, EM_GETSEL, 0, 0, MAKELONG(3, 16)},
        MessageCase{"PastTheEnd", {5, 100}, EM_GETSEL, 0, 0, MAKELONG(5, 16)},
        MessageCase{"InsideTheLineEndGoesBeforeIt", {10, 13}, EM_GETSEL, 0, 0, MAKELONG(9, 13)},
        MessageCase{"EndInsideTheLineEnd", {2, 10}, EM_GETSEL, 0, 0, MAKELONG(2, 9)}),
    kelmora::testing::CaseName());

// The row's text, through a buffer whose first word is its size: without a
// NUL when the buffer is only just large enough, as the system's edit.
struct GetLineCase {
    const char* name;
    int caret;
    WPARAM row;
    WORD size;
    LRESULT copied;
    const wchar_t* text;
};

class ReportGetLine : public ReportArea, public ::testing::WithParamInterface<GetLineCase> { };

TEST_P(ReportGetLine, CopiesTheRow)
{
    const GetLineCase& c = GetParam();
    AppendReport(memo_, TwoLines);
    SendMessageW(memo_, EM_SETSEL, static_cast<WPARAM>(c.caret), c.caret);
    std::vector<wchar_t> buffer(64, L'#');
    *reinterpret_cast<WORD*>(buffer.data()) = c.size;
    EXPECT_EQ(
        SendMessageW(memo_, EM_GETLINE, c.row, reinterpret_cast<LPARAM>(buffer.data())), c.copied);
    EXPECT_EQ(std::wstring(buffer.data(), static_cast<std::size_t>(c.copied)), c.text);
    if (c.copied == 0) {
        EXPECT_EQ(buffer[0], static_cast<wchar_t>(c.size)) << "the buffer was written to";
    } else if (c.copied < c.size) {
        EXPECT_EQ(buffer[static_cast<std::size_t>(c.copied)], L'\0');
    } else {
        EXPECT_EQ(buffer[static_cast<std::size_t>(c.copied)], L'#');
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReportGetLine,
    ::testing::Values(GetLineCase{"First", 0, 0, 60, 9, L"ab  cd ef"},
        GetLineCase{"Second", 0, 1, 60, 5, L"gh ij"},
        GetLineCase{"PastTheLastRow", 0, 2, 60, 0, L""},
        GetLineCase{"BufferTooSmall", 0, 0, 4, 4, L"ab  "},
        GetLineCase{"BufferJustTheRow", 0, 1, 5, 5, L"gh ij"},
        GetLineCase{"NegativeIsTheCaretsRow", 13, Minus(1), 60, 5, L"gh ij"}),
    kelmora::testing::CaseName());

// The character nearest a point of the client area, with its row; -1
// outside it.
TEST_F(ReportArea, CharFromPosAnswersCharacterAndRow)
{
    AppendReport(memo_, TwoLines);
    RECT client{};
    GetClientRect(memo_, &client);
    const int middle = RowHeight() / 2;
    const auto at
        = [this](int x, int y) { return SendMessageW(memo_, EM_CHARFROMPOS, 0, MAKELPARAM(x, y)); };
    EXPECT_EQ(at(1, RowY(0) + middle), MAKELONG(0, 0));
    EXPECT_EQ(at(1, RowY(1) + middle), MAKELONG(11, 1));
    EXPECT_EQ(at(1 + TextWidth(L"ab  c") + 1, RowY(0) + middle), MAKELONG(5, 0));
    EXPECT_EQ(at(client.right - 2, RowY(0) + middle), MAKELONG(9, 0));
    EXPECT_EQ(at(1, client.bottom - 2), MAKELONG(11, 1)) << "below the text: the last row";
    EXPECT_EQ(at(client.right + 5, RowY(0) + middle), -1);
    EXPECT_EQ(at(1, client.bottom + 5), -1);
}

// A character far above the view is above it: the place, in pixels,
// clamped to what the answer's 16 bits carry.
TEST_F(ReportArea, PosFromCharFarAboveTheViewIsAbove)
{
    std::string lines = "0";
    for (int k = 1; k < 3500; ++k)
        lines += "\n" + std::to_string(k);
    AppendReport(memo_, lines);
    ASSERT_GT(FirstVisibleRow(), 3000);
    const auto place = static_cast<DWORD>(SendMessageW(memo_, EM_POSFROMCHAR, 0, 0));
    const long long expected = 1LL - static_cast<long long>(FirstVisibleRow()) * RowHeight();
    EXPECT_EQ(static_cast<short>(HIWORD(place)), std::max(-32768LL, expected));
    EXPECT_EQ(static_cast<short>(LOWORD(place)), 1);
}

// Held still below the area with the button down, the mouse keeps the text
// scrolling and the selection growing: each tick of the area's timer a row.
TEST_F(ReportArea, DragHeldPastTheEdgeKeepsScrolling)
{
    std::string lines = "0";
    for (int k = 1; k < 200; ++k)
        lines += "\n" + std::to_string(k);
    AppendReport(memo_, lines);
    Key(VK_HOME, Ctrl);
    ASSERT_EQ(FirstVisibleRow(), 0);
    RECT client{};
    GetClientRect(memo_, &client);
    SendMessageW(memo_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, RowY(0) + 2));
    SendMessageW(memo_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2, client.bottom + 350));
    const int afterMove = FirstVisibleRow();
    ASSERT_TRUE(KillTimer(memo_, kelmora::win32::DragScrollTimer)) << "no timer runs";
    constexpr int Ticks = 60;
    for (int k = 0; k < Ticks; ++k)
        SendMessageW(memo_, WM_TIMER, kelmora::win32::DragScrollTimer, 0);
    EXPECT_EQ(FirstVisibleRow(), afterMove + Ticks);
    SendMessageW(memo_, WM_LBUTTONUP, 0, MAKELPARAM(2, client.bottom + 350));
    const std::wstring copied = Copied();
    EXPECT_EQ(copied.substr(0, 5), L"0\r\n1\r");
    EXPECT_GT(std::count(copied.begin(), copied.end(), L'\n'), afterMove + Ticks);
}

}  // namespace
