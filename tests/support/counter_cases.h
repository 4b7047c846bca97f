#pragma once
// The counters' case tables, run by both front ends' window tests. Every row
// starts on the setup screen with the counter emptied and focused; `typed`
// is UTF-8, typed one character a key.
//   CounterCases: the value read while the counter has focus and once it
//   has left it, and the text then shown: rewritten only when clamping
//   changed the value the text reads as.
//   CounterStepCases: the value an arrow key, an arrow button or the wheel
//   gives after the text is typed (focus still in the counter).

#include <array>
#include <string_view>

namespace kelmora::testing {

struct CounterCase {
    std::string_view name;
    std::string_view typed;
    int value;  // read before and after focus leaves
    std::string_view shown;  // once focus has left
};

inline constexpr std::array<CounterCase, 14> CounterCases{{
    {"InRange", "7", 7, "7"},
    {"AboveTheRange", "25", 10, "10"},
    {"BelowTheRange", "1", 2, "2"},
    {"Zero", "0", 2, "2"},
    // Not a number reads 2, which clamping keeps: the text stays.
    {"Emptied", "", 2, ""},
    {"LettersRefused", "x", 2, ""},
    {"SignAlone", "-", 2, "-"},
    {"AHundred", "100", 10, "10"},
    {"Negative", "-5", 2, "2"},
    {"PlusSign", "+7", 7, "+7"},
    {"PlusTen", "+10", 10, "+10"},
    {"LeadingZero", "05", 5, "05"},
    {"LeadingZeroAboveTheRange", "011", 10, "10"},
    {"LettersAmongDigits", "1x2", 10, "10"},
}};

struct CounterStepCase {
    std::string_view name;
    std::string_view typed;
    int by;  // 1 up, -1 down
    int value;  // read and shown after the step
};

inline constexpr std::array<CounterStepCase, 15> CounterStepCases{{
    {"UpFromTheStart", "2", 1, 3},
    {"DownAtTheLeast", "2", -1, 2},
    {"UpAtTheMost", "10", 1, 10},
    {"DownFromTheMost", "10", -1, 9},
    {"UpInRange", "5", 1, 6},
    {"DownFromAboveTheRange", "25", -1, 10},
    {"UpFromAboveTheRange", "25", 1, 10},
    {"UpFromZero", "0", 1, 2},
    {"DownFromZero", "0", -1, 2},
    {"UpFromEmpty", "", 1, 3},
    // A step writes its value, even one the text already reads as.
    {"DownFromEmpty", "", -1, 2},
    {"DownFromLeadingZero", "05", -1, 4},
    {"UpFromPlusTen", "+10", 1, 10},
    {"UpFromNegative", "-5", 1, 2},
    {"DownFromNineDigits", "999999999", -1, 10},
}};

}  // namespace kelmora::testing
