// Where the report's lines break into rows, with every character one pixel
// wide, and what wrapping costs: the measure is asked about a long line in
// proportion to its length, and an append about the new report alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form/report_model.h"
#include "form/report_rows.h"
#include "tests/form/fixed_measure.h"
#include "tests/support/case_name.h"

using kelmora::report::ReportModel;
using kelmora::report::WindowsPolicy;
using kelmora::testing::FixedMeasure;

namespace {

std::vector<std::size_t> RowStarts(const ReportModel& model)
{
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < model.RowCount(); ++row)
        rows.push_back(model.RowStart(row));
    return rows;
}

struct RowsCase {
    const char* name;
    std::u16string text;
    int width;
    std::vector<std::size_t> rows;
};

class ReportRows : public ::testing::TestWithParam<RowsCase> { };

TEST_P(ReportRows, StartWhereTheRuleBreaks)
{
    const RowsCase& c = GetParam();
    ReportModel model(WindowsPolicy, FixedMeasure(1));
    model.SetArea(c.width, 100);
    model.SetText(c.text);
    EXPECT_EQ(RowStarts(model), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Text, ReportRows,
    ::testing::Values(RowsCase{"Empty", u"", 10, {0}}, RowsCase{"Fits", u"ab cd", 5, {0}},
        RowsCase{"BreaksAfterTheBlank", u"ab cd ef", 6, {0, 6}},
        RowsCase{"TheBlankAfterAWordNeedsRoomToo", u"ab cd ef", 5, {0, 3}},
        RowsCase{"ALastBlankThatDoesNotFitWrapsTheWord", u"ab cd ", 5, {0, 3}},
        RowsCase{"WordThatDoesNotFitGoesDown", u"ab cd ef", 4, {0, 3, 6}},
        RowsCase{"BlanksAfterACutWordStayWithIt", u"abc    d", 2, {0, 2, 7}},
        RowsCase{"OnlyBlanksStayOnOneRow", u"      ", 3, {0}},
        RowsCase{"WordWiderThanTheAreaIsCut", u"abcdefgh", 3, {0, 3, 6}},
        RowsCase{"LongWordAfterAShortOne", u"ab cdefgh", 4, {0, 3, 7}},
        RowsCase{"LeadingBlanksThenALongWord", u"   abcdef", 4, {0, 3, 7}},
        RowsCase{"OneCharacterEvenWhenNoneFits", u"abc", 0, {0, 1, 2}},
        RowsCase{"LinesStartRows", u"ab\r\ncd", 10, {0, 4}},
        RowsCase{"EmptyLinesAreRows", u"ab\r\n\r\ncd", 10, {0, 4, 6}},
        RowsCase{"LineEndAtTheEnd", u"ab\r\n", 10, {0, 4}},
        RowsCase{"ALoneLineFeedIsNoLineEnd", u"ab\ncd", 10, {0}},
        RowsCase{"EachLineWrapsOnItsOwn", u"ab cd\r\nef gh", 3, {0, 3, 7, 10}},
        RowsCase{
            "ALongWordPastTheFirstPieceIsCutAtTheWidth", std::u16string(300, u'9'), 200, {0, 200}}),
    kelmora::testing::CaseName());

// One line of 10k to 80k characters: the measure reads a bounded multiple
// of the line, where measuring the rest of the line for every row read
// about its square over the width.
TEST(ReportRowsCost, ALongLineCostsItsLength)
{
    for (const std::size_t length : {10000u, 20000u, 40000u, 80000u}) {
        std::u16string line;
        while (line.size() < length)
            line += u"12345 ";
        const auto asked = std::make_shared<std::size_t>(0);
        ReportModel model(WindowsPolicy, FixedMeasure(1, asked));
        model.SetArea(100, 100);
        model.SetText(line);
        EXPECT_EQ(model.RowCount(), (line.size() + 95) / 96) << length;
        EXPECT_LE(*asked, 4 * line.size()) << length;
    }
}

// Appending measures the report only, however long the text before it.
TEST(ReportRowsCost, AnAppendMeasuresOnlyTheReport)
{
    const auto asked = std::make_shared<std::size_t>(0);
    ReportModel model(WindowsPolicy, FixedMeasure(1, asked));
    model.SetArea(5, 100);
    model.Append(std::u16string(5000, u'x'));
    *asked = 0;
    model.Append(u"ab cd ef");
    const std::size_t from = 5002;
    EXPECT_EQ(model.RowCount(), 1000u + 2u);
    EXPECT_EQ(model.RowStart(1000), from);
    EXPECT_EQ(model.RowStart(1001), from + 3);
    EXPECT_LE(*asked, 2 * 8u);
}

}  // namespace
