/*
 * Maps a cell id to the address of its value in the problem state, testing only the coordinates
 * its kind uses.
 */
#include "form/cell_slot.h"

namespace kelmora {

std::int32_t* CellSlot(ProblemState& state, const CellId& cell, int R, int C)
{
    const bool rowInGrid = cell.row >= 1 && cell.row <= R;
    // False for a supply, whose column is 0, so that case ignores it.
    const bool colInGrid = cell.col >= 1 && cell.col <= C;
    switch (cell.kind) {
    case CellKind::Cost:
        return rowInGrid && colInGrid ? &state.Cost(cell.row, cell.col) : nullptr;
    case CellKind::Supply:
        return rowInGrid ? &state.Supply(cell.row) : nullptr;
    case CellKind::Demand:
        return colInGrid ? &state.Demand(cell.col) : nullptr;
    }
    return nullptr;
}

}  // namespace kelmora
