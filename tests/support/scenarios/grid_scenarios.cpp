// The input grid "Создать" builds: its cells' names, places and spoken
// names, the input button and the report beside it, the tab order, the
// setup controls it puts out of reach and the scrolling of a small window.

#include <string>
#include <vector>

#include "form/cell_name.h"
#include "form/form_layout.h"
#include "form/grid_layout.h"
#include "form/grid_screen.h"
#include "tests/support/case_name.h"
#include "tests/support/grid_cases.h"
#include "tests/support/scenarios/window_scenario.h"
#include "tests/support/scenarios/window_steps.h"

namespace kelmora::testing {
namespace {

std::string Named(const char* kind, int k) { return kind + std::to_string(k); }

// Every cell, the input button and the report area stand where the window
// model places them, and where the table's own figures say apart from the
// model; the setup controls are gone and the first cell has the focus.
using GridSize = WindowTable<GridSizeCase>;

TEST_P(GridSize, StandsWhereTheModelSays)
{
    const GridSizeCase& c = GetParam();
    CreateGrid(*window, c.R, c.C);

    const GridScreen screen = DescribeGridScreen(c.R, c.C);
    std::vector<std::string> names;
    for (const GridCell& cell : screen.cells)
        names.push_back(cell.name);
    ASSERT_EQ(window->CellNames(), names);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(c.R * c.C + c.R + c.C));
    for (const GridCell& cell : screen.cells) {
        EXPECT_EQ(window->Bounds(cell.name), (Box{cell.place.x, cell.place.y, 25, 21}))
            << cell.name;
        EXPECT_EQ(window->SpokenName(cell.name), cell.spokenName);
        EXPECT_TRUE(window->Visible(cell.name)) << cell.name;
        EXPECT_EQ(window->Text(cell.name), "") << cell.name;
    }
    for (int i = 1; i <= c.R; ++i) {
        const Box supply = window->Bounds(Named("Matrix0", i));
        EXPECT_EQ(supply.left, c.supplyX) << i;
        EXPECT_EQ(supply.top, 21 * i) << i;
        for (int j = 1; j <= c.C; ++j) {
            const Box cost = window->Bounds("Matrix" + std::to_string(i) + std::to_string(j));
            EXPECT_EQ(cost.left, 25 * j) << i << ", " << j;
            EXPECT_EQ(cost.top, 21 * i) << i << ", " << j;
        }
    }
    for (int j = 1; j <= c.C; ++j) {
        const Box demand = window->Bounds("Matrix" + std::to_string(j) + "0");
        EXPECT_EQ(demand.left, 25 * j) << j;
        EXPECT_EQ(demand.top, c.demandY) << j;
    }

