/*
 * Sums supplies and demands to classify the data, then words a refusal from the same sums.
 */
#include "core/walk_domain.h"

namespace kelmora {

DomainCheck CheckWalkDomain(const ProblemState& state, int R, int C)
{
    DomainCheck check;
    for (int i = 1; i <= R; ++i)
        check.supply += state.Supply(i);
    // Stops before column C, whose demand is added below; with C = 1 this sum stays 0.
    for (int j = 1; j < C; ++j)
        check.demandBeforeLast += state.Demand(j);
    check.demand = check.demandBeforeLast + state.Demand(C);

    // Demands 4, 3 and 5 give 7 before the last column and 12 in all: a supply of 8 to 12 is
    // inside, 7 runs out early and 13 exceeds.
    if (check.supply > check.demand)
        check.fit = DomainFit::SupplyExceedsDemand;
    else if (check.supply <= check.demandBeforeLast)
        check.fit = DomainFit::SupplyRunsOutEarly;
    return check;
}

std::string DomainMessage(const DomainCheck& check)
{
    switch (check.fit) {
    case DomainFit::Inside:
        return {};
    case DomainFit::SupplyExceedsDemand:
        return "Сумма запасов " + std::to_string(check.supply) + " больше суммы потребностей "
            + std::to_string(check.demand) + ".";
    case DomainFit::SupplyRunsOutEarly:
        return "Запасы кончаются раньше последнего столбца: сумма запасов "
            + std::to_string(check.supply) + ", сумма потребностей без последнего столбца "
            + std::to_string(check.demandBeforeLast) + ".";
    }
    return {};
}

}  // namespace kelmora
