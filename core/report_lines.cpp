#include "report_lines.h"

#include "number_text.h"

namespace kelmora {

void AppendInitialData(const ProblemState& state, int R, int C, ReportLines& out)
{
    out.Add("Начальные данные");
    for (int i = 1; i <= R; ++i) {
        std::string line;
        for (int j = 1; j <= C; ++j)
            line += IntToStr(state.Cost(i, j)) + ' ';
        line += IntToStr(state.Supply(i));
        out.Add(std::move(line));
    }
    std::string demand;
    for (int j = 1; j <= C; ++j)
        demand += IntToStr(state.Demand(j)) + ' ';
    out.Add(std::move(demand));
}

void AppendPlan(const ProblemState& state, int R, int C, ReportLines& out)
{
    out.Add("");
    for (int i = 1; i <= R; ++i) {
        std::string line;
        for (int j = 1; j <= C; ++j) {
            const std::int32_t amount = state.Plan(i, j);
            line += (amount < 0 ? std::string("0") : IntToStr(amount)) + ' ';
        }
        out.Add(std::move(line));
    }
}

void AppendResult(const ProblemState& state, ReportLines& out)
{
    out.Add("Результат: " + IntToStr(state.TotalCost));
}

}  // namespace kelmora
