#include "ui/t_form1.h"

#include <QEvent>

#include "form/form_layout.h"
#include "form/grid_screen.h"
#include "form/press.h"
#include "ui/computation_run.h"
#include "ui/input_grid.h"
#include "ui_main_window.h"

namespace kelmora::qt {

TForm1* Form1 = nullptr;

namespace {

const QPoint OuterPosition(FormBounds.left, FormBounds.top);
const QSize OuterSize(FormBounds.width, FormBounds.height);

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont WindowFont()
{
    QFont font(Text(FontName));
    font.setPixelSize(FontPixels);
    return font;
}

}  // namespace

TForm1::TForm1(ErrorPresenter presenter, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , presenter_(std::move(presenter))
{
    setFont(WindowFont());
    ui->setupUi(this);
    setWindowTitle(
        QString::fromUtf8(kelmora::FormCaption.data(), qsizetype(kelmora::FormCaption.size())));
    move(OuterPosition);
    resize(OuterSize);
    for (const kelmora::ControlSpec& control : FormControls)
        if (!control.spokenName.empty())
            Control(control.name).setAccessibleName(Text(control.spokenName));
    // Labels size themselves to their caption: the widths in the form fit a
    // narrower font than most machines substitute for it.
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();
    FitClientArea(*ui->ClientArea);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

TForm1::~TForm1() = default;

bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        FollowFrame();
        break;
    default:
        break;
    }
    return handled;
}

void TForm1::FollowFrame()
{
    // The form's bounds include the frame, which the window manager reports
    // only after the window is on screen, and again whenever it changes it.
    // Only a change of the frame refits the client size, so a size the user
    // gives the window is never undone; once the size differs from the fit
    // (the user's doing, or a maximised window) the form stops following.
    if (!followFrame_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame == frame_)
        return;
    if (size() != OuterSize - frame_ || windowState() != Qt::WindowNoState) {
        followFrame_ = false;
        return;
    }
    frame_ = frame;
    resize(OuterSize - frame);
}

QWidget& TForm1::Control(std::string_view name) const
{
    auto* control = ui->ClientArea->findChild<QWidget*>(Text(name), Qt::FindDirectChildrenOnly);
    if (!control)
        qFatal("the form has no control %s", qPrintable(Text(name)));
    return *control;
}

int TForm1::RowCount() const { return ui->SpinEdit1->Value(); }
int TForm1::ColCount() const { return ui->SpinEdit2->Value(); }

void TForm1::Button1Click()
{
    const GridScreen screen = DescribeGridScreen(RowCount(), ColCount());
    for (const std::string_view setup : screen.hidden)
        Control(setup).hide();
    for (const GridCell& cell : screen.cells)
        CreateCell(*ui->ClientArea, cell);
    for (const PlacedControl& placed : {screen.inputButton, screen.report}) {
        QWidget& control = Control(placed.name);
        control.move(placed.place.x, placed.place.y);
        control.show();
    }
    FitClientArea(*ui->ClientArea);
    // The create button had the focus and is hidden now; typing starts in
    // the first cell, and a key can no longer reach the hidden button.
    Control(screen.firstFocus).setFocus();
}

void TForm1::Button2Click()
{
    const PressResult press
        = PressInput(state_, RowCount(), ColCount(), GatherCells(*ui->ClientArea));
    if (!press.error.empty())
        return ShowException(presenter_, this, press.error);
    AppendToMemo(*ui->Memo1, press.report);
}

}  // namespace kelmora::qt
