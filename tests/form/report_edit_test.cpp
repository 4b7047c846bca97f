// What the report area answers the edit's questions about its rows, the
// caret and the selection, on the Windows rules ("\r\n" line ends), with
// every character 10 pixels wide: the rows, not the lines, are counted, a
// negative number asks about the caret, and what does not fit an edit's
// 16-bit halves is cut or clamped as the edit does it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "form/report_edit.h"
#include "tests/form/fixed_measure.h"
#include "tests/support/case_name.h"

using kelmora::report::ReportModel;
using kelmora::report::WindowsPolicy;

namespace {

namespace report = kelmora::report;

// At 4 columns: rows "ab " (0), "cd " (3), "ef" (6) of the first line, its
// "\r\n" at 8, then "gh" (10) to the end at 12.
constexpr char16_t Wrapping[] = u"ab cd ef\ngh";

// An answer that may be none, as the edit's -1.
long long OrNone(std::optional<std::size_t> answer)
{
    return answer ? static_cast<long long>(*answer) : -1;
}

struct Question {
    const char* name;
    long long anchor;
    long long caret;
    std::function<long long(const ReportModel&)> ask;
    long long answer;
};

class ReportEditQuestions : public ::testing::TestWithParam<Question> { };

TEST_P(ReportEditQuestions, AnswerAsTheEditDoes)
{
    const Question& q = GetParam();
    ReportModel model = kelmora::testing::ModelOf(WindowsPolicy, Wrapping, 4);
    model.Select(q.anchor, q.caret);
    EXPECT_EQ(q.ask(model), q.answer);
}

auto RowStart(long long row)
{
    return [row](const ReportModel& m) { return OrNone(report::RowStartAsked(m, row)); };
}
auto RowOf(long long at)
{
    return [at](const ReportModel& m) { return static_cast<long long>(report::RowOfAsked(m, at)); };
}
auto RowLength(long long at)
{
    return [at](const ReportModel& m) {
        return static_cast<long long>(report::RowLengthAsked(m, at));
    };
}
auto RowText(long long row)
{
    return [row](const ReportModel& m) {
        const std::optional<std::u16string_view> text = report::RowTextAsked(m, row);
        // The first character stands for the row, its length for its end.
        return text ? static_cast<long long>(text->size() * 1000 + text->front()) : -1;
    };
}
auto CharPlace(std::size_t at)
{
    return [at](const ReportModel& m) {
        const std::optional<report::Point> place = report::CharPlaceAsked(m, at);
        return place ? static_cast<long long>(place->x * 1000 + place->y) : -1;
    };
}

INSTANTIATE_TEST_SUITE_P(Rows, ReportEditQuestions,
    ::testing::Values(Question{"RowStartOfTheCaretsRow", 4, 4, RowStart(-1), 3},
        Question{"RowStartOfTheFirstRow", 4, 4, RowStart(0), 0},
        Question{"RowStartOfAWrappedLinesLastRow", 0, 0, RowStart(2), 6},
        Question{"RowStartAfterTheLineEnd", 0, 0, RowStart(3), 10},
        Question{"NoRowStartPastTheLastRow", 0, 0, RowStart(4), -1},
        Question{"RowOfTheCaret", 7, 7, RowOf(-1), 2},
        Question{"RowOfAPositionAtAWrapIsTheRowAfter", 0, 0, RowOf(3), 1},
        Question{"RowOfTheLineEndIsItsLinesLastRow", 0, 0, RowOf(8), 2},
        Question{"RowOfAPositionPastTheTextIsTheLastRow", 0, 0, RowOf(99), 3},
        Question{"RowLengthAtAWrapEndsThere", 0, 0, RowLength(1), 3},
        Question{"RowLengthLeavesTheLineEndOut", 0, 0, RowLength(7), 2},
        Question{"RowLengthOfTheLastRow", 0, 0, RowLength(11), 2},
        Question{"RowLengthOfANegativeOtherThanMinusOneIsTheFirstRows", 7, 7, RowLength(-2), 3},
        Question{"RowLengthPastTheTextIsTheLastRows", 0, 0, RowLength(99), 2},
        Question{"RowLengthWithoutASelectionIsTheCaretsRows", 4, 4, RowLength(-1), 3},
        // "ab c|d ef\r\ng|h": "c" before it on its first row, "h" after it
        // on its last.
        Question{"RowLengthLeftBesideTheSelection", 4, 11, RowLength(-1), 2},
        // From a wrap, the selection starts its row: nothing before it.
        Question{"RowLengthBesideASelectionFromAWrap", 3, 11, RowLength(-1), 1},
        Question{"RowLengthBesideASelectionOnOneRow", 4, 5, RowLength(-1), 2},
        Question{"RowTextOfTheCaretsRow", 7, 7, RowText(-1), 2 * 1000 + u'e'},
        Question{"RowTextOfAWrappedRowKeepsItsBlank", 0, 0, RowText(0), 3 * 1000 + u'a'},
        Question{"RowTextLeavesTheLineEndOut", 0, 0, RowText(2), 2 * 1000 + u'e'},
        Question{"NoRowTextPastTheLastRow", 0, 0, RowText(4), -1},
        Question{"CharPlaceOnAWrappedRow", 0, 0, CharPlace(4), 10 * 1000 + 10},
        Question{"CharPlaceOfTheLastCharacter", 0, 0, CharPlace(11), 10 * 1000 + 30},
        Question{"NoCharPlaceAtTheTextsEnd", 0, 0, CharPlace(12), -1}),
    kelmora::testing::CaseName());

struct Selecting {
    const char* name;
    long long caret;  // before
    long long from;
    long long to;
    std::size_t anchor;  // after
    std::size_t caretAfter;
};

class ReportEditSelect : public ::testing::TestWithParam<Selecting> { };

TEST_P(ReportEditSelect, SetsTheSelectionAsTheEditDoes)
{
    const Selecting& c = GetParam();
    ReportModel model = kelmora::testing::ModelOf(WindowsPolicy, Wrapping, 4);
    model.Select(c.caret, c.caret);
    report::SelectAsked(model, c.from, c.to);
    EXPECT_EQ(model.Anchor(), c.anchor);
    EXPECT_EQ(model.Caret(), c.caretAfter);
}

INSTANTIATE_TEST_SUITE_P(Select, ReportEditSelect,
    ::testing::Values(Selecting{"FromTo", 0, 2, 5, 2, 5},
        Selecting{"BackwardsKeepsItsWay", 0, 5, 2, 5, 2},
        Selecting{"ToMinusOneIsTheTextsEnd", 0, 3, -1, 3, 12},
        Selecting{"FromMinusOneTakesTheSelectionAway", 7, -1, 11, 7, 7},
        Selecting{"PastTheTextStopsAtItsEnd", 0, 4, 99, 4, 12},
        Selecting{"NeverBetweenTheLineEndsTwoCharacters", 0, 9, 2, 8, 2}),
    kelmora::testing::CaseName());

TEST(ReportEditPacking, TheSelectionFitsSixteenBitsOrIsMinusOne)
{
    EXPECT_EQ(report::PackedSelection({1, 2}), 0x00020001);
    // The edit's answer is a signed number: a high half of 0xFFFF makes it
    // negative.
    EXPECT_EQ(report::PackedSelection({0x10, 0xFFFF}), static_cast<std::int32_t>(0xFFFF0010u));
    EXPECT_EQ(report::PackedSelection({0, 0x10000}), -1);
    EXPECT_EQ(report::PackedSelection({0x10000, 0x10000}), -1);
}

TEST(ReportEditPacking, APairIsCutToItsLowHalves)
{
    EXPECT_EQ(report::PackedPair(5, 3), 0x00030005u);
    EXPECT_EQ(report::PackedPair(0x12345, 0x10002), 0x00022345u);
}

TEST(ReportEditPacking, APlaceIsClampedIntoSignedHalves)
{
    EXPECT_EQ(report::PackedPlace({1.5, 2}), 0x00020001u);
    EXPECT_EQ(report::PackedPlace({-1, 0}), 0x0000FFFFu);
    EXPECT_EQ(report::PackedPlace({-40000, 70000}), 0x7FFF8000u);
}

}  // namespace
