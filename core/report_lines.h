#pragma once
// The text of the report: initial data, plan and result, line by line.

#include <cstddef>
#include <string>
#include <vector>

#include "problem_state.h"

namespace kelmora {

// An append-only list of report lines (UTF-8): lines are never removed or
// rewritten once added.
class ReportLines {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }

    std::ptrdiff_t Count() const { return std::ssize(lines_); }
    const std::string& operator[](std::ptrdiff_t k) const { return lines_[static_cast<std::size_t>(k)]; }
    auto begin() const { return lines_.cbegin(); }
    auto end() const { return lines_.cend(); }

private:
    std::vector<std::string> lines_;
};

// The header, one line per row (costs, then the supply) and the demand line.
// Must be written before the walk, which consumes Supply and Demand.
void AppendInitialData(const ProblemState& state, int R, int C, ReportLines& out);

// An empty line, then one line per row of the plan; unassigned cells read 0.
void AppendPlan(const ProblemState& state, int R, int C, ReportLines& out);

// "Результат: " followed by the total cost.
void AppendResult(const ProblemState& state, ReportLines& out);

}  // namespace kelmora
