#include "form/report_units.h"

#include <algorithm>

namespace kelmora::report {

namespace {

// The boundaries of text[from, to), from and to included. The span is whole
// lines: every kind of unit breaks after a line end, so the boundaries
// strictly inside are those of the whole text.
std::vector<std::size_t> Boundaries(const ReportText& text, std::size_t firstLine,
    std::size_t lastLine, std::size_t from, std::size_t to, Unit unit, const UnitBounds& bounds)
{
    std::vector<std::size_t> found{from};
    if (unit == Unit::Line) {
        for (std::size_t line = firstLine + 1; line <= lastLine; ++line)
            found.push_back(text.LineStart(line));
    } else {
        for (const std::size_t at : bounds(text.Text().substr(from, to - from), unit))
            if (at > 0 && from + at < to && from + at > found.back())
                found.push_back(from + at);
    }
    if (found.back() != to)
        found.push_back(to);
    return found;
}

}  // namespace

std::optional<Span> UnitNear(
    const ReportText& text, long long offset, Unit unit, Side side, const UnitBounds& bounds)
{
    const auto size = static_cast<long long>(text.Size());
    if (offset == -1)
        offset = size;
    if (offset < 0 || offset > size || size == 0)
        return std::nullopt;
    if (unit == Unit::All)
        return side == Side::At ? std::optional<Span>({0, text.Size()}) : std::nullopt;
    const auto at = static_cast<std::size_t>(offset);
    const std::size_t lines = text.LineCount();
    const std::size_t line = text.LineOf(at);
    for (std::size_t above = 1, below = 1;;) {
        const std::size_t first = line > above ? line - above : 0;
        const std::size_t last = std::min(lines - 1, line + below);
        const std::size_t from = text.LineStart(first);
        const std::size_t to = last + 1 < lines ? text.LineStart(last + 1) : text.Size();
        const std::vector<std::size_t> b = Boundaries(text, first, last, from, to, unit, bounds);
        const auto count = static_cast<long long>(b.size());
        // The unit at the offset starts at b[i]. At the end of the text it
        // is the last unit, but there is no character there.
        auto i = static_cast<long long>(std::upper_bound(b.begin(), b.end(), at) - b.begin()) - 1;
        if (offset == size)
            i = unit == Unit::Char ? count - 1 : std::max(0LL, count - 2);
        const long long lo = side == Side::Before ? i - 1 : side == Side::At ? i : i + 1;
        const long long hi = lo + 1;
        // Before the text's own start or past its end there is no unit.
        if ((lo < 0 && from == 0) || (hi >= count && to == text.Size()))
            return std::nullopt;
        const auto bound = [&b](long long k) { return b[static_cast<std::size_t>(k)]; };
        const bool lowInside = lo >= 0 && lo < count && (bound(lo) > from || from == 0);
        const bool highInside = hi < count && (bound(hi) < to || to == text.Size());
        if (lowInside && highInside)
            return Span{bound(lo), bound(hi)};
        if (!lowInside)
            above *= 2;
        if (!highInside)
            below *= 2;
    }
}

}  // namespace kelmora::report
