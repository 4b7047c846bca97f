#include "form/report_rows.h"

#include <algorithm>

namespace kelmora::report {

bool IsBlank(char16_t ch) { return ch == u' ' || ch == u'\t'; }

namespace {

// What fits of `rest`, asked of ever longer pieces: measuring the whole rest
// of a long line for every row would make wrapping it quadratic.
std::size_t Fitting(std::u16string_view rest, double width, const decltype(Measure::fit)& fit)
{
    constexpr std::size_t FirstPiece = 64;
    std::size_t piece = std::min(rest.size(), FirstPiece);
    for (;;) {
        const std::size_t fits = std::min(fit(rest.substr(0, piece), width), piece);
        if (fits < piece || piece == rest.size())
            return fits;
        piece = std::min(rest.size(), piece * 2);
    }
}

}  // namespace

void WrapLine(std::u16string_view line, std::size_t start, double width,
    const decltype(Measure::fit)& fit, std::vector<std::uint32_t>& rows)
{
    std::size_t at = 0;
    for (;;) {
        rows.push_back(static_cast<std::uint32_t>(start + at));
        const std::u16string_view rest = line.substr(at);
        const std::size_t fits = Fitting(rest, width, fit);
        if (fits >= rest.size())
            return;
        // The row ends where the last word that fits with the blanks after
        // it begins.
        std::size_t end = fits;
        while (end > 0 && !(IsBlank(rest[end - 1]) && !IsBlank(rest[end])))
            --end;
        if (end == 0) {
            // A word wider than the row is cut, at least one character to a
            // row; blanks right after the cut stay with it.
            end = fits > 0 ? fits : 1;
            while (end < rest.size() && IsBlank(rest[end]))
                ++end;
        }
        at += end;
        if (at >= line.size())
            return;
    }
}

}  // namespace kelmora::report
