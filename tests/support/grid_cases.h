#pragma once
// Grid sizes and where "Создать" puts things for them, in pixels of the
// client area, run by both front ends' grid tests: the supply column's x,
// the demand row's y, and the top left corners of "Ввод" and the report.

#include <array>
#include <string_view>

namespace kelmora::testing {

struct GridXY {
    int x;
    int y;
};

struct GridSizeCase {
    std::string_view name;
    int R;
    int C;
    int supplyX;
    int demandY;
    GridXY button;
    GridXY memo;
};

inline constexpr std::array<GridSizeCase, 4> GridSizeCases{{
    {"R2C2", 2, 2, 85, 73, {25, 104}, {125, 21}},
    {"R3C7", 3, 7, 210, 94, {150, 125}, {250, 21}},
    {"R10C10", 10, 10, 285, 241, {225, 272}, {325, 21}},
    {"R10C2", 10, 2, 85, 241, {25, 272}, {125, 21}},
}};

}  // namespace kelmora::testing