    EXPECT_EQ(window->Bounds("Button2"), (Box{c.button.x, c.button.y, 50, 25}));
    EXPECT_EQ(window->Bounds("Memo1"), (Box{c.memo.x, c.memo.y, 185, 177}));
    EXPECT_TRUE(window->Visible("Button2"));
    EXPECT_TRUE(window->Visible("Memo1"));
    for (const Part setup : screen.hidden)
        EXPECT_FALSE(window->Visible(FormControl(setup).name)) << FormControl(setup).name;
    EXPECT_EQ(window->Focus(), screen.cells[screen.firstFocus].name);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridSize, ::testing::ValuesIn(GridSizeCases), CaseName());

// The cells are made, and Tab runs from "Ввод" through the report area,
// down each cost column in turn, then down the supplies, then along the
// demands, and back to "Ввод".
struct TabCase {
    const char* name;
    int R;
    int C;
    std::vector<std::string> cells;
};

using TabOrder = WindowTable<TabCase>;

TEST_P(TabOrder, FollowsCreationOrder)
{
    const TabCase& c = GetParam();
    CreateGrid(*window, c.R, c.C);
    EXPECT_EQ(window->CellNames(), c.cells) << "made in tab order";
    std::vector<std::string> expected = {"Memo1"};
    expected.insert(expected.end(), c.cells.begin(), c.cells.end());
    expected.push_back("Button2");

    std::vector<std::string> visited;
    window->PressKey("Button2", Key::Tab);
    visited.push_back(window->Focus());
    for (std::size_t k = 1; k < expected.size(); ++k) {
        window->PressKey(visited.back(), Key::Tab);
        visited.push_back(window->Focus());
    }
    EXPECT_EQ(visited, expected);
}

std::vector<std::string> ModelOrder(int R, int C)
{
    std::vector<std::string> names;
    for (const CellId& cell : GridCells(R, C))
        names.push_back(CellName(cell));
    return names;
}

INSTANTIATE_TEST_SUITE_P(Sizes, TabOrder,
    ::testing::Values(TabCase{"R3C2", 3, 2,
                          {"Matrix11", "Matrix21", "Matrix31", "Matrix12", "Matrix22", "Matrix32",
                              "Matrix01", "Matrix02", "Matrix03", "Matrix10", "Matrix20"}},
        TabCase{"R2C2", 2, 2,
            {"Matrix11", "Matrix21", "Matrix12", "Matrix22", "Matrix01", "Matrix02", "Matrix10",
                "Matrix20"}},
        TabCase{"R3C7", 3, 7, ModelOrder(3, 7)}, TabCase{"R10C10", 10, 10, ModelOrder(10, 10)}),
    CaseName());

using Grid = WindowScenario;

TEST_F(Grid, ShiftTabGoesBack)
{
    CreateGrid(*window, 2, 2);
    window->PressChord("Matrix12", "Shift+Tab");
    EXPECT_EQ(window->Focus(), "Matrix21");
}

// The setup controls are hidden for good and out of every reach: disabled
// (a counter's arrows too) and read as disabled; "Создать" clicked 150
// times builds nothing over the grid and empties no cell.
TEST_F(Grid, SetupControlsAreOutOfReachOnceHidden)
{
    CreateGrid(*window, 3, 4);
    window->SetText("Matrix11", "7");
    const std::vector<std::string> cells = window->CellNames();
    const int controls = window->ControlCount();
    for (const Part setup : SetupControls) {
        const std::string_view name = FormControl(setup).name;
        EXPECT_FALSE(window->Visible(name)) << name;
        EXPECT_FALSE(window->Enabled(name)) << name;
    }
    for (int k = 0; k < 150; ++k)
        window->Click("Button1");
    EXPECT_EQ(window->CellNames(), cells);
    EXPECT_EQ(window->ControlCount(), controls);
    EXPECT_EQ(window->Text("Matrix11"), "7");
}

// A window smaller than the grid scrolls its client area over the whole
// grid; Tab to a cell out of view brings it into view, its place on the
// scrolled area kept, and Tab back to the first cell brings the view back.
TEST_F(Grid, SmallWindowScrolls)
{
    CreateGrid(*window, 10, 10);
    EXPECT_FALSE(window->ScrollBarShown(true));
    EXPECT_FALSE(window->ScrollBarShown(false));

    window->Resize(200, 150);
    EXPECT_TRUE(window->ScrollBarShown(true));
    EXPECT_TRUE(window->ScrollBarShown(false));
    EXPECT_GE(window->ScrolledArea().width, 325 + 185) << "reaches the report's right edge";
    EXPECT_GE(window->ScrolledArea().height, 272 + 25) << "reaches the input button";

    window->PressKey("Matrix11", Key::Tab);
    for (int k = 1; k < 119; ++k)
        window->PressKey(window->Focus(), Key::Tab);
    ASSERT_EQ(window->Focus(), "Matrix100");
    const Box view = window->View();
    EXPECT_GT(view.left, 0);
    EXPECT_GT(view.top, 0);
    const Box cell = window->Bounds("Matrix100");
    EXPECT_EQ(cell, (Box{250, 241, 25, 21}));
    EXPECT_GE(cell.left, view.left);
    EXPECT_GE(cell.top, view.top);
    EXPECT_LE(cell.left + cell.width, view.left + view.width);
    EXPECT_LE(cell.top + cell.height, view.top + view.height);

    window->PressKey("Matrix100", Key::Tab);
    EXPECT_EQ(window->Focus(), "Button2");
    window->PressKey("Button2", Key::Tab);
    EXPECT_EQ(window->Focus(), "Memo1");
    window->PressKey("Memo1", Key::Tab);
    ASSERT_EQ(window->Focus(), "Matrix11");
    const Box first = window->Bounds("Matrix11");
    EXPECT_EQ(first, (Box{25, 21, 25, 21}));
    EXPECT_GE(first.left, window->View().left);
    EXPECT_GE(first.top, window->View().top);
}

}  // namespace
}  // namespace kelmora::testing
