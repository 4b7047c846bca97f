#include "form/counter_rule.h"

#include <algorithm>
#include <utility>

#include "form/number_text.h"

namespace kelmora {
namespace {

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }
bool IsSign(char32_t ch) { return ch == U'-' || ch == U'+'; }

}  // namespace

KeptText KeepCounterText(std::u32string_view typed, int cursor)
{
    KeptText kept;
    int digits = 0;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        const char32_t ch = typed[k];
        const bool keep = IsDigit(ch) ? digits < CounterDigits : IsSign(ch) && kept.text.empty();
        if (!keep)
            continue;
        kept.text += static_cast<char>(ch);
        digits += IsDigit(ch) ? 1 : 0;
        if (std::cmp_less(k, cursor))
            ++kept.cursor;
    }
    return kept;
}

int CounterValue(std::string_view text)
{
    const std::optional<std::int32_t> number = ParseDecimal(text, Sign::Allowed);
    return number ? std::clamp<std::int32_t>(*number, CounterMin, CounterMax) : CounterMin;
}

std::string CounterText(std::string_view text) { return std::to_string(CounterValue(text)); }

}  // namespace kelmora
