#pragma once
// The 2 by 2 example every front end is checked on: costs 1 2 / 3 4,
// supplies 30 20, demands 25 25, and the report a press of "Ввод" gives.

#include <array>
#include <string_view>
#include <utility>

namespace kelmora::testing {

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 8> Example2x2Cells{{
    {"Matrix11", "1"},
    {"Matrix12", "2"},
    {"Matrix21", "3"},
    {"Matrix22", "4"},
    {"Matrix01", "30"},
    {"Matrix02", "20"},
    {"Matrix10", "25"},
    {"Matrix20", "25"},
}};

// Lines joined by '\n', as the report area takes them.
inline constexpr std::string_view Example2x2Report
    = "Начальные данные\n1 2 30\n3 4 20\n25 25 \n\n25 5 \n0 20 \nРезультат: 115";

}  // namespace kelmora::testing
