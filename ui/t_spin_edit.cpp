#include "ui/t_spin_edit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

#include "form/counter_rule.h"

namespace kelmora::qt {

TSpinEdit::TSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    setRange(CounterMin, CounterMax);
    // Set as text: the spin box's start text is empty, which already reads
    // as the least value and so would be kept.
    SetText(QString::number(CounterStart));
}

void TSpinEdit::SetText(const QString& text)
{
    // Where the spin box's own rewrite leaves the caret: where it was.
    const int caret = lineEdit()->cursorPosition();
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

int TSpinEdit::Value() const { return CounterValue(cleanText().toStdString()); }

void TSpinEdit::stepBy(int steps)
{
    // QSpinBox would step from the last value in range, or not at all while
    // the text is out of it. A step writes its number even where the text
    // already reads as it (empty stepped down shows 2), so the text is set
    // here rather than through the value.
    SetText(QString::number(CounterStep(cleanText().toStdString(), steps)));
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this))
        selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // A step is offered wherever it would change the text.
    const std::string text = cleanText().toStdString();
    StepEnabled enabled = StepNone;
    if (std::to_string(CounterStep(text, 1)) != text)
        enabled |= StepUpEnabled;
    if (std::to_string(CounterStep(text, -1)) != text)
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    const std::u32string typed = input.toStdU32String();
    const auto cursor = static_cast<int>(input.left(pos).toStdU32String().size());
    const KeptText kept = KeepCounterText(typed, cursor);
    input = QString::fromStdString(kept.text);
    pos = kept.cursor;
    // Every text the rule keeps reads as a value, so the spin box takes each
    // as it is typed and its value never lags behind the text.
    return QValidator::Acceptable;
}

int TSpinEdit::valueFromText(const QString& text) const { return CounterValue(text.toStdString()); }

QString TSpinEdit::textFromValue(int value) const
{
    // The spin box writes the value's text back whenever the focus leaves,
    // Enter is pressed or a client sets the value; the text as it stands
    // (what the rule keeps of it) stays when that is what leaving keeps and
    // it reads as the value, as "05" for 5 and empty for 2.
    const std::u32string shown = cleanText().toStdU32String();
    const std::string kept = KeepCounterText(shown, static_cast<int>(shown.size())).text;
    if (CounterTextOnLeaving(kept) == kept && CounterValue(kept) == value)
        return QString::fromStdString(kept);
    return QString::number(value);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // The counters step by one, by the arrows; QSpinBox would step by ten.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

}  // namespace kelmora::qt
