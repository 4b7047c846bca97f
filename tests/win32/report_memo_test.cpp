// The report area's appending, on the program's own report view: long lines
// wrap at blanks, again at a new width or font, and the caret moves by words
// as on Linux.

#include "tests/win32/report_area.h"

#include <string>
#include <vector>

using kelmora::testing::report_area::AppendReport;
using kelmora::testing::report_area::Ctrl;
using kelmora::testing::report_area::ReportArea;

namespace {

// Each row: one report line wider than the area, appended once.
struct WrapCase {
    const char* name;
    std::string line;
};

class ReportWrap : public ReportArea, public ::testing::WithParamInterface<WrapCase> { };

// Every row the area shows is a piece of the text in order that fits its
// width; a wrapped row ends where a word ends (after its blanks), unless one
// word is wider than the area, which is then cut.
TEST_P(ReportWrap, AtBlanksAndKeepsTheText)
{
    const std::string& line = GetParam().line;
    AppendReport(memo_, line);
    EXPECT_EQ(ReportText(), line);
    const std::wstring text = Shown();
    const int rows = static_cast<int>(SendMessageW(memo_, EM_GETLINECOUNT, 0, 0));
    ASSERT_GT(rows, 1) << "the line did not wrap";
    const bool oneWord = line.find(' ') == std::string::npos;
    RECT client{};
    GetClientRect(memo_, &client);
    for (int row = 0; row < rows; ++row) {
        const auto from = static_cast<std::size_t>(
            SendMessageW(memo_, EM_LINEINDEX, static_cast<WPARAM>(row), 0));
        const std::size_t to = row + 1 < rows ? static_cast<std::size_t>(SendMessageW(
                                   memo_, EM_LINEINDEX, static_cast<WPARAM>(row + 1), 0))
                                              : text.size();
        std::wstring shown = text.substr(from, to - from);
        while (!shown.empty() && shown.back() == L' ')
            shown.pop_back();
        EXPECT_LE(TextWidth(shown), client.right) << "row " << row << " is wider than the area";
    }
    for (int row = 1; row < rows; ++row) {
        const auto start = static_cast<std::size_t>(
            SendMessageW(memo_, EM_LINEINDEX, static_cast<WPARAM>(row), 0));
        ASSERT_GT(start, 0u);
        ASSERT_LT(start, text.size());
        if (!oneWord) {
            EXPECT_TRUE(text[start - 1] == L' ' && text[start] != L' ')
                << "row " << row << " starts inside a word, at " << start;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ReportWrap,
    ::testing::Values(WrapCase{"Words",
                          "Стоимость 120 80 100 60 140 100 90 110 50 150 120 80 "
                          "50 150 100 100 100 100 100 100 999 999 999 1 2 3"},
        WrapCase{"DoubleBlanks", "Запас  120  80  100  60  140  100  90  110  50  150  999  999"},
        WrapCase{"OneLongWord", std::string(120, '9')}),
    [](const auto& row) { return std::string(row.param.name); });

// The starts of every row, read through the edit messages.
std::vector<int> RowStarts(HWND memo)
{
    std::vector<int> starts;
    const auto rows = static_cast<int>(SendMessageW(memo, EM_GETLINECOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
        starts.push_back(
            static_cast<int>(SendMessageW(memo, EM_LINEINDEX, static_cast<WPARAM>(row), 0)));
    return starts;
}

// A narrower area or a larger font (the window at another density) wraps
// the text again, every row within the new width; back as it was, the rows
// are as before.
TEST_F(ReportArea, WrapsAgainAtANewWidthOrFont)
{
    for (int k = 0; k < 5; ++k)
        AppendReport(memo_, "Стоимость 120 80 100 60 140 100 90 110 50 150 120 80 50 150 100");
    const std::vector<int> before = RowStarts(memo_);
    const auto expectFit = [this](const char* what) {
        RECT client{};
        GetClientRect(memo_, &client);
        const std::wstring text = Shown();
        const std::vector<int> starts = RowStarts(memo_);
        for (std::size_t row = 0; row < starts.size(); ++row) {
            const auto from = static_cast<std::size_t>(starts[row]);
            const std::size_t to
                = row + 1 < starts.size() ? static_cast<std::size_t>(starts[row + 1]) : text.size();
            std::wstring shown = text.substr(from, to - from);
            while (!shown.empty() && (shown.back() == L'\n' || shown.back() == L'\r'))
                shown.pop_back();
            EXPECT_LE(TextWidth(shown), client.right) << what << ", row " << row;
        }
    };
    SetWindowPos(memo_, nullptr, 0, 0, 120, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_GT(RowStarts(memo_).size(), before.size()) << "narrower, no more rows";
    expectFit("narrower");
    SetWindowPos(memo_, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RowStarts(memo_), before);

    HFONT normal = reinterpret_cast<HFONT>(SendMessageW(memo_, WM_GETFONT, 0, 0));
    HFONT large = CreateFontW(-22, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    ASSERT_NE(large, nullptr);
    SendMessageW(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(large), TRUE);
    EXPECT_GT(RowStarts(memo_).size(), before.size()) << "larger font, no more rows";
    expectFit("larger font");
    SendMessageW(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(normal), TRUE);
    EXPECT_EQ(RowStarts(memo_), before);
    DeleteObject(large);
}

// WM_SETTEXT puts in a whole new text, as for an edit: its rows made
// afresh, the caret at the start and the start in view.
TEST_F(ReportArea, SetTextReplacesEverything)
{
    for (int k = 0; k < 30; ++k)
        AppendReport(memo_, "Отчёт " + std::to_string(k));
    ASSERT_GT(FirstVisibleRow(), 0);
    ASSERT_TRUE(SetWindowTextW(memo_, L"ab\r\ncd"));
    EXPECT_EQ(Shown(), L"ab\r\ncd");
    EXPECT_EQ(RowStarts(memo_), (std::vector<int>{0, 4}));
    EXPECT_EQ(Selection(), std::make_pair(0, 0));
    EXPECT_EQ(FirstVisibleRow(), 0);
    ASSERT_TRUE(SetWindowTextW(memo_, L""));
    EXPECT_EQ(Shown(), L"");
    EXPECT_EQ(RowStarts(memo_), (std::vector<int>{0}));
    AppendReport(memo_, "новый");
    EXPECT_EQ(ReportText(), "новый") << "an empty area takes a report without a line end before it";
}

// Ctrl+Right goes to the next word's start, Ctrl+Left to the start of the
// word before the caret, blanks skipped, as the Linux window does.
struct WordMove {
    const char* name;
    int from;
    WPARAM key;
    int to;
};

class ReportWordMove : public ReportArea, public ::testing::WithParamInterface<WordMove> { };

TEST_P(ReportWordMove, ByWords)
{
    // 0 2 4 6 8 10: "ab  cd ef": a b _ _ c d _ e f
    AppendReport(memo_, "ab  cd ef");
    const WordMove& c = GetParam();
    SendMessageW(memo_, EM_SETSEL, static_cast<WPARAM>(c.from), c.from);
    Key(c.key, Ctrl);
    EXPECT_EQ(Caret(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Keys, ReportWordMove,
    ::testing::Values(WordMove{"RightFromStart", 0, VK_RIGHT, 4},
        WordMove{"RightFromInsideAWord", 1, VK_RIGHT, 4},
        WordMove{"RightFromABlank", 2, VK_RIGHT, 4},
        WordMove{"RightFromTheBlankBeforeAWord", 3, VK_RIGHT, 4},
        WordMove{"RightToTheLastWord", 4, VK_RIGHT, 7}, WordMove{"LeftFromTheEnd", 9, VK_LEFT, 7},
        WordMove{"LeftFromAWordStart", 7, VK_LEFT, 4}, WordMove{"LeftOverBlanks", 4, VK_LEFT, 0},
        WordMove{"LeftFromInsideAWord", 5, VK_LEFT, 4}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
