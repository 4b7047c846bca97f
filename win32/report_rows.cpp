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
        std::size_t end = fits;
        if (IsBlank(rest[end])) {
            // The blanks after the last word that fits stay on its row.
            while (end < rest.size() && IsBlank(rest[end]))
                ++end;
            if (end == rest.size())
                return;
        } else {
            // Back to the start of the word that does not fit; a word wider
            // than the row is cut, at least one character to a row.
            while (end > 0 && !IsBlank(rest[end - 1]))
                --end;
            if (end == 0)
                end = fits > 0 ? fits : 1;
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
