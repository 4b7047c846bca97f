#pragma once
// What the report area answers the questions a multi-line edit is asked
// about its rows, caret and selection, as the system's edit control on
// Windows answers its messages (EM_LINEINDEX, EM_LINELENGTH, EM_GETSEL...).
// Rows are the rows at the area's width, as there; offsets count the
// platform's line end as the text holds it. The front end reads the
// message's numbers, asks here, and writes the answer back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "form/report_model.h"

namespace kelmora::report {

// Where the row starts; the caret's row for a negative row, none past the
// last row (EM_LINEINDEX).
std::optional<std::size_t> RowStartAsked(const ReportModel& model, long long row);

// The row showing the position; the caret's for a negative one, the last
// row's past the text (EM_LINEFROMCHAR).
std::size_t RowOfAsked(const ReportModel& model, long long at);

// How long the row showing the position is, its line end left out. -1
// asks what the selection leaves of the rows it is on: the part before it
// on its first row and after it on its last (EM_LINELENGTH).
std::size_t RowLengthAsked(const ReportModel& model, long long at);

// The row's text, its line end left out; the caret's row for a negative
// row, none past the last row (EM_GETLINE).
std::optional<std::u16string_view> RowTextAsked(const ReportModel& model, long long row);

// A selection set from outside: from `from` to `to`, to the text's end
// for a negative `to`; a negative `from` only takes the selection away,
// the caret staying where it is (EM_SETSEL). As every selection, it never
// ends inside a line end.
void SelectAsked(ReportModel& model, long long from, long long to);

// The selection's ends in one signed 32-bit number, `from` in the low 16
// bits and `to` in the high; -1 when `to` does not fit in 16 bits
// (EM_GETSEL's answer).
std::int32_t PackedSelection(Span selection);

// Two numbers in the 16-bit halves of one, each cut to its low 16 bits as
// the edit cuts them (EM_CHARFROMPOS's position and row).
std::uint32_t PackedPair(std::size_t low, std::size_t high);

// A place in pixels in the 16-bit halves of one, each clamped into a
// signed 16-bit number first (EM_POSFROMCHAR's answer).
std::uint32_t PackedPlace(Point place);

// The place of the character at `at`; none at or past the text's end,
// where the edit knows no character (EM_POSFROMCHAR).
std::optional<Point> CharPlaceAsked(const ReportModel& model, std::size_t at);

}  // namespace kelmora::report
