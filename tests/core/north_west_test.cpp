// The north-west corner walk, the plan's price and the domain check.

#include <gtest/gtest.h>

#include <random>

#include "core/north_west.h"
#include "core/walk_domain.h"
#include "tests/support/case_name.h"
#include "tests/support/sentinel_state.h"
#include "tests/support/state_builder.h"

namespace kelmora {
namespace {

using testing::ChangedOutside;
using testing::Fill;
using testing::Make;
using testing::PlanRows;
using testing::Problem;
using testing::SentinelState;
using testing::Values;

// Marks a cell the walk did not write. It differs from 0, which in an expected plan is a basic
// zero the walk did place.
constexpr std::int32_t U = Unassigned;

// The reset must come first, or amounts from an earlier run would stay in cells this walk does not
// visit. Pricing comes last because it reads the finished plan. The walk uses up supplies and
// demands in the state, so fill them again before another run.
WalkEnd RunWalk(ProblemState& state, int R, int C)
{
    ResetPlan(state, R, C);
    const WalkEnd end = BuildNorthWestPlan(state, R, C);
    ComputeTotalCost(state, R, C);
    return end;
}

struct WalkCase {
    const char* name;
    Problem problem;
    std::vector<Values> plan;
    std::int32_t total;
    // Demand still unmet after the walk, by column from index 0. Inside the domain only the last
    // column can keep any.
    Values demandLeft;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

// Square and uniform, so supplies and demands both add up to n * v and the data is balanced.
Problem AllValues(int n, std::int32_t v)
{
    const auto size = static_cast<std::size_t>(n);
    return {std::vector<Values>(size, Values(size, v)), Values(size, v), Values(size, v)};
}

// With 999 on both sides each step is a tie. The tie closes the row, the next row places 0 in the
// spent column, and only then does the walk move right. That gives 10 amounts and 9 zeros, the 19
// cells of R + C - 1.
std::vector<Values> Diagonal999()
{
    std::vector<Values> plan(10, Values(10, U));
    for (std::size_t k = 0; k < 10; ++k) {
        plan[k][k] = 999;
        if (k + 1 < 10)
            plan[k + 1][k] = 0;  // basic zero left by each tie
    }
    return plan;
}

const Values Costs2x2[] = {{1, 2}, {3, 4}};

// In the first case row 1 has 30: it gives 25 to column 1 and its last 5 to column 2, then row 2
// gives 20 to column 2. The price is 25 * 1 + 5 * 2 + 20 * 4 = 115. Totals are written as sums
// where that shows which cells are paid for.
const WalkCase WalkCases[] = {
    {"RowAndColumnClose", {{Costs2x2[0], Costs2x2[1]}, {30, 20}, {25, 25}}, {{25, 5}, {U, 20}}, 115,
        {0, 0}},
    {"TieClosesRowThenBasicZeroBelow", {{Costs2x2[0], Costs2x2[1]}, {10, 10}, {10, 10}},
        {{10, U}, {0, 10}}, 10 * 1 + 10 * 4, {0, 0}},
    {"EmptyFirstRowClosesAtOnce", {{Costs2x2[0], Costs2x2[1]}, {0, 10}, {5, 5}}, {{0, U}, {5, 5}},
        5 * 3 + 5 * 4, {0, 0}},
    {"LastColumnAbsorbsShortfall", {{Costs2x2[0], Costs2x2[1]}, {5, 5}, {5, 20}}, {{5, U}, {0, 5}},
        5 * 1 + 5 * 4, {0, 15}},
    {"TwoRowsThreeColumns", {{{1, 2, 3}, {4, 5, 6}}, {10, 20}, {5, 10, 15}},
        {{5, 5, U}, {U, 5, 15}}, 5 + 10 + 25 + 90, {0, 0, 0}},
    {"ThreeRowsTwoColumns", {{{1, 2}, {3, 4}, {5, 6}}, {5, 5, 5}, {10, 5}},
        {{5, U}, {5, U}, {0, 5}}, 5 + 15 + 30, {0, 0}},
    {"TenByTenAll999", AllValues(10, 999), Diagonal999(), 10 * 999 * 999, Values(10, 0)},
};

class WalkTest : public ::testing::TestWithParam<WalkCase> { };

TEST_P(WalkTest, BuildsPlanInsideBlockAndPricesIt)
{
    const WalkCase& c = GetParam();
    const int R = c.problem.R();
    const int C = c.problem.C();
    ProblemState state = SentinelState();
    Fill(state, c.problem);

    const WalkEnd end = RunWalk(state, R, C);

    EXPECT_EQ(PlanRows(state, R, C), c.plan);
    EXPECT_EQ(state.TotalCost, c.total);
    // Each placement closes one row or one column. A normal walk closes all R rows and the first C
    // - 1 columns, hence R + C - 1 cells, basic zeros included.
    EXPECT_EQ(end.placed, R + C - 1);
    EXPECT_EQ(end.row, R + 1);
    // A tie closes the row, not the column, so even balanced data ends with the column still at C
    // and the row one past the block.
    EXPECT_EQ(end.col, C);
    for (int i = 1; i <= R; ++i)
        EXPECT_EQ(state.Supply(i), 0) << "row " << i;
    for (int j = 1; j <= C; ++j)
        EXPECT_EQ(state.Demand(j), c.demandLeft[static_cast<std::size_t>(j - 1)]) << "column " << j;
    EXPECT_EQ(ChangedOutside(state, R, C), "");
    // The check gets a newly made state because the walk has already brought the supplies in the
    // other one down to 0.
    EXPECT_EQ(CheckWalkDomain(Make(c.problem), R, C).fit, DomainFit::Inside);
}

INSTANTIATE_TEST_SUITE_P(Examples, WalkTest, ::testing::ValuesIn(WalkCases), testing::CaseName());

// The first plan puts 5 in row 1, column 2, a cell the second walk does not reach. Without the
// reset that 5 would survive and show up in both the plan and the price.
TEST(WalkTest, SecondRunOnSameStateDependsOnlyOnItsOwnData)
{
    const Problem first{{{1, 2, 3}, {4, 5, 6}}, {10, 20}, {5, 10, 15}};
    const Problem second{{{7, 1, 9}, {2, 8, 3}}, {4, 26}, {20, 5, 5}};
    ProblemState state{};
    Fill(state, first);
    RunWalk(state, 2, 3);
    ASSERT_EQ(state.TotalCost, 130);

    Fill(state, second);
    RunWalk(state, 2, 3);
    ProblemState fresh = Make(second);
    RunWalk(fresh, 2, 3);
    EXPECT_EQ(PlanRows(state, 2, 3), PlanRows(fresh, 2, 3));
    EXPECT_EQ(state.TotalCost, fresh.TotalCost);
    // Row 1 gives its 4 to column 1, then row 2 covers the remaining 16 and the two demands of 5.
    EXPECT_EQ(PlanRows(state, 2, 3), (std::vector<Values>{{4, U, U}, {16, 5, 5}}));
}

TEST(WalkTest, ResetMarksWholeBlockUnassignedAndNothingElse)
{
    ProblemState state = SentinelState();
    ResetPlan(state, 2, 3);
    EXPECT_EQ(PlanRows(state, 2, 3), (std::vector<Values>{{U, U, U}, {U, U, U}}));
    EXPECT_EQ(ChangedOutside(state, 2, 3), "");
}

// A fresh plan holds 0, not Unassigned, so it looks like a block full of basic zeros until
// ResetPlan has run.
TEST(WalkTest, FreshStateIsAllZeros)
{
    const ProblemState state{};
    EXPECT_EQ(PlanRows(state, MaxSize, MaxSize), std::vector<Values>(10, Values(10, 0)));
    EXPECT_EQ(state.TotalCost, 0);
    EXPECT_EQ(state.Supply(MaxSize), 0);
    EXPECT_EQ(state.Demand(1), 0);
}

// Out of the domain: the check names the case with its figures, and the walk
// still stays inside the block.
struct OutsideCase {
    const char* name;
    Problem problem;
    DomainFit fit;
    const char* message;
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

// The domain is: demands without the last < supplies <= all demands. The lower bound is strict, so
// the balanced 20 against 20 with a last demand of 0 is still refused. As demands are not
// negative, the two refusals cannot both apply. Costs are left empty because the fit does not
// depend on them.
const OutsideCase OutsideCases[] = {
    {"SurplusSupply", {{}, {30, 30}, {25, 25}}, DomainFit::SupplyExceedsDemand,
        "Сумма запасов 60 больше суммы потребностей 50."},
    {"SurplusInTenByTen", {{}, Values(10, 11), Values(10, 10)}, DomainFit::SupplyExceedsDemand,
        "Сумма запасов 110 больше суммы потребностей 100."},
    {"SupplyRunsOutBeforeLastColumn", {{}, {5, 5}, {10, 10, 10}}, DomainFit::SupplyRunsOutEarly,
        "Запасы кончаются раньше последнего столбца: сумма запасов 10, сумма потребностей без "
        "последнего столбца 20."},
    {"BalancedWithLastDemandZero", {{}, {10, 10}, {20, 0}}, DomainFit::SupplyRunsOutEarly,
        "Запасы кончаются раньше последнего столбца: сумма запасов 20, сумма потребностей без "
        "последнего столбца 20."},
    {"AllZeros", {{}, {0, 0}, {0, 0}}, DomainFit::SupplyRunsOutEarly,
        "Запасы кончаются раньше последнего столбца: сумма запасов 0, сумма потребностей без "
        "последнего столбца 0."},
    {"NoDemandAtAll", {{}, {1, 0, 0}, {0, 0}}, DomainFit::SupplyExceedsDemand,
        "Сумма запасов 1 больше суммы потребностей 0."},
};

class OutsideTest : public ::testing::TestWithParam<OutsideCase> { };

TEST_P(OutsideTest, CheckNamesCaseAndWalkStaysInside)
{
    const OutsideCase& c = GetParam();
    const int R = c.problem.R();
    const int C = c.problem.C();
    ProblemState state = SentinelState();
    Fill(state, c.problem);

    const DomainCheck check = CheckWalkDomain(state, R, C);
    EXPECT_EQ(check.fit, c.fit);
    EXPECT_EQ(DomainMessage(check), c.message);

    const WalkEnd end = RunWalk(state, R, C);
    EXPECT_EQ(ChangedOutside(state, R, C), "");
    // A normal end needs both conditions at once. Supplies 30, 30 against demands 25, 25 stop at
    // row 2, column 3 with goods left over; supplies 5, 5 against 10, 10, 10 stop at row 3, column
    // 1.
    EXPECT_FALSE(end.row == R + 1 && end.col == C);
    EXPECT_LT(end.placed, R + C);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, OutsideTest, ::testing::ValuesIn(OutsideCases), testing::CaseName());

TEST(DomainTest, InsideHasNoMessage)
{
    EXPECT_EQ(DomainMessage(CheckWalkDomain(Make({{}, {30, 20}, {25, 25}}), 2, 2)), "");
}

// Random data, half of them balanced: the check says Inside exactly when the
// walk ends normally, and in no case does the walk leave the block.
TEST(DomainTest, RandomDataCheckAgreesWithWalk)
{
    // The fixed seed lets a failure be repeated, and the run number in the messages tells which
    // data caused it.
    std::mt19937 rng(20261218);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int inside = 0;
    constexpr int Runs = 5000;
    for (int run = 0; run < Runs; ++run) {
        const int R = uniform(2, MaxSize);
        const int C = uniform(2, MaxSize);
        const int top = uniform(0, 2) == 0 ? 5 : 999;  // small values make ties and zeros likely
        Problem p;
        p.cost.assign(static_cast<std::size_t>(R), Values(static_cast<std::size_t>(C)));
        for (auto& row : p.cost)
            for (auto& v : row)
                v = uniform(0, 999);
        for (int i = 0; i < R; ++i)
            p.supply.push_back(uniform(0, top));
        for (int j = 0; j < C; ++j)
            p.demand.push_back(uniform(0, top));
        if (run % 2 == 0) {  // balance by moving the difference into the last column
            std::int64_t diff = 0;
            for (auto s : p.supply)
                diff += s;
            for (int j = 0; j < C - 1; ++j)
                diff -= p.demand[static_cast<std::size_t>(j)];
            // When the earlier demands already reach or exceed the supplies, the last demand
            // becomes 0 and the data stays outside the domain, so even these runs are not all
            // inside.
            p.demand.back() = static_cast<std::int32_t>(diff > 0 ? diff : 0);
        }

        ProblemState state = SentinelState();
        Fill(state, p);
        // Must run before the walk, which changes the supplies and demands the check reads.
        const bool checkSaysInside = CheckWalkDomain(state, R, C).fit == DomainFit::Inside;
        const WalkEnd end = RunWalk(state, R, C);
        const bool walkEndedNormally = end.row == R + 1 && end.col == C;

        ASSERT_EQ(checkSaysInside, walkEndedNormally) << "run " << run << " R=" << R << " C=" << C;
        if (walkEndedNormally) {
            ASSERT_EQ(end.placed, R + C - 1) << "run " << run;
        }
        ASSERT_EQ(ChangedOutside(state, R, C), "") << "run " << run;
        inside += checkSaysInside;
    }
    // Both sides of the domain were exercised.
    EXPECT_GT(inside, Runs / 10);
    // The count must lie strictly between 500 and 4500 of the 5000 runs, so a change to the
    // generator that starves one side fails here.
    EXPECT_LT(inside, Runs - Runs / 10);
}

}  // namespace
}  // namespace kelmora
