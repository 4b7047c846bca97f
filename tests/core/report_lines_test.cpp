// The report's lines, byte for byte.

#include <gtest/gtest.h>

#include "north_west.h"
#include "report_lines.h"
#include "report_text.h"
#include "solve.h"
#include "state_builder.h"

namespace kelmora {
namespace {

std::vector<std::string> Lines(const ReportLines& report)
{
    return testing::SplitLines(report.Text());
}

// All data here lie in the walk's domain, so the report is complete.
ReportLines FullReport(ProblemState& state, int R, int C)
{
    ReportLines report;
    EXPECT_EQ(SolveAndReport(state, R, C, report), "");
    return report;
}

TEST(ReportLinesTest, TwoByTwoExampleByteForByte)
{
    ProblemState state = testing::Make({{{1, 2}, {3, 4}}, {30, 20}, {25, 25}});
    const std::vector<std::string> expected = {
        "\xD0\x9D\xD0\xB0\xD1\x87\xD0\xB0\xD0\xBB\xD1\x8C\xD0\xBD\xD1\x8B\xD0\xB5 "
        "\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5",  // "Начальные данные" in UTF-8
        "1 2 30", "3 4 20", "25 25 ", "", "25 5 ", "0 20 ",
        "\xD0\xA0\xD0\xB5\xD0\xB7\xD1\x83\xD0\xBB\xD1\x8C\xD1\x82\xD0\xB0\xD1\x82: 115",  // "Результат:
                                                                                          // 115"
    };
    EXPECT_EQ(Lines(FullReport(state, 2, 2)), expected);
}

TEST(ReportLinesTest, InitialDataEchoesEnteredValuesNotRemainders)
{
    ProblemState state = testing::Make({{{1, 2}, {3, 4}}, {5, 5}, {5, 20}});
    const std::vector<std::string> report = Lines(FullReport(state, 2, 2));
    EXPECT_EQ(report[1], "1 2 5");
    EXPECT_EQ(report[3], "5 20 ");
    EXPECT_EQ(state.Demand(2), 15);  // the remainder stays in the state only
}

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
