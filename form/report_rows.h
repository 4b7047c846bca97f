#pragma once
// Where a line of the report breaks into rows at a width: at blanks, a row
// holding whole words, each with the blanks after it, as many as fit; a
// word wider than the row is cut where it stops fitting. The same rule on
// both platforms, and the system's edit's on Windows.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "form/report_measure.h"

namespace kelmora::report {

bool IsBlank(char16_t ch);

// Appends to `rows` the start of every row of `line`, a line without its
// line end that starts at offset `start` of the text. The measure is asked
// about pieces no longer than about twice the row, so a line costs what its
// length does, however long it is.
void WrapLine(std::u16string_view line, std::size_t start, double width,
    const decltype(Measure::fit)& fit, std::vector<std::uint32_t>& rows);

}  // namespace kelmora::report
