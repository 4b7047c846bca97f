#include "ui/t_form1.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "form/form_flow.h"
#include "ui/form_widgets.h"
#include "ui/t_mask_edit.h"
#include "ui/t_memo.h"
#include "ui/t_spin_edit.h"
#include "ui/utf8_text.h"

namespace kelmora::qt {

namespace {

const QPoint OuterPosition(FormBounds.left, FormBounds.top);
const QSize OuterSize(FormBounds.width, FormBounds.height);

QFont WindowFont()
{
    QFont font(Utf8Text(FontName));
    font.setPixelSize(FontPixels);
    return font;
}

constexpr std::size_t Index(Part part) { return static_cast<std::size_t>(part); }

}  // namespace

QWidget& TForm1::Control(Part part) const { return *controls_.at(Index(part)); }

template <typename W>
W& TForm1::ControlAs(Part part) const
{
    auto* widget = qobject_cast<W*>(&Control(part));
    if (!widget)
        qFatal(
            "%s is no %s", qPrintable(Control(part).objectName()), W::staticMetaObject.className());
    return *widget;
}

TForm1::TForm1(ErrorPresenter presenter, QWidget* parent)
    : QWidget(parent)
    , presenter_(std::move(presenter))
{
    setObjectName(QStringLiteral("TForm1"));
    setFont(WindowFont());
    setWindowTitle(Utf8Text(FormCaption));
    // The client area scrolls inside the window when the window is smaller
    // than what it shows.
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("FormLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scrollBox = new QScrollArea(this);
    scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    scrollBox->setFocusPolicy(Qt::NoFocus);
    scrollBox->setFrameShape(QFrame::NoFrame);
    scrollBox->setWidgetResizable(false);
    clientArea_ = new QWidget;
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    scrollBox->setWidget(clientArea_);
    layout->addWidget(scrollBox);

    CreateForm(*this);
    move(OuterPosition);
    resize(OuterSize);
    FitContent();
    connect(&ControlAs<QPushButton>(Part::CreateButton), &QPushButton::clicked, this,
        &TForm1::Button1Click);
    connect(&ControlAs<QPushButton>(Part::InputButton), &QPushButton::clicked, this,
        &TForm1::Button2Click);
}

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

int TForm1::RowCount() const { return ControlAs<TSpinEdit>(Part::RowsCounter).Value(); }
int TForm1::ColCount() const { return ControlAs<TSpinEdit>(Part::ColsCounter).Value(); }

void TForm1::Button1Click() { CreateGrid(session_, *this); }
void TForm1::Button2Click() { EnterData(session_, *this); }

void TForm1::CreateControl(const ControlSpec& control)
{
    controls_.at(Index(control.part)) = CreateControlWidget(*clientArea_, control);
}

void TForm1::CreateCell(const GridCell& cell)
{
    cells_.push_back(CreateCellWidget(*clientArea_, cell));
}

void TForm1::Show(Part part, bool shown) { Control(part).setVisible(shown); }

// A disabled widget takes no input, and its accessible interface offers no
// action and sets no value.
void TForm1::Disable(Part part) { Control(part).setEnabled(false); }

void TForm1::Move(Part part, Point place) { Control(part).move(place.x, place.y); }

void TForm1::FitContent()
{
    // The client area is as large as what it shows, so that the window
    // scrolls when it is smaller than that.
    QRect shown;
    for (const QWidget* control : controls_)
        if (!control->isHidden())
            shown |= control->geometry();
    for (const TMaskEdit* cell : cells_)
        if (!cell->isHidden())
            shown |= cell->geometry();
    clientArea_->resize(shown.right() + 1, shown.bottom() + 1);
}

void TForm1::FocusCell(std::size_t index) { cells_.at(index)->setFocus(); }

std::string TForm1::CounterText(Part counter) const
{
    return ControlAs<TSpinEdit>(counter).cleanText().toStdString();
}

std::string TForm1::CellText(std::size_t index) const
{
    return cells_.at(index)->displayText().toStdString();
}

void TForm1::AppendReport(std::string_view lines)
{
    ControlAs<TMemo>(Part::Report).Append(Utf8Text(lines));
}

void TForm1::ShowError(std::string_view text) { presenter_(this, Utf8Text(text)); }

}  // namespace kelmora::qt
