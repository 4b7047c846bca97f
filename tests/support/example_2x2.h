#pragma once
// The 2 by 2 example the tests, the tools and the README use: costs 1 2 / 3 4,
// supplies 30 20, demands 25 25, and the report one press of it appends.

#include <array>
#include <string>
#include <string_view>

#include "tests/support/state_builder.h"

namespace kelmora::testing {

struct ExampleCell {
    const char* name;
    const char* text;
};

// The example's cells with their texts, costs row by row, then the supplies
// and the demands.
inline constexpr std::array<ExampleCell, 8> ExampleCells{{
    {"Matrix11", "1"},
    {"Matrix12", "2"},
    {"Matrix21", "3"},
    {"Matrix22", "4"},
    {"Matrix01", "30"},
    {"Matrix02", "20"},
    {"Matrix10", "25"},
    {"Matrix20", "25"},
}};

inline Problem ExampleProblem() { return {{{1, 2}, {3, 4}}, {30, 20}, {25, 25}}; }

// Eight lines: the heading, the data echoed, a blank, the plan, the price.
inline constexpr std::string_view ExampleReport
    = "Начальные данные\n1 2 30\n3 4 20\n25 25 \n\n25 5 \n0 20 \nРезультат: 115";

// The report the example gives after n presses.
inline std::string ExampleReports(int n)
{
    std::string text;
    for (int k = 0; k < n; ++k)
        text += (k ? "\n" : "") + std::string(ExampleReport);
    return text;
}

// The example's report with another cost in row 1, column 1: the plan is
// 25 5 / 0 20 whatever that cost, so the total is 25 times it plus 90.
inline std::string ExampleReportWithFirstCost(int cost)
{
    return "Начальные данные\n" + std::to_string(cost) + " 2 30\n3 4 20\n25 25 \n\n25 5 \n0 20 \n"
        + "Результат: " + std::to_string(25 * cost + 90);
}

}  // namespace kelmora::testing
