// The report's lines, byte for byte.

#include <gtest/gtest.h>

#include "core/north_west.h"
#include "core/report_lines.h"
#include "core/solve.h"
#include "tests/support/example_2x2.h"
#include "tests/support/report_text.h"
#include "tests/support/state_builder.h"

namespace kelmora {
namespace {

std::vector<std::string> Lines(const ReportLines& report)
{
    return testing::SplitLines(report.Text());
}

// All data here lie in the walk's domain, so the report is complete.
ReportLines FullReport(ProblemState& state, int R, int C)
{
    // The refusal is tested with EXPECT because a fatal ASSERT needs a function that returns void.
    ReportLines report;
    EXPECT_EQ(SolveAndReport(state, R, C, report), "");
    return report;
}

TEST(ReportLinesTest, TwoByTwoExampleByteForByte)
{
    ProblemState state = testing::Make(testing::ExampleProblem());
    EXPECT_EQ(FullReport(state, 2, 2).Text(), testing::ExampleReport);
}

TEST(ReportLinesTest, InitialDataEchoesEnteredValuesNotRemainders)
{
    ProblemState state = testing::Make({{{1, 2}, {3, 4}}, {5, 5}, {5, 20}});
    const std::vector<std::string> report = Lines(FullReport(state, 2, 2));
    EXPECT_EQ(report[1], "1 2 5");
    EXPECT_EQ(report[3], "5 20 ");
    // Supplies of 10 against demands of 25 leave 15 unmet in the last column, while the report
    // still shows 20.
    EXPECT_EQ(state.Demand(2), 15);  // the remainder stays in the state only
}

// The tie of 10 and 10 closes row 1 before column 2 is reached, then leaves a 0 below, so one plan
// holds both kinds of cell.
TEST(ReportLinesTest, UnassignedAndBasicZeroPrintAlike)
{
    ProblemState state = testing::Make({{{1, 2}, {3, 4}}, {10, 10}, {10, 10}});
    const std::vector<std::string> report = Lines(FullReport(state, 2, 2));
    ASSERT_EQ(state.Plan(1, 2), Unassigned);
    ASSERT_EQ(state.Plan(2, 1), 0);
    EXPECT_EQ(report[5], "10 0 ");
    EXPECT_EQ(report[6], "0 10 ");
}

TEST(ReportLinesTest, EveryGridSizeGivesTwoRPlusFourLines)
{
    for (int R = 2; R <= MaxSize; ++R)
        for (int C = 2; C <= MaxSize; ++C) {
            ProblemState state{};
            for (int i = 1; i <= R; ++i)
                state.Supply(i) = 1;
            // Supplies add up to R and only the last column asks for goods, so 0 < R <= R holds
            // and each size is inside the domain.
            state.Demand(C) = R;
            const ReportLines report = FullReport(state, R, C);
            ASSERT_EQ(report.Count(), 2 * R + 4) << R << " by " << C;
            const std::vector<std::string> lines = Lines(report);
            ASSERT_EQ(std::ssize(lines), report.Count()) << R << " by " << C;
            EXPECT_EQ(lines[static_cast<std::size_t>(R + 2)], "") << R << " by " << C;
        }
}

}  // namespace
}  // namespace kelmora
