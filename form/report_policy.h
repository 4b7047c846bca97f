#pragma once
// Where the report area's users on the two platforms expect different
// things: each front end passes its values in, and everything else about
// the area behaves the same on both. tests/form/report_policy_test.cpp
// lists every difference with the platform that asks for it.

#include <string_view>

namespace kelmora::report {

// What a word is, for Ctrl+Left/Right and a double-click.
enum class WordRule {
    // Blanks alone separate words, and a word takes the blanks after it:
    // the system's edit control on Windows.
    BlankSeparated,
    // Letters and digits make words; blanks and marks stand apart, and a
    // double-click takes the word alone: the desktop's text views on Linux.
    LettersAndDigits,
};

struct Policy {
    // The line end the text holds, copies and counts in its offsets.
    std::u16string_view lineEnd = u"\n";
    WordRule words = WordRule::LettersAndDigits;
    // Whether the selection is drawn while the area lacks the focus.
    bool selectionWithoutFocus = true;
    // Whether a report appended moves the caret to the end and the view to
    // it; otherwise the view follows the end only when the end was in view.
    bool appendMovesCaret = false;
};

// What each front end passes in.
inline constexpr Policy LinuxPolicy{u"\n", WordRule::LettersAndDigits, true, false};
inline constexpr Policy WindowsPolicy{u"\r\n", WordRule::BlankSeparated, false, true};

}  // namespace kelmora::report
