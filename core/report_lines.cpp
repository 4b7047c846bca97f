/*
 * Turns the problem state into report text; the Append functions build finished lines and hand
 * them to ReportLines::Add, which alone touches the joined text and its count.
 */
#include "core/report_lines.h"

namespace kelmora {

void ReportLines::Add(std::string_view line)
{
    // Tests the count rather than the text, because an empty first line must still be separated
    // from the second.
    if (count_ > 0)
        text_ += '\n';
    text_ += line;
    ++count_;
}

void AppendInitialData(const ProblemState& state, int R, int C, ReportLines& out)
{
    out.Add("Начальные данные");
    for (int i = 1; i <= R; ++i) {
        std::string line;
        for (int j = 1; j <= C; ++j)
            line += std::to_string(state.Cost(i, j)) + ' ';
        out.Add(line + std::to_string(state.Supply(i)));
    }
    std::string demand;
    // Each number carries its own trailing blank, so demands 3 and 5 give "3 5 ".
    for (int j = 1; j <= C; ++j)
        demand += std::to_string(state.Demand(j)) + ' ';
    out.Add(demand);
}

void AppendPlan(const ProblemState& state, int R, int C, ReportLines& out)
{
    out.Add("");
    for (int i = 1; i <= R; ++i) {
        std::string line;
        for (int j = 1; j <= C; ++j) {
            const std::int32_t amount = state.Plan(i, j);
            line += std::to_string(amount < 0 ? 0 : amount) + ' ';
        }
        out.Add(line);
    }
}

void AppendResult(const ProblemState& state, ReportLines& out)
{
    out.Add("Результат: " + std::to_string(state.TotalCost));
}

}  // namespace kelmora
