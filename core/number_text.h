#pragma once
// Numbers as the report and the input cells write them: plain decimal.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelmora {

// A text that is not an integer; what() is the message the user sees.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(std::string_view text);
};

std::string IntToStr(std::int32_t value);

// Skips leading blanks, then takes decimal digits only. Throws ConvertError
// for an empty text, any other character (a blank after or between digits
// included, so callers strip trailing blanks first) and values beyond 32 bits.
std::int32_t StrToInt(std::string_view text);

}  // namespace kelmora
