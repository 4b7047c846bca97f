#pragma once
// Whether the entered data lie where the north-west walk ends normally:
// D(C - 1) < S <= D(C), with S the total supply and D(k) the demand of
// columns 1..k.

#include <cstdint>
#include <string>

#include "core/problem_state.h"

namespace kelmora {

enum class DomainFit {
    Inside,
    SupplyExceedsDemand,  // S > D(C)
    SupplyRunsOutEarly,  // S <= D(C - 1)
};

struct DomainCheck {
    DomainFit fit = DomainFit::Inside;
    std::int64_t supply = 0;  // S
    std::int64_t demand = 0;  // D(C)
    std::int64_t demandBeforeLast = 0;  // D(C - 1)
};

DomainCheck CheckWalkDomain(const ProblemState& state, int R, int C);

// The message shown to the user for data outside the domain; empty inside.
std::string DomainMessage(const DomainCheck& check);

}  // namespace kelmora
