#include "ui/t_spin_edit.h"

#include "form/counter_rule.h"

TSpinEdit::TSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
}

int TSpinEdit::Value() const { return kelmora::CounterValue(cleanText().toStdString()); }

QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    const std::u32string typed = input.toStdU32String();
    const auto cursor = static_cast<int>(input.left(pos).toStdU32String().size());
    const kelmora::KeptText kept = kelmora::KeepCounterText(typed, cursor);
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
    input = QString::fromStdString(kelmora::CounterText(input.toStdString()));
}
