// The report area's rows: where each line of the text breaks at the area's
// width, with every character one pixel wide.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/case_name.h"
#include "win32/report_rows.h"

using kelmora::win32::FitText;
using kelmora::win32::WrapRows;

namespace {

// Stands in for a font: returns how many leading characters of the piece fit, so row starts follow
// from counting alone.
std::size_t OnePixelEach(std::wstring_view piece, int width)
{
    // A negative width is raised to 0 before the cast; converted as it is, it would become a huge
    // size and everything would fit.
    return std::min(piece.size(), static_cast<std::size_t>(std::max(width, 0)));
}

struct RowsCase {
    const char* name;
    std::wstring text;
    int width;
    // Offsets into the text where rows start, with "\r\n" counting as two characters: "ab\r\ncd"
    // gives 0 and 4.
    std::vector<std::size_t> rows;
};

class ReportRows : public ::testing::TestWithParam<RowsCase> { };

TEST_P(ReportRows, StartWhereTheRuleBreaks)
{
    const RowsCase& c = GetParam();
    std::vector<std::size_t> rows;
    WrapRows(c.text, 0, c.width, &OnePixelEach, rows);
    EXPECT_EQ(rows, c.rows);
}

// In "ab cd ef" at width 5, "ab cd" fills the row but its next blank needs a sixth pixel, so "cd"
// goes down to offset 3; "cd ef" ends the text and fits in exactly 5.
INSTANTIATE_TEST_SUITE_P(Text, ReportRows,
    ::testing::Values(RowsCase{"Empty", L"", 10, {0}}, RowsCase{"Fits", L"ab cd", 5, {0}},
        RowsCase{"BreaksAfterTheBlank", L"ab cd ef", 6, {0, 6}},
        RowsCase{"TheBlankAfterAWordNeedsRoomToo", L"ab cd ef", 5, {0, 3}},
        RowsCase{"ALastBlankThatDoesNotFitWrapsTheWord", L"ab cd ", 5, {0, 3}},
        RowsCase{"WordThatDoesNotFitGoesDown", L"ab cd ef", 4, {0, 3, 6}},
        RowsCase{"BlanksAfterACutWordStayWithIt", L"abc    d", 2, {0, 2, 7}},
        RowsCase{"OnlyBlanksStayOnOneRow", L"      ", 3, {0}},
        RowsCase{"WordWiderThanTheAreaIsCut", L"abcdefgh", 3, {0, 3, 6}},
        RowsCase{"LongWordAfterAShortOne", L"ab cdefgh", 4, {0, 3, 7}},
        RowsCase{"LeadingBlanksThenALongWord", L"   abcdef", 4, {0, 3, 7}},
        RowsCase{"OneCharacterEvenWhenNoneFits", L"abc", 0, {0, 1, 2}},
        RowsCase{"LinesStartRows", L"ab\r\ncd", 10, {0, 4}},
        RowsCase{"EmptyLinesAreRows", L"ab\r\n\r\ncd", 10, {0, 4, 6}},
        RowsCase{"LineEndAtTheEnd", L"ab\r\n", 10, {0, 4}},
        RowsCase{"EachLineWrapsOnItsOwn", L"ab cd\r\nef gh", 3, {0, 3, 7, 10}}),
    kelmora::testing::CaseName());

// Wrapping from a line's start looks at nothing before it: appending a
// report measures the report only, however long the text before it.
TEST(ReportRowsFrom, ALineStartMeasureOnlyWhatFollows)
{
    const std::wstring before(5000, L'x');
    const std::wstring text = before + L"\r\nab cd ef";
    const std::size_t from = before.size() + 2;
    // The entry already here must survive: WrapRows adds the new starts after it and does not wrap
    // the 5000 characters again.
    std::vector<std::size_t> rows{0};
    std::size_t measured = 0;
    const FitText fit = [&](std::wstring_view piece, int width) {
        // Comparing addresses works only while the pieces are views into text itself, not into a
        // copy.
        EXPECT_GE(piece.data(), text.data() + from) << "measured text before the line";
        measured += piece.size();
        return OnePixelEach(piece, width);
    };
    WrapRows(text, from, 5, fit, rows);
    EXPECT_EQ(rows, (std::vector<std::size_t>{0, from, from + 3}));
    // Eight characters follow from, so the pieces may total 16: room to measure a carried word
    // again, but not to measure the earlier line.
    EXPECT_LE(measured, 2 * (text.size() - from));
}

}  // namespace
