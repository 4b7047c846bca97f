// The computing half of a press: refuse out-of-domain data, else one report.

#include <gtest/gtest.h>

#include "core/solve.h"
#include "tests/support/example_2x2.h"
#include "tests/support/state_builder.h"

namespace kelmora {
namespace {

TEST(SolveTest, InsideAppendsOneCompleteReport)
{
    ProblemState state = testing::Make(testing::ExampleProblem());
    ReportLines report;
    EXPECT_EQ(SolveAndReport(state, 2, 2, report), "");
    ASSERT_EQ(report.Count(), 8);
    const std::string first = report.Text();
    EXPECT_EQ(first, testing::ExampleReport);

    // Same entered data again: an identical second report.
    testing::Fill(state, testing::ExampleProblem());
    EXPECT_EQ(SolveAndReport(state, 2, 2, report), "");
    ASSERT_EQ(report.Count(), 16);
    EXPECT_EQ(report.Text(), first + "\n" + first);
}

TEST(SolveTest, OutsideAppendsNothingAndLeavesStateAlone)
{
    ProblemState state = testing::Make({{{1, 2}, {3, 4}}, {30, 30}, {25, 25}});
    const ProblemState before = state;
    ReportLines report;
    EXPECT_EQ(
        SolveAndReport(state, 2, 2, report), "Сумма запасов 60 больше суммы потребностей 50.");
    EXPECT_EQ(report.Count(), 0);
    EXPECT_EQ(state, before);
}

}  // namespace
}  // namespace kelmora
