#pragma once
// The text of the report: initial data, plan and result, line by line.

#include <string>
#include <string_view>

#include "core/problem_state.h"

namespace kelmora {

// An append-only list of report lines (UTF-8): lines are never removed or
// rewritten once added. They are kept as one text joined by '\n', which is
// how the report area takes them.
class ReportLines {
public:
    void Add(std::string_view line);

    int Count() const { return count_; }
    // Every line, each but the last followed by '\n'.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    int count_ = 0;
};

// The header, one line per row (costs, then the supply) and the demand line.
// Must be written before the walk, which consumes Supply and Demand.
void AppendInitialData(const ProblemState& state, int R, int C, ReportLines& out);

// An empty line, then one line per row of the plan; unassigned cells read 0.
void AppendPlan(const ProblemState& state, int R, int C, ReportLines& out);

// "Результат: " followed by the total cost.
void AppendResult(const ProblemState& state, ReportLines& out);

}  // namespace kelmora
