/*
 * Holds the text in one string beside a sorted list of line starts, and answers where lines,
 * characters and words begin and end. Append and Set keep the two in step, and the list has at
 * least the entry 0, so an empty text is one empty line. Caret steps find their line through
 * LineOf and treat a line end as a single step, while word moves and WordAt stay within one line
 * unless they start at its edge.
 */
#include "form/report_text.h"

#include <algorithm>

#include "form/report_rows.h"

namespace kelmora::report {

namespace {

bool LowSurrogate(char16_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

// Both halves of a surrogate pair pass as letters, so a run of letters does not split a pair.
bool LetterOrDigit(char16_t ch)
{
    if ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'))
        return true;
    // Past ASCII, what is not a blank, a mark of the Latin-1 block or
    // general punctuation counts as a letter: the report's other letters
    // are Cyrillic.
    return ch >= 0xC0 && ch != 0xD7 && ch != 0xF7 && !(ch >= 0x2000 && ch <= 0x206F);
}

// The kind of character a word move steps over together.
enum class Kind { Blank, Word, Mark };

// Blanks are tested first, because under BlankSeparated whatever is left is Word. So "a,b" is one
// run there, and three under LettersAndDigits.
Kind KindOf(char16_t ch, WordRule rule)
{
    if (IsBlank(ch))
        return Kind::Blank;
    return rule == WordRule::BlankSeparated || LetterOrDigit(ch) ? Kind::Word : Kind::Mark;
}

}  // namespace

void ReportText::Append(std::u16string_view lines)
{
    if (!text_.empty()) {
        text_ += lineEnd_;
        lineStarts_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    // Offsets found in `lines` are shifted by this. With "\n", adding "c\nd" to "ab" starts the
    // new text at 3, and the line end found at 1 gives a line start at 3 + 1 + 1 = 5.
    const std::size_t start = text_.size();
    text_ += lines;
    for (std::size_t at = lines.find(lineEnd_); at != std::u16string_view::npos;
         at = lines.find(lineEnd_, at + lineEnd_.size()))
        lineStarts_.push_back(static_cast<std::uint32_t>(start + at + lineEnd_.size()));
}

void ReportText::Set(std::u16string_view text)
{
    text_.clear();
    // Reset before Append, which adds no line end or start of its own to an empty text.
    lineStarts_.assign(1, 0);
    Append(text);
}

// An offset inside a line end still belongs to the line it ends.
std::size_t ReportText::LineOf(std::size_t at) const
{
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), at);
    return static_cast<std::size_t>(after - lineStarts_.begin()) - 1;
}

std::size_t ReportText::LineEndAt(std::size_t line) const
{
    return line + 1 < lineStarts_.size() ? lineStarts_[line + 1] - lineEnd_.size() : text_.size();
}

Span ReportText::WholeLine(std::size_t at) const
{
    const std::size_t line = LineOf(at);
    return {LineStart(line), line + 1 < LineCount() ? LineStart(line + 1) : text_.size()};
}

std::size_t ReportText::Snap(long long at) const
{
    const auto clamped
        = static_cast<std::size_t>(std::clamp(at, 0LL, static_cast<long long>(text_.size())));
    const std::size_t line = LineOf(clamped);
    const std::size_t end = LineEndAt(line);
    // Only a line end longer than one unit has an inside: in "ab\r\ncd", 3 becomes 2.
    if (clamped > end)
        return end;
    if (clamped > 0 && clamped < text_.size() && LowSurrogate(text_[clamped]))
        return clamped - 1;
    return clamped;
}

std::size_t ReportText::CharLeft(std::size_t at) const
{
    if (at == 0)
        return 0;
    const std::size_t line = LineOf(at);
    if (at == LineStart(line))
        return LineEndAt(line - 1);
    // Snap carries the step over a whole surrogate pair, from just after it to its start.
    return Snap(static_cast<long long>(at) - 1);
}

std::size_t ReportText::CharRight(std::size_t at) const
{
    if (at >= text_.size())
        return text_.size();
    const std::size_t line = LineOf(at);
    if (at == LineEndAt(line))
        return LineStart(line + 1);
    return at + 1 < text_.size() && LowSurrogate(text_[at + 1]) ? at + 2 : at + 1;
}

// Steps over one run and the blanks after it; from a blank, over the blanks alone. In "foo, bar"
// under LettersAndDigits, 0 goes to 3, then 5.
std::size_t ReportText::WordRight(std::size_t at, WordRule rule) const
{
    const std::size_t end = LineEndAt(LineOf(at));
    if (at >= end)
        return CharRight(at);
    const Kind kind = KindOf(text_[at], rule);
    if (kind != Kind::Blank)
        while (at < end && KindOf(text_[at], rule) == kind)
            ++at;
    while (at < end && IsBlank(text_[at]))
        ++at;
    return at;
}

// The reverse order, blanks first and then the run before them: in "foo, bar" under
// LettersAndDigits, 8 goes to 5, then 3, then 0.
std::size_t ReportText::WordLeft(std::size_t at, WordRule rule) const
{
    const std::size_t start = LineStart(LineOf(at));
    if (at == start)
        return CharLeft(at);
    while (at > start && IsBlank(text_[at - 1]))
        --at;
    if (at == start)
        return at;
    const Kind kind = KindOf(text_[at - 1], rule);
    while (at > start && KindOf(text_[at - 1], rule) == kind)
        --at;
    return at;
}

Span ReportText::WordAt(std::size_t at, WordRule rule) const
{
    const std::size_t line = LineOf(at);
    const std::size_t start = LineStart(line);
    const std::size_t end = LineEndAt(line);
    // Grows both ways from `at`, so a position just after a word takes that word, and one touching
    // no letter or digit gives an empty span.
    if (rule == WordRule::LettersAndDigits) {
        std::size_t from = at;
        std::size_t to = at;
        while (from > start && LetterOrDigit(text_[from - 1]))
            --from;
        while (to < end && LetterOrDigit(text_[to]))
            ++to;
        return {from, to};
    }
    // The word with the blanks after it; on blanks, the word before them.
    std::size_t from = at;
    // Goes back to the first blank of the run, so the next loop can take the word before it: in
    // "foo  bar", 4 gives 0 to 5.
    if (from < end && IsBlank(text_[from]))
        while (from > start && IsBlank(text_[from - 1]))
            --from;
    while (from > start && !IsBlank(text_[from - 1]))
        --from;
    std::size_t to = at;
    while (to < end && !IsBlank(text_[to]))
        ++to;
    while (to < end && IsBlank(text_[to]))
        ++to;
    return {from, to};
}

}  // namespace kelmora::report
