#pragma once
// How a key, a deletion, a paste or a drop changes an input cell, as its edit
// mask "999;0; " has it: CellDigits places, each a digit or a blank, typing
// overwrites the place at the caret. Both front ends edit their cells by this.

#include <string>
#include <string_view>

#include "form/cell_rule.h"

namespace kelmora {

// What an empty place shows.
inline constexpr char CellBlank = ' ';

// What a place can take: an ASCII digit or the blank. Nothing else takes a
// place, not even another script's digit or a NUL.
constexpr bool CellTakes(char32_t ch) { return CellKeeps(ch) || ch == U' '; }

// A cell as it is edited: its places and its caret, the selection running
// from anchor to caret (empty when they are equal).
struct CellEdit {
    std::string places = std::string(CellDigits, CellBlank);
    int caret = 0;  // 0..CellDigits
    int anchor = 0;
    friend bool operator==(const CellEdit&, const CellEdit&) = default;
};

// A cell showing the text (digits and blanks, filled up with blanks), the
// caret at `caret` and nothing selected.
CellEdit CellShowing(std::string_view text, int caret = 0);

// Typed, pasted or dropped text put in at the caret. A selection is blanked
// first and the caret goes to its start; then each character a place takes,
// in order, overwrites the place at the caret and moves the caret right,
// until the last place is filled. Other characters take no place.
CellEdit PutInCell(CellEdit cell, std::u32string_view text);

// A whole text set at once (a message or an assistive tool replacing the
// text): put into an empty cell from its first place, so it holds what
// typing the text there would leave.
CellEdit SetCellText(std::u32string_view text);

// An edit the cell learns of only once it is made (an assistive tool's or
// autofill's text put in): `shown` is what the cell showed before, `now`
// what the field holds after, `put` the text that went in, ending at `end`
// in `now`. Where `now` is `shown` with one stretch replaced by `put`, the
// text goes in over that stretch as typing it there would; anything else
// goes in as a whole text set (SetCellText of `now`).
CellEdit PutInCellAfter(
    std::string_view shown, std::u32string_view now, std::u32string_view put, std::size_t end);

enum class CellErase { Backward, Forward };  // Backspace, Delete

// A selection is blanked, the caret at its start. Else Backspace blanks the
// place before the caret and moves the caret onto it, Delete blanks the place
// at the caret and leaves the caret there.
CellEdit EraseInCell(CellEdit cell, CellErase way);

// Left (by -1) and Right (by 1) move the caret across the places, Shift
// (`select`) extending the selection; without Shift a selection collapses
// to its start (Left) or its end (Right).
CellEdit MoveInCell(CellEdit cell, int by, bool select);

// Where a click or a drop at a place puts the caret: not past the typed
// text, so what comes next continues it.
int CellClickPlace(std::string_view places, int place);

// The text the cell's number is read from (CellValueText of its places).
std::string_view CellEditText(const CellEdit& cell);

}  // namespace kelmora
