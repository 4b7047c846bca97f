#include "t_mask_edit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>

namespace {

constexpr int CellWidth = 25;
constexpr int CellBorder = 8;

// The mask's digit test takes any Unicode digit; the cell takes 0-9 only.
// Other digits are dropped, as the mask drops letters, and the blanks
// after the kept characters keep the mask's length.
class AsciiDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int keptBeforePos = 0;
        for (qsizetype k = 0; k < input.size(); ++k) {
            const QChar ch = input[k];
            if (ch != u' ' && (ch < u'0' || ch > u'9'))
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

}  // namespace

TMaskEdit::TMaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("000; "));
    setValidator(new AsciiDigitsValidator(this));
    setFixedSize(CellWidth, fontMetrics().height() + CellBorder);
    // QLineEdit keeps two pixels of its own on each side inside the frame;
    // in a 25-pixel cell that scrolls the third digit out of sight, so they
    // are given back to the text.
    setTextMargins(-2, 0, -2, 0);
}

QString TMaskEdit::Text() const
{
    QString shown = displayText();
    qsizetype end = shown.size();
    while (end > 0 && shown[end - 1] == u' ')
        --end;
    shown.truncate(end);
    return shown;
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
    const auto typed = static_cast<int>(Text().size());
    if (!hasSelectedText() && cursorPosition() > typed)
        setCursorPosition(typed);
}
