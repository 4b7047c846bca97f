// Creation order and pixel positions of the input grid.

#include <gtest/gtest.h>

#include "form/grid_layout.h"
#include "tests/support/case_name.h"
#include "tests/support/grid_cases.h"

namespace kelmora {
namespace {

// Pins down the order in which GridCells lists a grid and the pixel place of each cell, the input
// button and the report. The 2 by 2 grid is spelled out in full, with this helper turning cells
// into readable names; the other sizes take their outer edges from the shared GridSizeCases table.
std::vector<std::string> Names(const std::vector<CellId>& cells)
{
    std::vector<std::string> names;
    for (const CellId& cell : cells)
        names.push_back(CellName(cell));
    return names;
}

TEST(GridLayoutTest, TwoByTwoOrderAndPositions)
{
    const std::vector<CellId> cells = GridCells(2, 2);
    EXPECT_EQ(Names(cells),
        (std::vector<std::string>{"Matrix11", "Matrix21", "Matrix12", "Matrix22", "Matrix01",
            "Matrix02", "Matrix10", "Matrix20"}));
    // Same order as the names above. Costs step by 25 across and 21 down; the supply column starts
    // 10 past the last cost column (50 + 25 + 10 = 85), the demand row 10 below the last cost row
    // (42 + 21 + 10 = 73).
    const std::vector<Point> expected
        = {{25, 21}, {25, 42}, {50, 21}, {50, 42}, {85, 21}, {85, 42}, {25, 73}, {50, 73}};
    for (std::size_t k = 0; k < cells.size(); ++k)
        EXPECT_EQ(CellPosition(cells[k], 2, 2), expected[k]) << CellName(cells[k]);
    EXPECT_EQ(InputButtonPosition(50, 2, 2), (Point{25, 104}));
    EXPECT_EQ(ReportPosition(2), (Point{125, 21}));
}

class GridSizeTest : public ::testing::TestWithParam<testing::GridSizeCase> { };

TEST_P(GridSizeTest, EdgesOfTheGrid)
{
    const testing::GridSizeCase& c = GetParam();
    for (const CellId& cell : GridCells(c.R, c.C)) {
        const Point at = CellPosition(cell, c.R, c.C);
        // Only one coordinate of a supply or demand cell follows its index; the other is the same
        // for the whole column or row and comes from the table.
        switch (cell.kind) {
        case CellKind::Cost:
            EXPECT_EQ(at, (Point{25 * cell.col, 21 * cell.row}));
            break;
        case CellKind::Supply:
            EXPECT_EQ(at, (Point{c.supplyX, 21 * cell.row}));
            break;
        case CellKind::Demand:
            EXPECT_EQ(at, (Point{25 * cell.col, c.demandY}));
            break;
        }
    }
    EXPECT_EQ(InputButtonPosition(50, c.R, c.C), (Point{c.button.x, c.button.y}));
    EXPECT_EQ(ReportPosition(c.C), (Point{c.memo.x, c.memo.y}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GridSizeTest, ::testing::ValuesIn(testing::GridSizeCases), testing::CaseName());

}  // namespace
}  // namespace kelmora
