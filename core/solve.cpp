/*
 * Runs one solve from the domain check to the finished report; the check comes first, so refused
 * data leave both state and report as they were.
 */
#include "core/solve.h"

#include "core/north_west.h"
#include "core/walk_domain.h"

namespace kelmora {

std::string SolveAndReport(ProblemState& state, int R, int C, ReportLines& out)
{
    if (const DomainCheck check = CheckWalkDomain(state, R, C); check.fit != DomainFit::Inside)
        return DomainMessage(check);

    AppendInitialData(state, R, C, out);
    ResetPlan(state, R, C);
    BuildNorthWestPlan(state, R, C);
    AppendPlan(state, R, C, out);
    ComputeTotalCost(state, R, C);
    AppendResult(state, out);
    return {};
}

}  // namespace kelmora
