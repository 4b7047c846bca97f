#include "ui/t_spin_edit.h"

#include <QStyle>

#include "form/counter_rule.h"

namespace kelmora::qt {

TSpinEdit::TSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
}

int TSpinEdit::Value() const { return CounterValue(cleanText().toStdString()); }

void TSpinEdit::stepBy(int steps)
{
    // QSpinBox would step from the last value in range, or not at all while
    // the text is out of it.
    setValue(CounterStep(cleanText().toStdString(), steps));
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

    bool isNumber = false;
    const int typedValue = input.toInt(&isNumber);
    return isNumber && typedValue >= minimum() && typedValue <= maximum()
        ? QValidator::Acceptable
        : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& input) const
{
    input = QString::fromStdString(CounterText(input.toStdString()));
}

}  // namespace kelmora::qt
