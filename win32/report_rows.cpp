#include "win32/report_rows.h"

namespace kelmora::win32 {

bool IsBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }

namespace {

// The rows of one line (no line end in it) that starts at `start`.
void WrapLine(std::wstring_view line, std::size_t start, int width, const FitText& fit,
    std::vector<std::size_t>& rows)
{
    std::size_t at = 0;
    for (;;) {
        rows.push_back(start + at);
        const std::wstring_view rest = line.substr(at);
        const std::size_t fits = fit(rest, width);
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

}  // namespace

void WrapRows(std::wstring_view text, std::size_t from, int width, const FitText& fit,
    std::vector<std::size_t>& rows)
{
    std::size_t start = from;
    for (;;) {
        const std::size_t end = text.find(L"\r\n", start);
        const std::size_t lineEnd = end == std::wstring_view::npos ? text.size() : end;
        WrapLine(text.substr(start, lineEnd - start), start, width, fit, rows);
        if (end == std::wstring_view::npos)
            return;
        start = end + 2;
    }
}

}  // namespace kelmora::win32
