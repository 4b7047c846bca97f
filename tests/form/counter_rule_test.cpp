// The counters' rule: what their text keeps and the value it reads as.

#include <gtest/gtest.h>

#include "form/counter_rule.h"
#include "tests/support/case_name.h"
#include "tests/support/code_points.h"
#include "tests/support/counter_cases.h"
#include "tests/support/kept_text_case.h"

namespace kelmora {

namespace {

struct ValueCase {
    const char* text;
    int value;
    const char* left;  // shown once focus has left
};

TEST(CounterRuleTest, TextReadsAsClampedValueAndIsRewrittenOnlyWhenThatChangesIt)
{
    const ValueCase cases[] = {
        {"2", 2, "2"},
        {"7", 7, "7"},
        {"10", 10, "10"},
        {"25", 10, "10"},  // clamped down
        {"1", 2, "2"},  // clamped up
        {"0", 2, "2"},
        {"", 2, ""},  // not a number reads the least value, which clamping keeps
        {"   ", 2, "   "},
        {"x", 2, "x"},
        {"-", 2, "-"},
        {"-3", 2, "2"},  // a signed number is a number, below the range
        {"+5", 5, "+5"},
        {"05", 5, "05"},
        {"-10", 2, "2"},
        {" 4", 4, " 4"},  // leading blanks skipped
        {"4 ", 2, "4 "},  // anything after the digits is not a number
        {"1 0", 2, "1 0"},
        {"999999999", 10, "10"},
        {"2147483647", 10, "10"},
        {"2147483648", 2, "2147483648"},  // beyond 32 bits is not a number
        {"-2147483648", 2, "2"},
        {"-2147483649", 2, "-2147483649"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(CounterValue(c.text), c.value) << "'" << c.text << "'";
        EXPECT_EQ(CounterTextOnLeaving(c.text), c.left) << "'" << c.text << "'";
    }
}

TEST(CounterRuleTest, KeepsASignAndUpToNineDigits)
{
    const KeepCase cases[] = {
        {U"12", 2, {"12", 2}},
        {U"-3", 2, {"-3", 2}},
        {U"+5", 1, {"+5", 1}},
        {U"1-2", 3, {"12", 2}},  // a sign after a digit is dropped
        {U"--3", 3, {"-3", 2}},  // only one sign
        {U"a1b2", 4, {"12", 2}},
        {U"a1b2", 2, {"12", 1}},
        {U" 7", 2, {"7", 1}},
        {U"\u0663\u0664", 2, {"", 0}},  // other scripts' digits
        {U"１２", 2, {"", 0}},  // full-width digits
        {U"1234567890", 10, {"123456789", 9}},
        {U"-1234567890", 11, {"-123456789", 10}},
        {U"", 0, {"", 0}},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(KeepCounterText(cases[k].typed, cases[k].cursor), cases[k].kept) << "case " << k;
}

// What a counter keeps of the typed text, as the window tests type it.
std::string Kept(std::string_view typed)
{
    const std::u32string points = testing::CodePoints(typed);
    return KeepCounterText(points, static_cast<int>(points.size())).text;
}

class CounterTable : public ::testing::TestWithParam<testing::CounterCase> { };

TEST_P(CounterTable, ReadsAndShowsAsTheTableSays)
{
    const testing::CounterCase& c = GetParam();
    EXPECT_EQ(CounterValue(Kept(c.typed)), c.value);
    EXPECT_EQ(CounterTextOnLeaving(Kept(c.typed)), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Shared, CounterTable, ::testing::ValuesIn(testing::CounterCases), testing::CaseName());

class CounterStepTable : public ::testing::TestWithParam<testing::CounterStepCase> { };

TEST_P(CounterStepTable, StepsFromTheTextAsItStands)
{
    const testing::CounterStepCase& c = GetParam();
    EXPECT_EQ(CounterStep(Kept(c.typed), c.by), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Shared, CounterStepTable, ::testing::ValuesIn(testing::CounterStepCases), testing::CaseName());

TEST(CounterRuleTest, StepsBeyondThirtyTwoBitsAndByMoreThanOne)
{
    EXPECT_EQ(CounterStep("2147483647", 1), 10);
    EXPECT_EQ(CounterStep("-2147483648", -1), 2);
    EXPECT_EQ(CounterStep("2147483648", 1), 3);  // not a number: read as 2
    EXPECT_EQ(CounterStep("3", 10), 10);  // Page Up
    EXPECT_EQ(CounterStep("9", -10), 2);
    EXPECT_EQ(CounterStep(" 4", 1), 5);
    // The counters start at the bottom of their range: a step down from
    // the start stays there.
    EXPECT_EQ(CounterStep(std::to_string(CounterStart), -1), CounterStart);
}

}  // namespace
}  // namespace kelmora
