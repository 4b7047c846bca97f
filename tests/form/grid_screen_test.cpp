// The grid screen's description: what "Создать" hides, creates and places.

#include <set>

#include <gtest/gtest.h>

#include "form/form_layout.h"
#include "form/grid_screen.h"
#include "tests/support/case_name.h"
#include "tests/support/grid_cases.h"

namespace kelmora {
namespace {

// Compares the screen that DescribeGridScreen returns with the expected parts, cells and points. A
// 2 by 2 grid is written out in full, a 3 by 4 one pins the spoken names, and the sizes in
// GridSizeCases are checked by formula. The screen refers to the form's fixed controls by Part, so
// the tests go through FormControl to reach their names. The order of the cells matters as well as
// their places, since firstFocus is an index into them.
TEST(GridScreenTest, TwoByTwo)
{
    const GridScreen screen = DescribeGridScreen(2, 2);
    std::vector<std::string_view> hidden;
    for (const Part part : screen.hidden)
        hidden.push_back(FormControl(part).name);
    EXPECT_EQ(hidden,
        (std::vector<std::string_view>{"Label1", "Label2", "SpinEdit1", "SpinEdit2", "Button1"}));
    // Cost cells come column by column, then the supplies, then the demands. A cost cell's name
    // has its row before its column: Matrix21 is row 2, column 1, at x 25 * 1 and y 21 * 2. A
    // supply has 0 in the row's place and a demand has it in the column's, so Matrix02 is the
    // supply of row 2.
    const std::vector<std::pair<std::string, Point>> expected
        = {{"Matrix11", {25, 21}}, {"Matrix21", {25, 42}}, {"Matrix12", {50, 21}},
            {"Matrix22", {50, 42}}, {"Matrix01", {85, 21}}, {"Matrix02", {85, 42}},
            {"Matrix10", {25, 73}}, {"Matrix20", {50, 73}}};
    std::vector<std::pair<std::string, Point>> cells;
    for (const GridCell& cell : screen.cells)
        cells.emplace_back(cell.name, cell.place);
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(FormControl(screen.inputButton.part).name, "Button2");
    EXPECT_EQ(screen.inputButton.place, (Point{25, 104}));
    EXPECT_EQ(FormControl(screen.report.part).name, "Memo1");
    EXPECT_EQ(screen.report.place, (Point{125, 21}));
    // at() throws on an index outside the cells, so a wrong firstFocus fails the test instead of
    // reading past the vector.
    EXPECT_EQ(screen.cells.at(screen.firstFocus).name, "Matrix11");
}

TEST(GridScreenTest, SpokenNamesSayRoleAndPlace)
{
    const GridScreen screen = DescribeGridScreen(3, 4);
    std::vector<std::string> spoken;
    for (const GridCell& cell : screen.cells)
        spoken.push_back(cell.spokenName);
    // A wrong count has to end the test here, because the lines below index up to spoken[18]: 12
    // costs, 3 supplies and 4 demands make 19.
    ASSERT_EQ(spoken.size(), 3u * 4 + 3 + 4);
    EXPECT_EQ(spoken[0], "Стоимость, строка 1, столбец 1");
    EXPECT_EQ(spoken[1], "Стоимость, строка 2, столбец 1");
    // With three rows to a column, index 5 is 3 * 1 + 2, the third cell of the second column.
    EXPECT_EQ(spoken[5], "Стоимость, строка 3, столбец 2");
    EXPECT_EQ(spoken[12], "Запас, строка 1");
    EXPECT_EQ(spoken[14], "Запас, строка 3");
    EXPECT_EQ(spoken[15], "Потребность, столбец 1");
    EXPECT_EQ(spoken[18], "Потребность, столбец 4");
    EXPECT_EQ(SpokenCellName(CostCell(10, 10)), "Стоимость, строка 10, столбец 10");
}

// What a screen reader says for a cell: its role, then its row and column.
std::string Spoken(const CellId& id)
{
    const std::string row = "строка " + std::to_string(id.row);
    const std::string col = "столбец " + std::to_string(id.col);
    switch (id.kind) {
    case CellKind::Cost:
        return "Стоимость, " + row + ", " + col;
    case CellKind::Supply:
        return "Запас, " + row;
    case CellKind::Demand:
        return "Потребность, " + col;
    }
    // Reached only by a kind that is none of the three above.
    return "";
}

// Each cell's kind, name, spoken name and place agree, whatever the size.
class GridScreenSize : public ::testing::TestWithParam<testing::GridSizeCase> { };

TEST_P(GridScreenSize, CellsAndPlacesOfTheSize)
{
    const testing::GridSizeCase& c = GetParam();
    const GridScreen screen = DescribeGridScreen(c.R, c.C);
    ASSERT_EQ(screen.cells.size(), static_cast<std::size_t>(c.R * c.C + c.R + c.C));
    std::set<std::string> names;
    for (const GridCell& cell : screen.cells) {
        // The set drops repeats, so its size falls short of the cell count if two cells share a
        // name.
        names.insert(cell.name);
        // The name has to lead back to the same id, since a press places a cell's text by its
        // name.
        EXPECT_EQ(ParseCellName(cell.name), cell.id) << cell.name;
        EXPECT_EQ(cell.spokenName, Spoken(cell.id)) << cell.name;
        // Supplies and demands stand off the regular 25 by 21 steps, so their one fixed coordinate
        // comes from the case: at 2 by 2 the supplies are at x 85, not 75, and the demands at y
        // 73, not 63.
        const int x = cell.id.kind == CellKind::Supply ? c.supplyX : 25 * cell.id.col;
        const int y = cell.id.kind == CellKind::Demand ? c.demandY : 21 * cell.id.row;
        EXPECT_EQ(cell.place, (Point{x, y})) << cell.name;
    }
    EXPECT_EQ(names.size(), screen.cells.size()) << "names are unique";
    EXPECT_EQ(screen.inputButton.place, (Point{c.button.x, c.button.y}));
    EXPECT_EQ(screen.report.place, (Point{c.memo.x, c.memo.y}));
    EXPECT_EQ(screen.firstFocus, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GridScreenSize, ::testing::ValuesIn(testing::GridSizeCases), testing::CaseName());

// The form's spoken names: the counters by their labels, the buttons by
// their captions. (The words themselves, and the report area's, are what
// both front ends' accessibility tests read from the screen.)
TEST(GridScreenTest, FormControlsSpokenNames)
{
    EXPECT_EQ(FormControl("SpinEdit1").spokenName, FormControl("Label1").caption);
    EXPECT_EQ(FormControl("SpinEdit2").spokenName, FormControl("Label2").caption);
    EXPECT_EQ(FormControl("Button1").spokenName, FormControl("Button1").caption);
    EXPECT_EQ(FormControl("Button2").spokenName, FormControl("Button2").caption);
}

// A label names the counter below it, which is spoken by the label's
// caption; nothing else names a control.
TEST(GridScreenTest, LabelsNameTheirCounters)
{
    EXPECT_EQ(LabelledControlName(Part::RowsLabel), "SpinEdit1");
    EXPECT_EQ(LabelledControlName(Part::ColsLabel), "SpinEdit2");
    for (const LabelledControl& pair : LabelledControls)
        EXPECT_EQ(FormControl(pair.control).spokenName, FormControl(pair.label).caption)
            << FormControl(pair.label).name;
    for (const Part other :
        {Part::RowsCounter, Part::ColsCounter, Part::CreateButton, Part::InputButton, Part::Report})
        EXPECT_EQ(LabelledControlName(other), "") << FormControl(other).name;
}

}  // namespace
}  // namespace kelmora
