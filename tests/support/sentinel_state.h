#pragma once
// A problem state whose every slot holds a sentinel, so that anything a
// computation writes outside the problem's R by C block shows.

#include <cstdint>
#include <string>

#include "core/problem_state.h"

namespace kelmora::testing {

// Unlike any entered value (0..999), plan amount or Unassigned.
inline constexpr std::int32_t Sentinel = -7777;

inline ProblemState SentinelState()
{
    ProblemState state{};
    for (int i = 1; i <= MaxSize; ++i) {
        state.Supply(i) = Sentinel;
        state.Demand(i) = Sentinel;
        for (int j = 1; j <= MaxSize; ++j) {
            state.Cost(i, j) = Sentinel;
            state.Plan(i, j) = Sentinel;
        }
    }
    state.TotalCost = Sentinel;
    return state;
}

// The first slot outside the R by C block that no longer holds the
// sentinel, as "Plan(3, 1)"; empty when every one still does.
inline std::string ChangedOutside(const ProblemState& s, int R, int C)
{
    const auto slot = [](const char* what, int i, int j) {
        return std::string(what) + "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
    };
    for (int i = 1; i <= MaxSize; ++i) {
        if (i > R && s.Supply(i) != Sentinel)
            return "Supply(" + std::to_string(i) + ")";
        if (i > C && s.Demand(i) != Sentinel)
            return "Demand(" + std::to_string(i) + ")";
        for (int j = 1; j <= MaxSize; ++j) {
            if (i <= R && j <= C)
                continue;
            if (s.Plan(i, j) != Sentinel)
                return slot("Plan", i, j);
            if (s.Cost(i, j) != Sentinel)
                return slot("Cost", i, j);
        }
    }
    return {};
}

}  // namespace kelmora::testing
