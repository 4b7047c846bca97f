#pragma once
// Where the input grid puts its cells, the input button and the report area,
// in pixels of the window's client area.

#include <vector>

#include "form/cell_name.h"
#include "form/form_layout.h"

namespace kelmora {

// Neighbouring cells touch: columns stand one cell width apart and rows one
// cell height (at 96 pixels per inch) apart.
inline constexpr int CellWidth = 25;
inline constexpr int RowPitch = 21;
// A cell is as high as the font's line plus its border.
inline constexpr int CellBorder = 8;
// The supply column and the demand row stand this far off the cost block.
inline constexpr int BlockGap = 10;

inline constexpr int CellHeight(int lineHeight) { return lineHeight + CellBorder; }

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The cells of an R by C grid in creation order, which is also the tab order
// and the order the run reads them in: costs column by column, then the
// supply column top to bottom, then the demand row left to right.
std::vector<CellId> GridCells(int R, int C);

Point CellPosition(const CellId& cell, int R, int C);

// A cell's bounds at its place: one column wide and one row pitch high, so
// that scaled edge by edge (form/dpi_scale.h) it ends where the cells below
// and beside it begin at any density. At 96 pixels per inch it is
// CellHeight of the form's font.
constexpr Bounds CellBounds(Point place) { return {place.x, place.y, CellWidth, RowPitch}; }

// Right-aligned with the last cost column, BlockGap below the demand row.
Point InputButtonPosition(int buttonWidth, int R, int C);

// 15 pixels right of the supply column, level with the first row.
Point ReportPosition(int C);

}  // namespace kelmora
