#pragma once
// Numbers as the input cells and the counters hold them: plain decimal text.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace kelmora {

// A text that is not an integer; what() is the message the user sees.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(std::string_view text);
};

enum class Sign { Refused, Allowed };

// Skips leading blanks, then takes an optional sign (when allowed) and at
// least one decimal digit, and nothing else: a blank after or between the
// digits fails too. Nothing for any other text or a value beyond 32 bits.
std::optional<std::int32_t> ParseDecimal(std::string_view text, Sign sign);

// A cell's number: ParseDecimal without a sign, which a cell cannot hold.
// Throws ConvertError for any other text, so callers strip trailing blanks
// first.
std::int32_t StrToInt(std::string_view text);

}  // namespace kelmora
