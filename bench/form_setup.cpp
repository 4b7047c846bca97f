/*
 * Drives the form through its own widgets, looked up by object name, so a benchmark starts from
 * what a user could have entered. The order is SetCounters, the form's Button1Click, then
 * FillCells, which needs the cells to exist. A state that doesn't match ends the program through
 * qFatal, before anything is timed.
 */
#include "bench/form_setup.h"

#include <QtGlobal>

#include "form/cell_name.h"
#include "form/cell_slot.h"
#include "tests/support/window_parts.h"

void SetCounters(const TForm1& form, int R, int C)
{
    kelmora::testing::Counter(form, "SpinEdit1")->setValue(R);
    kelmora::testing::Counter(form, "SpinEdit2")->setValue(C);
    if (form.RowCount() != R || form.ColCount() != C)
        qFatal("the counters read %d by %d instead of %d by %d", form.RowCount(), form.ColCount(),
            R, C);
}

void FillCells(const TForm1& form, const kelmora::testing::Problem& problem)
{
    kelmora::ProblemState values = kelmora::testing::Make(problem);
    const int R = problem.R();
    const int C = problem.C();
    int filled = 0;
    for (kelmora::qt::TMaskEdit* cell : kelmora::testing::Cells(form)) {
        const auto id = kelmora::ParseCellName(cell->objectName().toStdString());
        // An unparsed name or a null slot skips the cell; the count below then shows whether too
        // few were filled.
        const std::int32_t* value = id ? kelmora::CellSlot(values, *id, R, C) : nullptr;
        if (!value)
            continue;
        cell->setText(QString::number(*value));
        ++filled;
    }
    // Costs, supplies and demands: 10 by 10 gives 100 + 10 + 10 = 120.
    const int expected = R * C + R + C;
    if (filled != expected)
        qFatal("filled %d cells, the grid should have %d", filled, expected);
}

kelmora::qt::ErrorPresenter StopOnErrorBox()
{
    return [](QWidget*, const QString& text) { qFatal("error box: %s", qPrintable(text)); };
}

void DefaultToOffscreen()
{
    // Qt reads the platform when QApplication is constructed, so this has to run before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
