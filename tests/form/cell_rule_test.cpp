// The text an input cell's number is read from.

#include <gtest/gtest.h>

#include "form/cell_rule.h"

namespace kelmora {

namespace {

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
