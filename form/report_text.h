#pragma once
// The report's text, held once, and where its lines start.
//
// UTF-16: both toolkits draw, measure and count in UTF-16 code units (a
// QString's positions, the Windows edit messages' offsets, both platforms'
// accessibility offsets), so the model's offsets are theirs without a
// conversion, and the text is handed to them without one.
//
// The lines end in the platform's line end ("\n" or "\r\n"), which the
// offsets count as the platform's tools do; no position lies inside it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/report_policy.h"

namespace kelmora::report {

// A span of the text, [from, to).
struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
};

class ReportText {
public:
    explicit ReportText(std::u16string_view lineEnd)
        : lineEnd_(lineEnd)
    {
    }

    // Adds the lines (in the platform's line ends) after a line end of
    // their own, or at the start of an empty text; costs what they do.
    void Append(std::u16string_view lines);
    void Set(std::u16string_view text);

    std::u16string_view Text() const { return text_; }
    std::size_t Size() const { return text_.size(); }
    std::u16string_view LineEnd() const { return lineEnd_; }
    std::size_t LineCount() const { return lineStarts_.size(); }
    const std::vector<std::uint32_t>& LineStarts() const { return lineStarts_; }
    std::size_t LineOf(std::size_t at) const;
    std::size_t LineStart(std::size_t line) const { return lineStarts_[line]; }
    // Where the line's text ends, before its line end.
    std::size_t LineEndAt(std::size_t line) const;
    // The line at `at` with its line end, if it has one.
    Span WholeLine(std::size_t at) const;

    // `at` within the text, moved out of a line end or a surrogate pair to
    // their start.
    std::size_t Snap(long long at) const;
    std::size_t CharLeft(std::size_t at) const;
    std::size_t CharRight(std::size_t at) const;
    // The start of the next word, and of the word before; from a line's end
    // or start, over its line end.
    std::size_t WordRight(std::size_t at, WordRule rule) const;
    std::size_t WordLeft(std::size_t at, WordRule rule) const;
    // The word at `at`, as a double-click takes it.
    Span WordAt(std::size_t at, WordRule rule) const;

private:
    std::u16string_view lineEnd_;
    std::u16string text_;
    std::vector<std::uint32_t> lineStarts_{0};
};

}  // namespace kelmora::report
