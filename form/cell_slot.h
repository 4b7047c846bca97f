#pragma once
// Where an input cell's value lives in the problem state.

#include <cstdint>

#include "core/problem_state.h"
#include "form/cell_name.h"

namespace kelmora {

// Cost(row, col), Supply(row) or Demand(col) for the cell; nullptr for a
// cell that lies outside the R by C grid.
std::int32_t* CellSlot(ProblemState& state, const CellId& cell, int R, int C);

}  // namespace kelmora
