#pragma once
// The two counters for rows and columns: what their text keeps of a typed or
// pasted text, and the value it reads as.

#include <string>
#include <string_view>

#include "form/kept_text.h"

namespace kelmora {

inline constexpr int CounterMin = 2;
inline constexpr int CounterMax = 10;
// What both counters show at start.
inline constexpr int CounterStart = 2;
// Enough digits for any count a user means, few enough to stay in 32 bits.
inline constexpr int CounterDigits = 9;

// A leading sign and up to CounterDigits decimal digits; the rest is dropped.
KeptText KeepCounterText(std::u32string_view typed, int cursor);

// The text as a decimal number (leading blanks skipped, a sign allowed)
// clamped into CounterMin..CounterMax; CounterMin when it is not a number.
int CounterValue(std::string_view text);

// The text a counter shows once focus has left it: the text as it stands
// when clamping leaves the number it reads as (empty reads CounterMin, "05"
// reads 5, so both stay), else the clamped value ("25" shows "10").
std::string CounterTextOnLeaving(std::string_view text);

// The value an arrow key, an arrow button or the wheel sets: the number the
// text holds as it stands (CounterMin when it is not a number, not clamped
// first), plus `by` (1 up, -1 down), clamped into CounterMin..CounterMax. So
// 25 stepped down gives 10, 0 stepped up gives 2, 5 stepped up gives 6.
int CounterStep(std::string_view text, int by);

}  // namespace kelmora
