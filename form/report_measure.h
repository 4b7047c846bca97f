#pragma once
// What the report model needs to know of the font the front end draws in:
// text widths in pixels, and the height of a row.

#include <cstddef>
#include <functional>
#include <string_view>

namespace kelmora::report {

struct Measure {
    // How many leading characters of `piece` fit in `width` pixels; 0 when
    // not even the first does.
    std::function<std::size_t(std::u16string_view piece, double width)> fit;
    // How wide `piece` is, in pixels.
    std::function<double(std::u16string_view piece)> width;
    double rowHeight = 1;
};

}  // namespace kelmora::report
