#pragma once
// The north-west corner rule and the price of the plan it builds.

#include "core/problem_state.h"

namespace kelmora {

// Where the walk stopped and how many cells it placed.
struct WalkEnd {
    int row = 1;
    int col = 1;
    int placed = 0;
};

// Sets every cell of the R by C block of Plan to Unassigned.
void ResetPlan(ProblemState& state, int R, int C);

// Fills Plan by the north-west corner rule, consuming Supply and Demand.
// Never leaves the R by C block: for data outside the walk's domain (see
// CheckWalkDomain) it stops as soon as the next step would step out.
WalkEnd BuildNorthWestPlan(ProblemState& state, int R, int C);

// Sets TotalCost to the sum of Plan * Cost over the block's positive cells.
void ComputeTotalCost(ProblemState& state, int R, int C);

}  // namespace kelmora
