/*
 * Converts between 32-bit integers and decimal text; a text that is refused ends in a ConvertError
 * quoting it whole, leading blanks included.
 */
#include "number_text.h"

#include <limits>

namespace kelmora {

namespace {

std::string Message(std::string_view text)
{
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid integer value");
    return message;
}

}  // namespace

ConvertError::ConvertError(std::string_view text)
    : std::runtime_error(Message(text))
{
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

std::int32_t StrToInt(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        throw ConvertError(text);

    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const char ch : text.substr(first)) {
        // A sign is refused too, so a negative number written by IntToStr does not read back.
        if (ch < '0' || ch > '9')
            throw ConvertError(text);
        value = value * 10 + (ch - '0');
        // Tested after each digit, so the 64-bit value cannot overflow: 2147483648 is refused at
        // its tenth digit.
        if (value > limit)
            throw ConvertError(text);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace kelmora
