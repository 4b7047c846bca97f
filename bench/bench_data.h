#pragma once
// The problems the benchmarks press: balanced (total supply equals total
// demand, so the walk runs its full R + C - 1 steps) with ties along the way,
// so that both branches of a step and the basic zeros after a tie are taken.

#include "tests/support/state_builder.h"

namespace kelmora::bench {

using testing::Problem;
using testing::Values;

// Supplies 120 80 100 60 140 100 90 110 50 150 against demands
// 120 80 50 150 100 100 100 100 100 100: both total 1000 and the running sums
// meet at 120, 200, 500, 600 and 800, so the walk ties five times before the
// end. Costs spread over 1..999.
inline Problem Balanced10()
{
    Problem p{{}, {120, 80, 100, 60, 140, 100, 90, 110, 50, 150},
        {120, 80, 50, 150, 100, 100, 100, 100, 100, 100}};
    for (int i = 1; i <= p.R(); ++i) {
        Values& row = p.cost.emplace_back();
        for (int j = 1; j <= p.C(); ++j)
            row.push_back((i * 37 + j * 91) % 999 + 1);
    }
    return p;
}

// 30 70 against 30 70: the first row and column close together.
inline Problem Balanced2() { return {{{4, 6}, {5, 3}}, {30, 70}, {30, 70}}; }

// Every cost, supply and demand 999: every step is a tie and every number in
// the report has the most digits a cell allows.
inline Problem All999()
{
    return {std::vector<Values>(10, Values(10, 999)), Values(10, 999), Values(10, 999)};
}

}  // namespace kelmora::bench
