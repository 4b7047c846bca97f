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

QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const
{
    if (input.size() > MaxTypedDigits)
        return QValidator::Invalid;
    for (const QChar ch : input)
        if (ch < u'0' || ch > u'9')
            return QValidator::Invalid;
    if (input.isEmpty())
        return QValidator::Intermediate;
    const int typed = input.toInt();
    return typed >= minimum() && typed <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& input) const { input = QString::number(ClampedValue(input, minimum(), maximum())); }
