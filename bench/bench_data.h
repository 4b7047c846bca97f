#pragma once
// The problems the benchmarks press: balanced (total supply equals total
// demand, so the walk runs its full R + C - 1 steps) with ties along the way,
// so that both branches of a step and the basic zeros after a tie are taken.

#include <array>
#include <cstdint>

#include "problem_state.h"

namespace kelmora::bench {

struct BenchProblem {
    int R = 0;
    int C = 0;
    // Costs row by row, then the supplies and the demands; only the first
    // R, C (and R * C) entries are used.
    std::array<std::int32_t, MaxSize * MaxSize> cost{};
    std::array<std::int32_t, MaxSize> supply{};
    std::array<std::int32_t, MaxSize> demand{};

    std::int32_t Cost(int row, int col) const
    {
        return cost[static_cast<std::size_t>((row - 1) * C + (col - 1))];
    }
    std::int32_t Supply(int row) const { return supply[static_cast<std::size_t>(row - 1)]; }
    std::int32_t Demand(int col) const { return demand[static_cast<std::size_t>(col - 1)]; }
};

// Supplies 120 80 100 60 140 100 90 110 50 150 against demands
// 120 80 50 150 100 100 100 100 100 100: both total 1000 and the running sums
// meet at 120, 200, 500, 600 and 800, so the walk ties five times before the
// end. Costs spread over 1..999.
inline BenchProblem Balanced10()
{
    BenchProblem p;
    p.R = 10;
    p.C = 10;
    p.supply = {120, 80, 100, 60, 140, 100, 90, 110, 50, 150};
    p.demand = {120, 80, 50, 150, 100, 100, 100, 100, 100, 100};
    for (int i = 1; i <= p.R; ++i)
        for (int j = 1; j <= p.C; ++j)
            p.cost[static_cast<std::size_t>((i - 1) * p.C + (j - 1))] = (i * 37 + j * 91) % 999 + 1;
    return p;
}

// 30 70 against 30 70: the first row and column close together.
inline BenchProblem Balanced2()
{
    BenchProblem p;
    p.R = 2;
    p.C = 2;
    p.supply = {30, 70};
    p.demand = {30, 70};
    p.cost = {4, 6, 5, 3};
    return p;
}

// Every cost, supply and demand 999: every step is a tie and every number in
// the report has the most digits a cell allows.
inline BenchProblem All999()
{
    BenchProblem p;
    p.R = 10;
    p.C = 10;
    p.cost.fill(999);
    p.supply.fill(999);
    p.demand.fill(999);
    return p;
}

// Writes the problem into the state's R by C block, as reading the cells does.
inline void FillState(const BenchProblem& p, ProblemState& state)
{
    for (int j = 1; j <= p.C; ++j)
        for (int i = 1; i <= p.R; ++i)
            state.Cost(i, j) = p.Cost(i, j);
    for (int i = 1; i <= p.R; ++i)
        state.Supply(i) = p.Supply(i);
    for (int j = 1; j <= p.C; ++j)
        state.Demand(j) = p.Demand(j);
}

}  // namespace kelmora::bench
