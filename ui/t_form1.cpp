#include "ui/t_form1.h"

#include <QEvent>

#include "form/cell_name.h"
#include "form/form_layout.h"
#include "form/grid_layout.h"
#include "form/press.h"
#include "ui/computation_run.h"
#include "ui/error_box.h"
#include "ui/input_grid.h"
#include "ui_main_window.h"

TForm1* Form1 = nullptr;

namespace {

const QPoint OuterPosition(kelmora::FormBounds.left, kelmora::FormBounds.top);
const QSize OuterSize(kelmora::FormBounds.width, kelmora::FormBounds.height);

QFont WindowFont()
{
    QFont font(QString::fromUtf8(kelmora::FontName.data(), kelmora::FontName.size()));
    font.setPixelSize(kelmora::FontPixels);
    return font;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    setFont(WindowFont());
    ui->setupUi(this);
    setWindowTitle(
        QString::fromUtf8(kelmora::FormCaption.data(), qsizetype(kelmora::FormCaption.size())));
    move(OuterPosition);
    resize(OuterSize);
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

int TForm1::RowCount() const { return ui->SpinEdit1->Value(); }
int TForm1::ColCount() const { return ui->SpinEdit2->Value(); }

void TForm1::Button1Click()
{
    const std::initializer_list<QWidget*> setupControls
        = {ui->Label1, ui->Label2, ui->SpinEdit1, ui->SpinEdit2, ui->Button1};
    for (QWidget* setup : setupControls)
        setup->hide();
    ui->Button2->show();

    const int C = ColCount();
    const int R = RowCount();
    CreateGridCells(*ui->ClientArea, R, C);
    const kelmora::Point button = kelmora::InputButtonPosition(ui->Button2->width(), R, C);
    ui->Button2->move(button.x, button.y);
    const kelmora::Point report = kelmora::ReportPosition(C);
    ui->Memo1->move(report.x, report.y);
    ui->Memo1->show();
    FitClientArea(*ui->ClientArea);
    // The create button had the focus and is hidden now; typing starts in
    // the first cell, and a key can no longer reach the hidden button.
    if (auto* first = ui->ClientArea->findChild<QWidget*>(
            QString::fromStdString(kelmora::CellName(kelmora::CostCell(1, 1)))))
        first->setFocus();
}

void TForm1::Button2Click()
{
    const kelmora::PressResult press
        = kelmora::PressInput(state_, RowCount(), ColCount(), GatherCells(*ui->ClientArea));
    if (!press.error.empty())
        return ShowException(this, press.error);
    AppendToMemo(*ui->Memo1, press.report);
}
