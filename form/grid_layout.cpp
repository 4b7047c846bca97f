#include "form/grid_layout.h"

namespace kelmora {
namespace {

// The cost block spans columns 1..C and rows 1..R, one cell from the client
// area's corner: its right edge is at CellWidth * (C + 1), its bottom edge at
// RowPitch * (R + 1).
int BlockRight(int C) { return CellWidth * (C + 1); }
int BlockBottom(int R) { return RowPitch * (R + 1); }

}  // namespace

std::vector<CellId> GridCells(int R, int C)
{
    std::vector<CellId> cells;
    cells.reserve(static_cast<std::size_t>(R * C + R + C));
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
        return {BlockRight(C) + BlockGap, RowPitch * cell.row};
    case CellKind::Demand:
        return {CellWidth * cell.col, BlockBottom(R) + BlockGap};
    }
    return {};
}

Point InputButtonPosition(int buttonWidth, int R, int C)
{
    // The demand row's cells are RowPitch high.
    return {BlockRight(C) - buttonWidth, BlockBottom(R) + BlockGap + RowPitch + BlockGap};
}

Point ReportPosition(int C) { return {BlockRight(C) + BlockGap + CellWidth + 15, RowPitch}; }

}  // namespace kelmora
