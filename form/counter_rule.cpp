/*
 * Filters a counter's text as it is edited and reads a number in range from whatever text is left.
 * The filter may leave a lone sign or nothing at all, so the readers parse the text afresh on each
 * call and fall back to CounterMin when ParseDecimal gives nothing.
 */
#include "form/counter_rule.h"

#include <algorithm>
#include <cstdint>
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
        // The incoming cursor counts typed characters, so dropped ones before it must not count:
        // "1a2" with the cursor at 2 keeps "12" with the cursor at 1.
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

std::string CounterTextOnLeaving(std::string_view text)
{
    // Unreadable text gives CounterMin here and in CounterValue, so a lone "-" stays as it stands.
    const std::int32_t read = ParseDecimal(text, Sign::Allowed).value_or(CounterMin);
    const int value = CounterValue(text);
    return read == value ? std::string(text) : std::to_string(value);
}

int CounterStep(std::string_view text, int by)
{
    const std::optional<std::int32_t> number = ParseDecimal(text, Sign::Allowed);
    // In 64 bits: the text may hold the largest 32-bit value.
    const std::int64_t stepped = std::int64_t{number.value_or(CounterMin)} + by;
    return static_cast<int>(std::clamp<std::int64_t>(stepped, CounterMin, CounterMax));
}

}  // namespace kelmora
