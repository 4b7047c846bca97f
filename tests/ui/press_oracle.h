#pragma once
// What a press of "Ввод" should give for the cells as they stand, worked out
// from each cell's text by the core alone: the window's own reading of the
// grid is part of what the window tests check.

#include <QStringList>

#include "core/solve.h"
#include "form/cell_name.h"
#include "form/cell_slot.h"
#include "form/grid_layout.h"
#include "form/number_text.h"
#include "tests/support/report_text.h"
#include "tests/ui/form_driver.h"

namespace kelmora::testing::oracle {

using kelmora::qt::TForm1;

// Either the report appended or, when nothing is, the error box's text.
struct PressOutcome {
    QStringList report;
    QString message;
};

inline PressOutcome ExpectedPress(const TForm1& form, int R, int C)
{
    kelmora::ProblemState state{};
    for (const kelmora::CellId& cell : kelmora::GridCells(R, C)) {
        const QString name = QString::fromStdString(kelmora::CellName(cell));
        const QString text = kelmora::testing::CellText(kelmora::testing::Cell(form, name));
        try {
            *kelmora::CellSlot(state, cell, R, C) = kelmora::StrToInt(text.toStdString());
        } catch (const kelmora::ConvertError& error) {
            // The box ends the message with a full stop.
            return {{}, QString::fromUtf8(error.what()) + u'.'};
        }
    }
    kelmora::ReportLines lines;
    if (const std::string refusal = kelmora::SolveAndReport(state, R, C, lines); !refusal.empty())
        return {{}, QString::fromStdString(refusal)};
    PressOutcome outcome;
    for (const std::string& line : kelmora::testing::SplitLines(lines.Text()))
        outcome.report << QString::fromStdString(line);
    return outcome;
}

}  // namespace kelmora::testing::oracle
