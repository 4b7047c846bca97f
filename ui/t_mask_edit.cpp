#include "ui/t_mask_edit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>

#include "form/cell_rule.h"
#include "form/grid_layout.h"

namespace kelmora::qt {
namespace {

// The mask's digit test takes any Unicode digit; the cell keeps what the cell
// rule keeps. Other characters are dropped, as the mask drops letters, and
// blanks after the kept characters keep the mask's length.
class CellValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int keptBeforePos = 0;
        for (qsizetype k = 0; k < input.size(); ++k) {
            const QChar ch = input[k];
            if (ch != u' ' && !kelmora::CellKeeps(ch.unicode()))
                continue;
            kept += ch;
            if (k < pos)
                ++keptBeforePos;
        }
        if (kept.size() != input.size()) {
            pos = keptBeforePos;
            input = kept.leftJustified(input.size(), u' ');
        }
        return Acceptable;
    }
};

// Every place an optional digit, an empty place shown as a blank.
QString CellMask() { return QString(kelmora::CellDigits, u'0') + QStringLiteral("; "); }

}  // namespace

TMaskEdit::TMaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setInputMask(CellMask());
    setValidator(new CellValidator(this));
    setFixedSize(kelmora::CellWidth, kelmora::CellHeight(fontMetrics().height()));
    // QLineEdit keeps two pixels of its own on each side inside the frame;
    // in a 25-pixel cell that scrolls the third digit out of sight, so they
    // are given back to the text.
    setTextMargins(-2, 0, -2, 0);
}

void TMaskEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Like any edit field: reached by Tab, typing replaces the content
    // (a masked QLineEdit would only put the caret on the first blank).
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void TMaskEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // A click past the typed digits would leave the caret at the mask's end,
    // where every digit typed is dropped; put it right after the digits.
    const auto typed = static_cast<int>(kelmora::CellValueText(displayText().toStdString()).size());
    if (!hasSelectedText() && cursorPosition() > typed)
        setCursorPosition(typed);
}

}  // namespace kelmora::qt
