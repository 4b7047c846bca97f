// Cell names for every grid size, and reading them back.

#include <gtest/gtest.h>

#include <set>

#include "core/problem_state.h"
#include "form/cell_name.h"
#include "form/cell_slot.h"
#include "form/grid_layout.h"

namespace kelmora {
namespace {

// Checks that cells and their names map one to one, and that each cell of a grid has its own slot
// in the problem state. A name is a prefix and two numbers with no separator: row then column for
// a cost, 0 then row for a supply, column then 0 for a demand. Fixed examples come first, then
// whole grids from GridCells, then texts that ParseCellName must turn down.
TEST(CellNameTest, ExamplesFromTheGrid)
{
    const std::pair<CellId, const char*> examples[] = {
        {CostCell(3, 2), "Matrix32"},
        {SupplyCell(3), "Matrix03"},
        {DemandCell(2), "Matrix20"},
        {CostCell(1, 10), "Matrix110"},
        {CostCell(10, 1), "Matrix101"},
        {CostCell(10, 10), "Matrix1010"},
        {SupplyCell(10), "Matrix010"},
        {DemandCell(10), "Matrix100"},
        {DemandCell(1), "Matrix10"},
    };
    for (const auto& [cell, name] : examples) {
        EXPECT_EQ(CellName(cell), name);
        EXPECT_EQ(ParseCellName(name), cell) << name;
    }
}

TEST(CellNameTest, EveryGridSizeHasUniqueNamesThatReadBack)
{
    for (int R = 2; R <= MaxSize; ++R)
        for (int C = 2; C <= MaxSize; ++C) {
            std::set<std::string> names;
            for (const CellId& cell : GridCells(R, C)) {
                const std::string name = CellName(cell);
                // The set's insert reports false in `second` when an earlier cell of the same grid
                // already took the name.
                EXPECT_TRUE(names.insert(name).second) << name << " twice in " << R << " by " << C;
                EXPECT_EQ(ParseCellName(name), cell) << name;
            }
            EXPECT_EQ(std::ssize(names), R * C + R + C);
        }
}

// Each cell of a grid writes its own slot, and a cell outside the grid none.
TEST(CellSlotTest, EveryCellHasItsOwnSlotInsideTheGrid)
{
    for (const auto& [R, C] : {std::pair{2, 2}, std::pair{3, 7}, std::pair{10, 10}}) {
        ProblemState state{};
        // Numbering starts at 1 because the state is zeroed, so a slot left unwritten reads 0 and
        // matches nothing. Were two cells to share a slot, the later number would replace the
        // earlier.
        std::int32_t next = 1;
        for (const CellId& cell : GridCells(R, C))
            *CellSlot(state, cell, R, C) = next++;
        // Reads back in creation order, costs going down each column first: at 2 by 2, Cost(2, 1)
        // is 2, Cost(1, 2) is 3, supplies are 5 and 6, demands 7 and 8.
        std::int32_t k = 1;
        for (int j = 1; j <= C; ++j)
            for (int i = 1; i <= R; ++i)
                EXPECT_EQ(state.Cost(i, j), k++);
        for (int i = 1; i <= R; ++i)
            EXPECT_EQ(state.Supply(i), k++);
        for (int j = 1; j <= C; ++j)
            EXPECT_EQ(state.Demand(j), k++);
    }
    ProblemState state{};
    EXPECT_EQ(CellSlot(state, CostCell(3, 1), 2, 2), nullptr);
    EXPECT_EQ(CellSlot(state, CostCell(1, 3), 2, 2), nullptr);
    EXPECT_EQ(CellSlot(state, SupplyCell(3), 2, 2), nullptr);
    EXPECT_EQ(CellSlot(state, DemandCell(3), 2, 2), nullptr);
}

TEST(CellNameTest, RejectsWhatNoCellIsNamed)
{
    // No split of these digits gives two numbers up to 10 without a leading zero: 111 is 1 and 11
    // or 11 and 1, 200 is 20 and 0 or 2 and 00.
    const char* const others[] = {
        "",
        "Matrix",
        "Matri11",
        "matrix11",
        "Matrix0",
        "Matrix00",
        "Matrix011",
        "Matrix0010",
        "Matrix111",
        "Matrix1111",
        "Matrix1 1",
        "Matrix+11",
        "Matrix1a",
        "Matrix11 ",
        "SpinEdit1",
        "Matrix1100",
        "Matrix0100",
        "Matrix200",
        "Matrix10100",
    };
    for (const char* name : others)
        EXPECT_EQ(ParseCellName(name), std::nullopt) << name;
}

}  // namespace
}  // namespace kelmora
