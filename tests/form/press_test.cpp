// One press as the front ends make it: cells in creation order, each
// converted and placed by its name, then the report or the first error.

#include <gtest/gtest.h>

#include "form/cell_name.h"
#include "form/error_text.h"
#include "form/grid_layout.h"
#include "form/press.h"
#include "tests/support/example_2x2.h"

namespace kelmora {
namespace {

// The cells of an R by C grid in creation order, with the texts given per
// cell name; a cell not named keeps `fill`.
std::vector<CellText> Grid(int R, int C,
    const std::vector<std::pair<std::string, std::string>>& texts, const std::string& fill = "0")
{
    std::vector<CellText> cells;
    for (const CellId& id : GridCells(R, C)) {
        CellText cell{CellName(id), fill};
        for (const auto& [name, text] : texts)
            if (name == cell.name)
                cell.text = text;
        cells.push_back(cell);
    }
    return cells;
}

std::vector<CellText> Example2x2()
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [name, text] : testing::ExampleCells)
        texts.emplace_back(name, text);
    return Grid(2, 2, texts);
}

const std::string Example2x2Report{testing::ExampleReport};

TEST(PressTest, TwoByTwoExampleReportsByteForByte)
{
    ProblemState state{};
    const PressResult first = PressInput(state, 2, 2, Example2x2());
    EXPECT_EQ(first.error, "");
    EXPECT_EQ(first.report, Example2x2Report);
    // Pressed again unchanged: the same report, from the same cells.
    const PressResult second = PressInput(state, 2, 2, Example2x2());
    EXPECT_EQ(second.report, Example2x2Report);
}

TEST(PressTest, ShownTextIsReadWithoutTrailingBlanks)
{
    std::vector<CellText> cells = Example2x2();
    cells[0].text = "1  ";  // Matrix11, a mask's empty places
    cells[4].text = " 30";  // Matrix01, a leading blank is skipped
    ProblemState state{};
    EXPECT_EQ(PressInput(state, 2, 2, cells).report, Example2x2Report);
}

struct BadCell {
    std::string name;
    std::string text;
    std::string message;
};

TEST(PressTest, FirstBadCellEndsThePressWithItsMessage)
{
    const BadCell cases[] = {
        {"Matrix22", "", "'' is not a valid integer value"},
        {"Matrix22", "   ", "'' is not a valid integer value"},
        {"Matrix01", "1 2", "'1 2' is not a valid integer value"},
        {"Matrix20", "1 2 ", "'1 2' is not a valid integer value"},
    };
    for (const BadCell& c : cases) {
        std::vector<CellText> cells = Example2x2();
        for (CellText& cell : cells)
            if (cell.name == c.name)
                cell.text = c.text;
        ProblemState state{};
        const PressResult press = PressInput(state, 2, 2, cells);
        EXPECT_EQ(press.error, c.message) << c.name;
        EXPECT_EQ(press.report, "") << c.name;
    }
}

TEST(PressTest, CellsBeforeTheBadOneStayRead)
{
    std::vector<CellText> cells = Example2x2();
    cells[2].text = "x";  // Matrix12, third in creation order
    ProblemState state{};
    EXPECT_NE(PressInput(state, 2, 2, cells).error, "");
    EXPECT_EQ(state.Cost(1, 1), 1);
    EXPECT_EQ(state.Cost(2, 1), 3);
    EXPECT_EQ(state.Cost(1, 2), 0);  // not reached
    EXPECT_EQ(state.Supply(1), 0);
}

TEST(PressTest, OnlyTheFirstBadCellIsReported)
{
    std::vector<CellText> cells = Example2x2();
    cells[1].text = "";  // Matrix21
    cells[5].text = "7 7";  // Matrix02, later
    ProblemState state{};
    EXPECT_EQ(PressInput(state, 2, 2, cells).error, "'' is not a valid integer value");
}

TEST(PressTest, OutOfDomainIsRefusedWithNothingReported)
{
    std::vector<CellText> cells = Example2x2();
    cells[5].text = "30";  // Matrix02: supply 60 against demand 50
    ProblemState state{};
    const PressResult press = PressInput(state, 2, 2, cells);
    EXPECT_EQ(press.error, "Сумма запасов 60 больше суммы потребностей 50.");
    EXPECT_EQ(press.report, "");
    // The corrected press after it reports normally.
    EXPECT_EQ(PressInput(state, 2, 2, Example2x2()).report, Example2x2Report);
}

TEST(PressTest, NamesOutsideTheGridAreSkipped)
{
    std::vector<CellText> cells = Example2x2();
    cells.push_back({"Matrix33", "999"});
    cells.push_back({"Memo1", "5"});
    cells.push_back({"Matrix", "5"});
    ProblemState state{};
    EXPECT_EQ(PressInput(state, 2, 2, cells).report, Example2x2Report);
    EXPECT_EQ(state.Cost(3, 3), 0);
}

TEST(PressTest, TenByTenPlacesEveryCellByItsName)
{
    // Cost(i, j) = 10 * i + j shows each value at its own cell's place.
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j)
            texts.emplace_back(CellName(CostCell(i, j)), std::to_string(10 * i + j));
    for (int k = 1; k <= 10; ++k) {
        texts.emplace_back(CellName(SupplyCell(k)), std::to_string(k));
        texts.emplace_back(CellName(DemandCell(k)), std::to_string(k));
    }
    ProblemState state{};
    const PressResult press = PressInput(state, 10, 10, Grid(10, 10, texts));
    ASSERT_EQ(press.error, "");
    EXPECT_TRUE(press.report.starts_with("Начальные данные\n11 12 13 14 15 16 17 18 19 20 1\n"));
    EXPECT_NE(press.report.find("\n101 102 103 104 105 106 107 108 109 110 10\n"
                                "1 2 3 4 5 6 7 8 9 10 \n"),
        std::string::npos);
}

TEST(ErrorTextTest, FullStopAfterALetterOrDigitOnly)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Сумма запасов 60 больше суммы потребностей 50.",
            "Сумма запасов 60 больше суммы потребностей 50."},
        {"ends with a digit 7", "ends with a digit 7."},
        {"Запасы", "Запасы."},  // a Cyrillic letter sorts after '.'
        {"quoted '", "quoted '"},
        {"'x'", "'x'"},
        {"stop!", "stop!"},
        {"dash -", "dash -"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

}  // namespace
}  // namespace kelmora
