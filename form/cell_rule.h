#pragma once
// The input cells: the characters a cell's digits may be, and the text its
// number is read from. How keys, pastes and drops edit a cell is in
// form/cell_edit.h.

#include <string_view>

namespace kelmora {

// A cell holds at most this many digits, so its values run from 0 to 999.
inline constexpr int CellDigits = 3;

// ASCII digits only: other scripts' digits, signs, letters and blanks are
// dropped, as a digit mask drops them.
constexpr bool CellKeeps(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// The text a cell's number is read from: the shown text less its trailing
// blanks (a digit mask shows its empty places as blanks).
std::string_view CellValueText(std::string_view shown);

}  // namespace kelmora
