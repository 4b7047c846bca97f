// The report area's appending on a multi-line edit of the report area's
// styles, linked with the program's manifest so that it is the same edit
// control (common controls 6): long lines wrap at blanks, the caret moves by
// words as on Linux, and select all and copy give back every report.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/report_memo.h"
#include "win32/wide_text.h"

using kelmora::win32::AppendReport;
using kelmora::win32::LiftTextLimit;
using kelmora::win32::Narrow;
using kelmora::win32::WithoutCr;

namespace {

// The report area's text with its line ends as the model writes them ('\n').
std::string ReportText(HWND memo)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(memo)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(memo, text.data(), static_cast<int>(text.size()))));
    return Narrow(WithoutCr(text));
}

// A top-level window holding one report area, 200 pixels wide.
class ReportArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        top_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
            nullptr, nullptr, nullptr, nullptr);
        memo_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 10,
            10, 200, 150, top_, nullptr, nullptr, nullptr);
        ASSERT_NE(memo_, nullptr);
        LiftTextLimit(memo_);
        SetFocus(memo_);
    }
    void TearDown() override { DestroyWindow(top_); }

    static void Pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // A key pressed with Ctrl held, through the message loop.
    void CtrlKey(WPARAM key)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        PostMessageW(memo_, WM_KEYDOWN, key, 1);
        Pump();
        PostMessageW(memo_, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        Pump();
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }

    int Caret() const
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(
            memo_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return static_cast<int>(end);
    }

    std::wstring Shown() const
    {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(memo_)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(memo_, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    HWND top_ = nullptr;
    HWND memo_ = nullptr;
};

// Each row: one report line wider than the area, appended once.
struct WrapCase {
    const char* name;
    std::string line;
};

class ReportWrap : public ReportArea, public ::testing::WithParamInterface<WrapCase> { };

// Every row the edit shows is a piece of the text in order; a wrapped row
// ends where a word ends (after its blanks), unless one word is wider than
// the area, which is then cut.
TEST_P(ReportWrap, AtBlanksAndKeepsTheText)
{
    const std::string& line = GetParam().line;
    AppendReport(memo_, line);
    EXPECT_EQ(ReportText(memo_), line);
    const std::wstring text = Shown();
    const int rows = static_cast<int>(SendMessageW(memo_, EM_GETLINECOUNT, 0, 0));
    ASSERT_GT(rows, 1) << "the line did not wrap";
    const bool oneWord = line.find(' ') == std::string::npos;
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
    CtrlKey(c.key);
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

// Many reports: every one kept in order, and Ctrl+A then Ctrl+C puts all of
// them on the clipboard.
TEST_F(ReportArea, SelectAllAndCopyGiveEveryReport)
{
    std::string expected;
    for (int k = 1; k <= 300; ++k) {
        const std::string report
            = "Отчёт " + std::to_string(k) + "\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
        AppendReport(memo_, report);
        expected += (k > 1 ? "\n" : "") + report;
    }
    Pump();
    ASSERT_EQ(ReportText(memo_), expected);
    CtrlKey('A');
    CtrlKey('C');
    ASSERT_TRUE(OpenClipboard(top_));
    std::wstring copied;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        copied = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(Narrow(WithoutCr(copied)), expected);
}

}  // namespace
