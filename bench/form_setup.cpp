#include "form_setup.h"

#include <QtGlobal>

#include "cell_name.h"
#include "cell_slot.h"
#include "error_box.h"
#include "t_form1.h"
#include "t_mask_edit.h"
#include "t_memo.h"
#include "t_spin_edit.h"

namespace {

// The window's child of that class and name; stops the program when missing.
template <typename W>
W& Child(const TForm1& form, const QString& name)
{
    W* widget = form.findChild<W*>(name);
    if (!widget)
        qFatal("the window has no %s named %s", W::staticMetaObject.className(), qPrintable(name));
    return *widget;
}

}  // namespace

void SetCounters(const TForm1& form, int R, int C)
{
    Child<TSpinEdit>(form, QStringLiteral("SpinEdit1")).setValue(R);
    Child<TSpinEdit>(form, QStringLiteral("SpinEdit2")).setValue(C);
    if (form.RowCount() != R || form.ColCount() != C)
        qFatal("the counters read %d by %d instead of %d by %d", form.RowCount(), form.ColCount(),
            R, C);
}

void FillCells(const TForm1& form, const kelmora::bench::BenchProblem& problem)
{
    kelmora::ProblemState values{};
    kelmora::bench::FillState(problem, values);
    int filled = 0;
    for (TMaskEdit* cell : form.findChildren<TMaskEdit*>()) {
        const auto id = kelmora::ParseCellName(cell->objectName().toStdString());
        const std::int32_t* value
            = id ? kelmora::CellSlot(values, *id, problem.R, problem.C) : nullptr;
        if (!value)
            continue;
        cell->setText(QString::number(*value));
        ++filled;
    }
    const int expected = problem.R * problem.C + problem.R + problem.C;
    if (filled != expected)
        qFatal("filled %d cells, the grid should have %d", filled, expected);
}

TMemo& Memo(const TForm1& form) { return Child<TMemo>(form, QStringLiteral("Memo1")); }
QWidget& ClientArea(const TForm1& form)
{
    return Child<QWidget>(form, QStringLiteral("ClientArea"));
}

void StopOnErrorBox()
{
    SetErrorPresenter(
        [](QWidget*, const QString& text) { qFatal("error box: %s", qPrintable(text)); });
}

void DefaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
