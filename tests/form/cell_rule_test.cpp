// The input cells' rule: what a cell keeps and the text its number is read
// from.

#include <gtest/gtest.h>

#include "form/cell_rule.h"
#include "tests/support/kept_text_case.h"

namespace kelmora {

namespace {

TEST(CellRuleTest, KeepsAtMostThreeAsciiDigits)
{
    const KeepCase cases[] = {
        {U"42", 2, {"42", 2}},
        {U"999", 3, {"999", 3}},
        {U"1234", 4, {"123", 3}},  // a paste of four digits keeps three
        {U"1 2", 3, {"12", 2}},
        {U"-5", 2, {"5", 1}},
        {U"+5", 0, {"5", 0}},
        {U"4a2", 2, {"42", 1}},
        {U"12e3", 4, {"123", 3}},
        {U"\u0663", 1, {"", 0}},  // Arabic-Indic three
        {U"٣4", 2, {"4", 1}},
        {U"\t7\n", 3, {"7", 1}},
        {U"", 0, {"", 0}},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(KeepCellText(cases[k].typed, cases[k].cursor), cases[k].kept) << "case " << k;
}

TEST(CellRuleTest, ValueTextDropsTrailingBlanksOnly)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"   ", ""},
        {"12 ", "12"},
        {" 12", " 12"},
        {"1 2", "1 2"},
        {"1  ", "1"},
        {"999", "999"},
    };
    for (const auto& [shown, value] : cases)
        EXPECT_EQ(CellValueText(shown), value) << "'" << shown << "'";
}

}  // namespace
}  // namespace kelmora
