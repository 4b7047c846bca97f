#pragma once
// Where the report area's rows start: each line of the text (lines end with
// "\r\n") is wrapped at blanks to the area's width, and a word wider than
// the area is cut. Kept apart from the window so that the rule can be
// checked with any measure of text.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace kelmora::win32 {

// How many leading characters of `piece` fit in `width` pixels.
using FitText = std::function<std::size_t(std::wstring_view piece, int width)>;

bool IsBlank(wchar_t ch);

// Appends to `rows` the start of every row from `from` to the end of `text`;
// `from` is the start of a line. A row holds whole words, each with the
// blanks after it, as many as fit in `width`; a word wider than that is cut
// where it stops fitting, as the system's edit wraps.
void WrapRows(std::wstring_view text, std::size_t from, int width, const FitText& fit,
    std::vector<std::size_t>& rows);

}  // namespace kelmora::win32
