#include "core/north_west.h"

namespace kelmora {

void ResetPlan(ProblemState& state, int R, int C)
{
    for (int j = 1; j <= C; ++j)
        for (int i = 1; i <= R; ++i)
            state.Plan(i, j) = Unassigned;
}

WalkEnd BuildNorthWestPlan(ProblemState& state, int R, int C)
{
    WalkEnd at;
    // Inside the domain the walk ends exactly with row R + 1 and column C;
    // outside it, this guard is what keeps it in the block.
    while (at.row <= R && at.col <= C) {
        std::int32_t& supply = state.Supply(at.row);
        std::int32_t& demand = state.Demand(at.col);
        std::int32_t& cell = state.Plan(at.row, at.col);
        // On a tie the row closes and the column stays current with 0 left,
        // so the next step places a basic zero in the cell below.
        if (demand < supply) {
            cell = demand;
            supply -= demand;
            demand = 0;
            ++at.col;
        } else {
            cell = supply;
            demand -= supply;
            supply = 0;
            ++at.row;
        }
        ++at.placed;
    }
    return at;
}

void ComputeTotalCost(ProblemState& state, int R, int C)
{
    state.TotalCost = 0;
    for (int j = 1; j <= C; ++j)
        for (int i = 1; i <= R; ++i)
            if (state.Plan(i, j) > 0)
                state.TotalCost += state.Plan(i, j) * state.Cost(i, j);
}

}  // namespace kelmora
