#pragma once
// UTF-8 text of the case tables as code points, for the rules that take them.

#include <string>
#include <string_view>

namespace kelmora::testing {

// Well-formed UTF-8 only: the tables' own texts.
inline std::u32string CodePoints(std::string_view utf8)
{
    std::u32string points;
    for (std::size_t k = 0; k < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[k]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int n = 1; n <= extra && k + static_cast<std::size_t>(n) < utf8.size(); ++n)
            point = (point << 6)
                | (static_cast<unsigned char>(utf8[k + static_cast<std::size_t>(n)]) & 0x3F);
        points += point;
        k += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

}  // namespace kelmora::testing
