/*
 * Reads decimal text into 32-bit integers through one strict parser, ParseDecimal, which reports
 * failure as an empty optional; StrToInt turns that failure into an exception carrying the text.
 */
#include "form/number_text.h"

#include <limits>
#include <string>

namespace kelmora {
namespace {

std::string Message(std::string_view text)
{
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid integer value");
    return message;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

ConvertError::ConvertError(std::string_view text)
    : std::runtime_error(Message(text))
{
}

std::optional<std::int32_t> ParseDecimal(std::string_view text, Sign sign)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    const bool negative = text[at] == '-';
    // When signs are refused, the sign stays in place and fails the digit test below.
    if (sign == Sign::Allowed && (text[at] == '-' || text[at] == '+'))
        ++at;
    if (at == text.size())
        return std::nullopt;

    // The magnitude of the most negative 32-bit value.
    const std::int64_t limit
        = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (const char ch : text.substr(at)) {
        if (!IsDigit(ch))
            return std::nullopt;
        magnitude = magnitude * 10 + (ch - '0');
        // Tested after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is. 2147483648 passes only with a minus in front.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t StrToInt(std::string_view text)
{
    if (const std::optional<std::int32_t> value = ParseDecimal(text, Sign::Refused))
        return *value;
    throw ConvertError(text);
}

}  // namespace kelmora
