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

using WidthOf = std::function<double(std::u16string_view piece)>;

// A measure over the toolkit's `width`, whose fit adds up remembered widths
// of characters and of pairs of them (a pair's kerning), so that wrapping a
// report asks the toolkit only about what it has not seen: shaping every
// appended line made a press twice as slow. Near the edge, within what
// adding up can be off by, the toolkit's own widths settle the fit, so it
// answers as asking the toolkit would. Pieces with surrogates are asked
// of the toolkit. `width` itself is passed through.
Measure RememberingMeasure(WidthOf width, double rowHeight);

}  // namespace kelmora::report
