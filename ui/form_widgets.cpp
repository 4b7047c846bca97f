#include "ui/form_widgets.h"

#include <QLabel>
#include <QPushButton>

#include "form/form_layout.h"
#include "form/grid_screen.h"
#include "ui/t_mask_edit.h"
#include "ui/t_memo.h"
#include "ui/t_spin_edit.h"
#include "ui/utf8_text.h"

namespace kelmora::qt {
namespace {

QWidget* CreateOfKind(QWidget& clientArea, const ControlSpec& control)
{
    switch (control.kind) {
    case ControlKind::Counter:
        return new TSpinEdit(&clientArea);
    case ControlKind::Label:
        return new QLabel(Utf8Text(control.caption), &clientArea);
    case ControlKind::Button: {
        auto* button = new QPushButton(Utf8Text(control.caption), &clientArea);
        // The focused button is the active one: Enter clicks it, as Space
        // does.
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::Report: {
        auto* report = new TMemo(&clientArea);
        report->setFocusPolicy(Qt::StrongFocus);
        report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return report;
    }
    }
    qFatal("a control of no kind the window knows");
}

}  // namespace

QWidget* CreateControlWidget(QWidget& clientArea, const ControlSpec& control)
{
    QWidget* widget = CreateOfKind(clientArea, control);
    widget->setObjectName(Utf8Text(control.name));
    const Bounds& b = control.bounds;
    widget->setGeometry(b.left, b.top, b.width, b.height);
    // A label is as wide as its caption and keeps its height: the widths in
    // the form fit a narrower font than most machines substitute for it.
    if (control.kind == ControlKind::Label)
        widget->resize(widget->sizeHint().width(), b.height);
    if (!control.spokenName.empty())
        widget->setAccessibleName(Utf8Text(control.spokenName));
    // A child is shown with its window unless hidden before.
    if (!control.visible)
        widget->hide();
    return widget;
}

TMaskEdit* CreateCellWidget(QWidget& clientArea, const GridCell& cell)
{
    auto* edit = new TMaskEdit(&clientArea);
    edit->setObjectName(Utf8Text(cell.name));
    edit->setAccessibleName(Utf8Text(cell.spokenName));
    edit->move(cell.place.x, cell.place.y);
    edit->show();
    return edit;
}

}  // namespace kelmora::qt
