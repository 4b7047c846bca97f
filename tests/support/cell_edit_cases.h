#pragma once
// The input cells' case table, run by the cell rule's own test and by both
// front ends' window tests. Each row starts on the 2 by 2 example typed in,
// with cell Matrix11 emptied and clicked into (caret at its first place);
// the strokes go to that cell, focus then leaves it and "Ввод" is pressed.
// The outcome: the text the cell shows (trailing blanks dropped) and either
// the error box's text or the report with `value` as the cell's number
// (ExampleReportWithFirstCost).

#include <string_view>
#include <vector>

namespace kelmora::testing {

enum class CellKey {
    Type,  // `text`, one key press per character
    Paste,  // `text` from the clipboard, as Ctrl+V does
    Drop,  // `text` dragged in and dropped on the place `place`
    Left,
    Right,
    Home,
    Backspace,
    Delete,
    SelectAll,  // Ctrl+A
    // Not keys: what an assistive tool or another program does to the cell.
    SetText,  // the whole text set to `text` (WM_SETTEXT, a tool's new text)
    Replace,  // `text` put in for the selection (EM_REPLACESEL, a tool's insert)
};

struct CellStroke {
    CellKey key = CellKey::Type;
    std::string_view text = {};  // UTF-8; may hold NULs
    int place = 0;  // for a drop: 0 before the first place, 3 after the last
};

struct CellEditCase {
    std::string_view name;
    std::vector<CellStroke> strokes;
    std::string_view shown;
    std::string_view error;  // the error box's text; empty when the press reports
    int value = 0;  // the cell's number in the report
};

// What an empty cell gives a press.
inline constexpr std::string_view EmptyCellError = "'' is not a valid integer value.";

inline CellStroke Type(std::string_view text) { return {CellKey::Type, text, 0}; }
inline CellStroke Paste(std::string_view text) { return {CellKey::Paste, text, 0}; }
inline CellStroke Drop(std::string_view text, int place) { return {CellKey::Drop, text, place}; }
inline CellStroke Stroke(CellKey key) { return {key, {}, 0}; }
inline CellStroke SetText(std::string_view text) { return {CellKey::SetText, text, 0}; }
inline CellStroke Replace(std::string_view text) { return {CellKey::Replace, text, 0}; }

inline const std::vector<CellEditCase>& CellEditCases()
{
    using K = CellKey;
    // "1", NUL, "2", NUL, "3": a NUL takes no place.
    static constexpr std::string_view WithNuls("1\0"
                                               "2\0"
                                               "3",
        5);
    static const std::vector<CellEditCase> cases = {
        {"Digits", {Type("12")}, "12", "", 12},
        {"ThreeDigits", {Type("999")}, "999", "", 999},
        {"FourthDigitDropped", {Type("1234")}, "123", "", 123},
        {"LettersDropped", {Type("1a2")}, "12", "", 12},
        {"SignDropped", {Type("-5")}, "5", "", 5},
        {"DecimalPointDropped", {Type("1.5")}, "15", "", 15},
        {"CyrillicDropped", {Type("1а2")}, "12", "", 12},
        {"OtherScriptsDigitDropped", {Type("٣4")}, "4", "", 4},
        {"OnlyLetters", {Type("abc")}, "", EmptyCellError, 0},
        {"Nothing", {}, "", EmptyCellError, 0},
        // A blank takes a place: before the digits it is skipped, between
        // them the press fails on it.
        {"BlankThenDigits", {Type(" 12")}, " 12", "", 12},
        {"BlankBetweenDigits", {Type("1 2")}, "1 2", "'1 2' is not a valid integer value.", 0},
        {"RightLeavesABlank", {Type("1"), Stroke(K::Right), Type("2")}, "1 2",
            "'1 2' is not a valid integer value.", 0},
        {"RightThenDigits", {Stroke(K::Right), Type("30")}, " 30", "", 30},
        {"TrailingBlank", {Type("7 ")}, "7", "", 7},
        // Typing overwrites the place at the caret; past the last place it
        // does nothing.
        {"TypingOverwrites", {Type("123"), Stroke(K::Home), Stroke(K::Right), Type("7")}, "173", "",
            173},
        {"LeftThenType", {Type("12"), Stroke(K::Left), Stroke(K::Left), Type("9")}, "92", "", 92},
        {"TypingPastTheEnd", {Type("123"), Type("4")}, "123", "", 123},
        {"SelectAllThenType", {Type("123"), Stroke(K::SelectAll), Type("5")}, "5", "", 5},
        {"LetterOverASelection", {Type("123"), Stroke(K::SelectAll), Type("a")}, "", EmptyCellError,
            0},
        // Deleting leaves a blank in the place.
        {"BackspaceAtTheEnd", {Type("123"), Stroke(K::Backspace)}, "12", "", 12},
        {"BackspaceInTheMiddle", {Type("123"), Stroke(K::Left), Stroke(K::Backspace)}, "1 3",
            "'1 3' is not a valid integer value.", 0},
        {"DeleteAtTheStart", {Type("123"), Stroke(K::Home), Stroke(K::Delete)}, " 23", "", 23},
        {"DeleteInTheMiddle", {Type("123"), Stroke(K::Home), Stroke(K::Right), Stroke(K::Delete)},
            "1 3", "'1 3' is not a valid integer value.", 0},
        {"SelectAllThenDelete", {Type("12"), Stroke(K::SelectAll), Stroke(K::Delete)}, "",
            EmptyCellError, 0},
        // A paste goes through the same rule at the caret.
        {"PastedDigits", {Paste("42")}, "42", "", 42},
        {"PastedFourDigits", {Paste("1234")}, "123", "", 123},
        {"PastedLettersDropped", {Paste("12a")}, "12", "", 12},
        {"PastedBlankBetween", {Paste("1 2")}, "1 2", "'1 2' is not a valid integer value.", 0},
        {"PastedLines", {Paste("4\r\n5\r\n6")}, "456", "", 456},
        {"PastedNuls", {Paste(WithNuls)}, "123", "", 123},
        {"PastedAfterADigit", {Type("9"), Paste("12")}, "912", "", 912},
        {"PastedInTheMiddle", {Type("999"), Stroke(K::Home), Stroke(K::Right), Paste("12")}, "912",
            "", 912},
        {"PastedOverASelection", {Type("999"), Stroke(K::SelectAll), Paste("5")}, "5", "", 5},
        {"PastedJunkChangesNothing", {Type("12"), Paste("abc")}, "12", "", 12},
        // A drop too, at the place a click there puts the caret: not past
        // the typed digits.
        {"DroppedAfterTheDigits", {Type("2"), Drop("4\r\n5\r\n6", 3)}, "245", "", 245},
        {"DroppedInTheBlanks", {Type("2"), Drop("4\r\n5\r\n6", 2)}, "245", "", 245},
        {"DroppedBeforeTheDigits", {Type("2"), Drop("4\r\n5\r\n6", 0)}, "456", "", 456},
        {"DroppedNuls", {Drop(WithNuls, 0)}, "123", "", 123},
        // Text set or put in by a message or a tool goes through the same
        // rule: a whole text from the first place, a put-in text at the caret.
        {"SetEightDigits", {SetText("99999999")}, "999", "", 999},
        {"SetSigned", {SetText("-5")}, "5", "", 5},
        {"SetBlankBetween", {SetText("1 2")}, "1 2", "'1 2' is not a valid integer value.", 0},
        {"SetBlankFirst", {SetText(" 12")}, " 12", "", 12},
        {"SetOverDigits", {Type("4"), SetText("a٥b77x")}, "77", "", 77},
        {"SetEmpty", {Type("12"), SetText("")}, "", EmptyCellError, 0},
        {"PutInMixed", {Replace("a٥b77x")}, "77", "", 77},
        {"PutInEightDigits", {Replace("99999999")}, "999", "", 999},
        {"PutInAfterADigit", {Type("9"), Replace("12")}, "912", "", 912},
        {"PutInOverwrites", {Type("123"), Stroke(K::Home), Stroke(K::Right), Replace("7")}, "173",
            "", 173},
    };
    return cases;
}

}  // namespace kelmora::testing
