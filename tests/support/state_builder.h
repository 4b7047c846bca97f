#pragma once
// Builds a problem state from rows of costs, supplies and demands.

#include <cstdint>
#include <vector>

#include "core/problem_state.h"

namespace kelmora::testing {

using Values = std::vector<std::int32_t>;

struct Problem {
    std::vector<Values> cost;  // one row per supplier
    Values supply;
    Values demand;

    int R() const { return static_cast<int>(supply.size()); }
    int C() const { return static_cast<int>(demand.size()); }
};

// Every slot of `state` outside the problem's block keeps its value.
inline void Fill(ProblemState& state, const Problem& p)
{
    for (int i = 1; i <= p.R(); ++i) {
        state.Supply(i) = p.supply[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j <= p.C(); ++j)
            state.Cost(i, j) = p.cost.empty()
                ? 0
                : p.cost[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    }
    for (int j = 1; j <= p.C(); ++j)
        state.Demand(j) = p.demand[static_cast<std::size_t>(j - 1)];
}

inline ProblemState Make(const Problem& p)
{
    ProblemState state{};
    Fill(state, p);
    return state;
}

// The R by C block of Plan, row by row.
inline std::vector<Values> PlanRows(const ProblemState& state, int R, int C)
{
    std::vector<Values> rows(static_cast<std::size_t>(R));
    for (int i = 1; i <= R; ++i)
        for (int j = 1; j <= C; ++j)
            rows[static_cast<std::size_t>(i - 1)].push_back(state.Plan(i, j));
    return rows;
}

}  // namespace kelmora::testing
