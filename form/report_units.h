#pragma once
// The text around an offset, by character, word, sentence or line, as the
// accessibility interfaces ask for it. Only whole lines around the offset
// are read, more of them only while the unit may reach past them (a run of
// blanks and empty lines is one word unit), so a lookup in a long report
// costs what its neighbourhood does.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "form/report_text.h"

namespace kelmora::report {

enum class Unit { Char, Word, Sentence, Line, All };
enum class Side { Before, At, After };

// Where the units of a kind other than Line and All begin and end strictly
// inside `piece`, a run of whole lines, in order, as offsets into it: what
// the platform's own text segmentation says, so that a screen reader reads
// words as everywhere else on the desktop.
using UnitBounds = std::function<std::vector<std::size_t>(std::u16string_view piece, Unit unit)>;

// The unit at the offset (-1: the end of the text), or the one before or
// after it; none before the start, past the end, or in an empty text.
std::optional<Span> UnitNear(
    const ReportText& text, long long offset, Unit unit, Side side, const UnitBounds& bounds);

}  // namespace kelmora::report
