/*
 * Lists the cells of an R by C grid and derives positions from its size and fixed pitches, so what
 * stands right of or below the costs moves as the grid grows.
 */
#include "grid_layout.h"

namespace kelmora {

std::vector<CellId> GridCells(int R, int C)
{
    std::vector<CellId> cells;
    cells.reserve(static_cast<std::size_t>(R * C + R + C));
    // Costs go column by column: 2 by 2 gives (1,1), (2,1), (1,2), (2,2).
    for (int j = 1; j <= C; ++j)
        for (int i = 1; i <= R; ++i)
            cells.push_back(CostCell(i, j));
    for (int i = 1; i <= R; ++i)
        cells.push_back(SupplyCell(i));
    for (int j = 1; j <= C; ++j)
        cells.push_back(DemandCell(j));
    return cells;
}

Point CellPosition(const CellId& cell, int R, int C)
{
    switch (cell.kind) {
    case CellKind::Cost:
        return {CellWidth * cell.col, RowPitch * cell.row};
    case CellKind::Supply:
        return {CellWidth * C + 35, RowPitch * cell.row};
    case CellKind::Demand:
        return {CellWidth * cell.col, RowPitch * R + 31};
    }
    return {};
}

Point InputButtonPosition(int buttonWidth, int R, int C)
{
    // The button's right edge lands at CellWidth * (C + 1), whatever its width.
    return {CellWidth * C + CellWidth - buttonWidth, RowPitch * R + 62};
}

Point ReportPosition(int C) { return {CellWidth * C + 75, RowPitch}; }

}  // namespace kelmora
