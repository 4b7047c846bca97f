#pragma once
// Presses of "Ввод" that end in the error box instead of a report, run by
// both front ends' window tests on the 2 by 2 grid.
//   EmptyCellCases: the example typed in and pressed once, then `cell`
//   emptied: the press shows EmptyCellError and appends nothing; with
//   `refill` typed back the next press reports again.
//   DomainCases: `cells` typed in: the press shows `error` and appends
//   nothing; the example typed over them then reports.

#include <array>
#include <string_view>

#include "tests/support/cell_edit_cases.h"
#include "tests/support/example_2x2.h"

namespace kelmora::testing {

struct EmptyCellCase {
    std::string_view name;
    std::string_view cell;
    std::string_view refill;
};

inline constexpr std::array<EmptyCellCase, 4> EmptyCellCases{{
    {"FirstCost", "Matrix11", "1"},
    {"LastCost", "Matrix22", "4"},
    {"Supply", "Matrix02", "20"},
    {"LastDemand", "Matrix20", "25"},
}};

struct DomainCase {
    std::string_view name;
    std::array<ExampleCell, 8> cells;
    std::string_view error;
};

inline constexpr std::array<DomainCase, 2> DomainCases{{
    {"SurplusSupply",
        {{{"Matrix11", "1"}, {"Matrix12", "2"}, {"Matrix21", "3"}, {"Matrix22", "4"},
            {"Matrix01", "30"}, {"Matrix02", "30"}, {"Matrix10", "25"}, {"Matrix20", "25"}}},
        "Сумма запасов 60 больше суммы потребностей 50."},
    {"LastColumnWithoutDemand",
        {{{"Matrix11", "1"}, {"Matrix12", "2"}, {"Matrix21", "3"}, {"Matrix22", "4"},
            {"Matrix01", "10"}, {"Matrix02", "10"}, {"Matrix10", "20"}, {"Matrix20", "0"}}},
        "Запасы кончаются раньше последнего столбца: сумма запасов 20, сумма потребностей без "
        "последнего столбца 20."},
}};

}  // namespace kelmora::testing
