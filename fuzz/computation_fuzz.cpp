// One press of the computation on data made from the fuzz bytes: the size,
// then the costs, supplies and demands (0..999). Checks that the domain check
// sorts the data right, that nothing outside the R by C block is touched, and
// that a plan inside the domain is a complete north-west plan with a report
// that echoes the data.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/north_west.h"
#include "core/problem_state.h"
#include "core/report_lines.h"
#include "core/solve.h"
#include "core/walk_domain.h"
#include "fuzz/require.h"
#include "tests/support/report_text.h"
#include "tests/support/sentinel_state.h"

namespace {

using kelmora::MaxSize;
using kelmora::ProblemState;
using kelmora::ReportLines;

struct Input {
    int R = 2;
    int C = 2;
    ProblemState state;
};

Input MakeInput(FuzzedDataProvider& bytes)
{
    Input in{bytes.ConsumeIntegralInRange(2, MaxSize), bytes.ConsumeIntegralInRange(2, MaxSize),
        kelmora::testing::SentinelState()};
    // Random demands rarely fit the supplies; half of the inputs let the last
    // demand make up the difference so the walk itself is exercised often.
    const bool balance = bytes.ConsumeBool();
    const auto value = [&bytes] { return bytes.ConsumeIntegralInRange(0, 999); };
    for (int i = 1; i <= in.R; ++i)
        for (int j = 1; j <= in.C; ++j)
            in.state.Cost(i, j) = value();
    for (int i = 1; i <= in.R; ++i)
        in.state.Supply(i) = value();
    for (int j = 1; j <= in.C; ++j)
        in.state.Demand(j) = value();
    if (balance) {
        int gap = 0;
        for (int i = 1; i <= in.R; ++i)
            gap += in.state.Supply(i);
        for (int j = 1; j < in.C; ++j)
            gap -= in.state.Demand(j);
        in.state.Demand(in.C) = std::clamp(gap + value() % 4, 0, 999);
    }
    return in;
}

// Every slot the press must not touch still holds what it held before.
void RequireOutsideUntouched(const ProblemState& after, const Input& in)
{
    KELMORA_REQUIRE(kelmora::testing::ChangedOutside(after, in.R, in.C).empty());
    for (int j = 1; j <= in.C; ++j)
        for (int i = 1; i <= in.R; ++i)
            KELMORA_REQUIRE(after.Cost(i, j) == in.state.Cost(i, j));
}

// Block cells the walk wrote, that is, left other than Unassigned after the
// reset; each must hold an amount, never a negative.
int WrittenCells(const ProblemState& state, int R, int C)
{
    int written = 0;
    for (int j = 1; j <= C; ++j)
        for (int i = 1; i <= R; ++i)
            if (state.Plan(i, j) != kelmora::Unassigned) {
                KELMORA_REQUIRE(state.Plan(i, j) >= 0);
                ++written;
            }
    return written;
}

struct Totals {
    std::int64_t supply = 0;  // S
    std::int64_t demandBeforeLast = 0;  // D(C - 1)
    std::int64_t demand = 0;  // D(C)
};

Totals EnteredTotals(const Input& in)
{
    Totals t;
    for (int i = 1; i <= in.R; ++i)
        t.supply += in.state.Supply(i);
    for (int j = 1; j <= in.C; ++j)
        t.demand += in.state.Demand(j);
    t.demandBeforeLast = t.demand - in.state.Demand(in.C);
    return t;
}

std::string Number(std::int64_t value) { return std::to_string(value); }

// A plan cell as shipped goods: an unassigned cell ships nothing.
std::int64_t Amount(std::int32_t cell) { return cell < 0 ? 0 : cell; }

void RequireCompletePlan(
    const ProblemState& after, const ReportLines& out, const Input& in, const Totals& entered)
{
    const int R = in.R;
    const int C = in.C;
    KELMORA_REQUIRE(WrittenCells(after, R, C) == R + C - 1);

    // Rows ship their whole supply; columns get their whole demand except
    // the last, which keeps what the supplies could not cover.
    const std::int64_t unserved = entered.demand - entered.supply;
    KELMORA_REQUIRE(after.Demand(C) == unserved);
    for (int i = 1; i <= R; ++i) {
        std::int64_t shipped = 0;
        for (int j = 1; j <= C; ++j)
            shipped += Amount(after.Plan(i, j));
        KELMORA_REQUIRE(shipped == in.state.Supply(i));
        KELMORA_REQUIRE(after.Supply(i) == 0);
    }
    for (int j = 1; j <= C; ++j) {
        std::int64_t received = 0;
        for (int i = 1; i <= R; ++i)
            received += Amount(after.Plan(i, j));
        KELMORA_REQUIRE(received == in.state.Demand(j) - (j == C ? unserved : 0));
    }

    std::int64_t price = 0;
    for (int j = 1; j <= C; ++j)
        for (int i = 1; i <= R; ++i)
            price += Amount(after.Plan(i, j)) * in.state.Cost(i, j);
    KELMORA_REQUIRE(after.TotalCost == price);

    // Header, R data rows, demands, blank, R plan rows, result.
    KELMORA_REQUIRE(out.Count() == 2 * R + 4);
    const std::vector<std::string> lines = kelmora::testing::SplitLines(out.Text());
    KELMORA_REQUIRE(std::ssize(lines) == out.Count());
    const auto line
        = [&lines](int k) -> const std::string& { return lines[static_cast<std::size_t>(k)]; };
    for (int i = 1; i <= R; ++i) {
        std::string row;
        for (int j = 1; j <= C; ++j)
            row += Number(in.state.Cost(i, j)) + " ";
        KELMORA_REQUIRE(line(i) == row + Number(in.state.Supply(i)));
    }
    std::string demands;
    for (int j = 1; j <= C; ++j)
        demands += Number(in.state.Demand(j)) + " ";
    KELMORA_REQUIRE(line(R + 1) == demands);
    KELMORA_REQUIRE(line(R + 2).empty());
    for (int i = 1; i <= R; ++i) {
        std::string row;
        for (int j = 1; j <= C; ++j)
            row += Number(Amount(after.Plan(i, j))) + " ";
        KELMORA_REQUIRE(line(R + 2 + i) == row);
    }
    KELMORA_REQUIRE(line(2 * R + 3) == "Результат: " + Number(price));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    const Input in = MakeInput(bytes);
    const Totals entered = EnteredTotals(in);
    const bool inside
        = entered.demandBeforeLast < entered.supply && entered.supply <= entered.demand;

    ProblemState state = in.state;
    const kelmora::DomainCheck check = kelmora::CheckWalkDomain(state, in.R, in.C);
    KELMORA_REQUIRE(state == in.state);
    KELMORA_REQUIRE((check.fit == kelmora::DomainFit::Inside) == inside);
    KELMORA_REQUIRE(check.supply == entered.supply);
    KELMORA_REQUIRE(check.demand == entered.demand);
    KELMORA_REQUIRE(check.demandBeforeLast == entered.demandBeforeLast);

    ReportLines out;
    const std::string refusal = kelmora::SolveAndReport(state, in.R, in.C, out);
    RequireOutsideUntouched(state, in);
    if (inside) {
        KELMORA_REQUIRE(refusal.empty());
        RequireCompletePlan(state, out, in, entered);
        return 0;
    }

    KELMORA_REQUIRE(refusal == kelmora::DomainMessage(check));
    KELMORA_REQUIRE(!refusal.empty());
    KELMORA_REQUIRE(out.Count() == 0);
    KELMORA_REQUIRE(state == in.state);

    // Walked anyway, the data out of the domain must still keep it in the block.
    kelmora::ResetPlan(state, in.R, in.C);
    const kelmora::WalkEnd end = kelmora::BuildNorthWestPlan(state, in.R, in.C);
    RequireOutsideUntouched(state, in);
    KELMORA_REQUIRE(end.placed == WrittenCells(state, in.R, in.C));
    KELMORA_REQUIRE(end.placed <= in.R + in.C - 1);
    KELMORA_REQUIRE(end.row <= in.R + 1 && end.col <= in.C + 1);
    return 0;
}
