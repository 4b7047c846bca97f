// Any text given to StrToInt: blanks then decimal digits within 32 bits (an
// input cell's three digits among them) convert to their value; every other
// text throws ConvertError with the message the user sees.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form/number_text.h"
#include "fuzz/require.h"

namespace {

// The value a text stands for, worked out digit by digit without the core.
std::optional<std::int64_t> ExpectedValue(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    std::string_view digits = text.substr(first);
    if (digits.empty())
        return std::nullopt;
    for (const char ch : digits)
        if (ch < '0' || ch > '9')
            return std::nullopt;
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;  // ten digits at most: no overflow here
    for (const char ch : digits)
        value = value * 10 + (ch - '0');
    if (value > 2147483647)
        return std::nullopt;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> expected = ExpectedValue(text);
    try {
        const std::int32_t value = kelmora::StrToInt(text);
        KELMORA_REQUIRE(expected.has_value());
        KELMORA_REQUIRE(value == *expected);
    } catch (const kelmora::ConvertError& error) {
        KELMORA_REQUIRE(!expected.has_value());
        // what() is a C string, so a text with a NUL byte shows up to it only.
        const std::string message = "'" + text + "' is not a valid integer value";
        KELMORA_REQUIRE(std::string_view(error.what()) == message.substr(0, message.find('\0')));
    }
    return 0;
}
