#include "solve.h"

#include "north_west.h"
#include "walk_domain.h"

namespace kelmora {

std::string SolveAndReport(ProblemState& state, int R, int C, ReportLines& out)
{
    if (const DomainCheck check = CheckWalkDomain(state, R, C); check.fit != DomainFit::Inside)
        return DomainMessage(check);

    // Two lines per row and four more, each number with its blank.
    out.Reserve(static_cast<std::size_t>(2 * R * (C + 1) * 4 + 64), 2 * R + 4);
    AppendInitialData(state, R, C, out);
    ResetPlan(state, R, C);
    BuildNorthWestPlan(state, R, C);
    AppendPlan(state, R, C, out);
    ComputeTotalCost(state, R, C);
    AppendResult(state, out);
    return {};
}

}  // namespace kelmora
