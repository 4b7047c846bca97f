#include "t_spin_edit.h"

#include <algorithm>

#include "number_text.h"

namespace {

// Enough digits for any count a user means, few enough to stay in 32 bits.
constexpr qsizetype MaxTypedDigits = 9;

int ClampedValue(const QString& text, int lo, int hi)
{
    try {
        return std::clamp(kelmora::StrToInt(text.toStdString()), lo, hi);
    } catch (const kelmora::ConvertError&) {
        return lo;
    }
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
}

int TSpinEdit::Value() const { return ClampedValue(cleanText(), minimum(), maximum()); }

QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    // Keep the digits of whatever was typed or pasted, as many as fit.
    QString digits;
    int newPos = 0;
    for (qsizetype k = 0; k < input.size(); ++k) {
        const bool kept = input[k] >= u'0' && input[k] <= u'9' && digits.size() < MaxTypedDigits;
        if (kept)
            digits += input[k];
        if (k < pos && kept)
            ++newPos;
    }
    input = digits;
    pos = newPos;

    if (input.isEmpty())
        return QValidator::Intermediate;
    const int typed = input.toInt();
    return typed >= minimum() && typed <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& input) const
{
    input = QString::number(ClampedValue(input, minimum(), maximum()));
}
