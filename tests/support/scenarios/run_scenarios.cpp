// Presses of "Ввод", driven by typing into the cells as a user would: the
// example's report, a 10 by 10 grid, and the presses the error box stops.

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/example_2x2.h"
#include "tests/support/press_error_cases.h"
#include "tests/support/report_text.h"
#include "tests/support/scenarios/window_scenario.h"
#include "tests/support/scenarios/window_steps.h"

namespace kelmora::testing {
namespace {

using NoErrors = std::vector<std::string>;

// (Not "Run": a fixture of that name is hidden by testing::Test::Run.)
using Presses = WindowScenario;

TEST_F(Presses, ExampleReportsByteForByte)
{
    CreateGrid(*window, 2, 2);
    TypeExample(*window);
    window->Click("Button2");
    EXPECT_EQ(window->Errors(), NoErrors{});
    EXPECT_EQ(window->Text("Memo1"), ExampleReport);
}

TEST_F(Presses, TwoPressesGiveTwoReports)
{
    CreateGrid(*window, 2, 2);
    TypeExample(*window);
    window->Click("Button2");
    window->Click("Button2");
    EXPECT_EQ(window->Text("Memo1"), ExampleReports(2));
    EXPECT_EQ(window->Errors(), NoErrors{});
}

// Every value of a 10 by 10 grid is echoed at its own cell's place.
TEST_F(Presses, TenByTenEchoesEveryCellInPlace)
{
    CreateGrid(*window, 10, 10);
    auto cost = [](int i, int j) { return 200 + 10 * (i - 1) + (j - 1); };
    for (int i = 1; i <= 10; ++i) {
        for (int j = 1; j <= 10; ++j)
            window->SetText(
                "Matrix" + std::to_string(i) + std::to_string(j), std::to_string(cost(i, j)));
        window->SetText("Matrix0" + std::to_string(i), std::to_string(10 + i));  // 155 in all
    }
    for (int j = 1; j <= 9; ++j)
        window->SetText("Matrix" + std::to_string(j) + "0", std::to_string(j));  // 45 ...
    window->SetText("Matrix100", "110");  // ... + 110 = 155
    window->Click("Button2");
    EXPECT_EQ(window->Errors(), NoErrors{});

    const std::vector<std::string> lines = SplitLines(window->Text("Memo1"));
    ASSERT_EQ(lines.size(), 2u * 10 + 4);
    for (int i = 1; i <= 10; ++i) {
        std::string row;
        for (int j = 1; j <= 10; ++j)
            row += std::to_string(cost(i, j)) + " ";
        row += std::to_string(10 + i);
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], row);
    }
    EXPECT_EQ(lines[11], "1 2 3 4 5 6 7 8 9 110 ");
}

TEST_F(Presses, TenByTenAll999)
{
    CreateGrid(*window, 10, 10);
    for (const std::string& cell : window->CellNames())
        window->SetText(cell, "999");
    window->Click("Button2");
    EXPECT_EQ(window->Errors(), NoErrors{});
    const std::vector<std::string> lines = SplitLines(window->Text("Memo1"));
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[13], "999 0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(lines[14], "0 999 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(lines[22], "0 0 0 0 0 0 0 0 0 999 ");
    EXPECT_EQ(lines.back(), "Результат: 9980010");
}

// An empty cell stops the press with the conversion message and leaves the
// report as it was; once filled, the next press works.
using EmptyCell = WindowTable<EmptyCellCase>;

TEST_P(EmptyCell, StopsPressUntilFilled)
{
    const EmptyCellCase& c = GetParam();
    CreateGrid(*window, 2, 2);
    TypeExample(*window);
    window->Click("Button2");
    window->SetText(c.cell, "");
    window->Click("Button2");
    EXPECT_EQ(window->Errors(), std::vector<std::string>{std::string(EmptyCellError)});
    EXPECT_EQ(window->Text("Memo1"), ExampleReport);
    EXPECT_EQ(window->Text(c.cell), "");

    window->SetText(c.cell, c.refill);
    window->Click("Button2");
    EXPECT_EQ(window->Errors().size(), 1u);
    EXPECT_EQ(window->Text("Memo1"), ExampleReports(2));
}

INSTANTIATE_TEST_SUITE_P(Cells, EmptyCell, ::testing::ValuesIn(EmptyCellCases), CaseName());

// Data the walk cannot finish on: the reason, and nothing appended; the
// corrected data then report.
using OutsideTheDomain = WindowTable<DomainCase>;

TEST_P(OutsideTheDomain, ReasonAndNothingAppended)
{
    const DomainCase& c = GetParam();
    CreateGrid(*window, 2, 2);
    for (const auto& [name, text] : c.cells)
        window->SetText(name, text);
    window->Click("Button2");
    EXPECT_EQ(window->Errors(), std::vector<std::string>{std::string(c.error)});
    EXPECT_EQ(window->Text("Memo1"), "");

    TypeExample(*window);
    window->Click("Button2");
    EXPECT_EQ(window->Errors().size(), 1u);
    EXPECT_EQ(window->Text("Memo1"), ExampleReport);
}

INSTANTIATE_TEST_SUITE_P(Data, OutsideTheDomain, ::testing::ValuesIn(DomainCases), CaseName());

}  // namespace
}  // namespace kelmora::testing
