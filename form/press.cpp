/*
 * Reads each shown cell text into its slot of the problem state, then runs the solver on that
 * state once every text has converted, passing back its report or refusal.
 */
#include "form/press.h"

#include "core/report_lines.h"
#include "core/solve.h"
#include "form/cell_name.h"
#include "form/cell_rule.h"
#include "form/cell_slot.h"
#include "form/number_text.h"

namespace kelmora {

PressResult PressInput(ProblemState& state, int R, int C, const std::vector<CellText>& cells)
{
    for (const CellText& cell : cells) {
        std::int32_t value = 0;
        try {
            // Conversion comes before the name lookup, so a bad text ends the press even under a
            // name that would be skipped.
            value = StrToInt(CellValueText(cell.text));
        } catch (const ConvertError& error) {
            return {.report = {}, .error = error.what()};
        }
        const std::optional<CellId> id = ParseCellName(cell.name);
        if (std::int32_t* slot = id ? CellSlot(state, *id, R, C) : nullptr)
            *slot = value;
    }
    ReportLines report;
    std::string refusal = SolveAndReport(state, R, C, report);
    return {.report = report.Text(), .error = std::move(refusal)};
}

}  // namespace kelmora
