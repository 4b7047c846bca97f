// The report model on its own, with every character 10 pixels wide and rows
// 10 high: key sequences and mouse gestures against the caret, the
// selection and what a copy takes, on each platform's rules; the view
// scrolled, following the end, and hit-tested both ways.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/report_model.h"
#include "tests/form/fixed_measure.h"
#include "tests/support/case_name.h"

using kelmora::report::LinuxPolicy;
using kelmora::report::Move;
using kelmora::report::Point;
using kelmora::report::Policy;
using kelmora::report::ReportModel;
using kelmora::report::WindowsPolicy;
using kelmora::testing::ModelOf;
using kelmora::testing::WithLineEnds;

namespace {

// Each key or gesture case builds a fresh ReportModel with ModelOf, replays its steps on it, then
// compares the anchor, the caret and the selected text. The case tables name a Platform, which
// PolicyOf turns into the policy used for both the model and the expected copy. Positions are
// offsets into the model's own text, where a line end takes two characters on Windows and one on
// Linux, so the same words have other numbers on each. The ReportView tests take one model through
// several steps, and an expected top row often depends on where the step before left the view.
enum class Platform { Linux, Windows };

const Policy& PolicyOf(Platform platform)
{
    return platform == Platform::Linux ? LinuxPolicy : WindowsPolicy;
}

struct Key {
    Move move;
    // False by default, so a table entry such as {Move::CharRight} is a plain move that drops the
    // selection.
    bool shift = false;
};

struct KeyCase {
    const char* name;
    Platform platform;
    const char16_t* text;
    // The width of the area in characters: 20 keeps the short texts unwrapped, 4 makes them wrap.
    int columns;
    std::size_t from;
    std::vector<Key> keys;
    // The end of the selection that stays put. It is greater than the caret when the keys select
    // backwards, as in ShiftLeft with anchor 6 and caret 5.
    std::size_t anchor;
    std::size_t caret;
    const char16_t* copied;  // '\n' for the platform's line end
};

class ReportKeys : public ::testing::TestWithParam<KeyCase> { };

TEST_P(ReportKeys, MoveAndSelect)
{
    const KeyCase& c = GetParam();
    const Policy& policy = PolicyOf(c.platform);
    ReportModel model = ModelOf(policy, c.text, c.columns);
    // Anchor and caret both go to the start position, so nothing is selected yet and a first key
    // with Shift extends from there. Without this the caret would be wherever the append left it,
    // which on Windows is the end of the text.
    model.Select(static_cast<long long>(c.from), static_cast<long long>(c.from));
    for (const Key& key : c.keys)
        model.MoveCaret(key.move, key.shift);
    EXPECT_EQ(model.Anchor(), c.anchor);
    EXPECT_EQ(model.Caret(), c.caret);
    // The copy runs from the lower position to the higher, whichever of the two is the caret, so
    // backward cases expect the text in reading order.
    EXPECT_EQ(model.SelectedText(), WithLineEnds(c.copied, policy));
}

constexpr auto L = Platform::Linux;
constexpr auto W = Platform::Windows;
// "ab  cd ef\ngh ij": on Windows the second line starts at 11, on Linux at 10.
constexpr char16_t Two[] = u"ab  cd ef\ngh ij";
// Lines at 0, 3, 7 and 8.
constexpr char16_t Short[] = u"ab\ncde\n\nf";
// The word is 0 to 9, the colon is at 9, the blank at 10, and the number runs from 11 to the end
// at 14.
constexpr char16_t Result[] = u"Результат: 115";
// At 4 columns: rows "ab " (0), "cd " (3), "ef" (6) of one line, then "gh".
constexpr char16_t Wrapping[] = u"ab cd ef\ngh";

// Vertical moves aim at the column where the run of them began, not at the one last reached. In
// DownThenDownKeepsTheFirstColumn the caret starts at 5, column 2 of "cde"; the empty line at 7
// holds it at column 0, yet the next step aims at column 2 again and stops at 9, the end of "f",
// not at 8. Rows count, not lines: DownWalksTheWrappedRows goes from 1 to 4 to 7 within one line,
// then to 10 on the next.
INSTANTIATE_TEST_SUITE_P(Keys, ReportKeys,
    ::testing::Values(KeyCase{"ShiftRightTwice", W, Two, 20, 0,
                          {{Move::CharRight, true}, {Move::CharRight, true}}, 0, 2, u"ab"},
        KeyCase{"ShiftLeft", W, Two, 20, 6, {{Move::CharLeft, true}}, 6, 5, u"d"},
        KeyCase{"ArrowWithoutShiftDropsTheSelection", W, Two, 20, 0,
            {{Move::CharRight, true}, {Move::CharRight}}, 2, 2, u""},
        KeyCase{"CtrlShiftRightTakesAWordAndItsBlanks", W, Two, 20, 0, {{Move::WordRight, true}}, 0,
            4, u"ab  "},
        KeyCase{"CtrlShiftLeft", W, Two, 20, 9, {{Move::WordLeft, true}}, 9, 7, u"ef"},
        KeyCase{"RightStepsOverTheLineEnd", W, Two, 20, 9, {{Move::CharRight, true}}, 9, 11, u"\n"},
        KeyCase{"LeftStepsOverTheLineEnd", W, Two, 20, 11, {{Move::CharLeft, true}}, 11, 9, u"\n"},
        KeyCase{"CtrlRightAtALineEndGoesToTheNextLine", W, Two, 20, 9, {{Move::WordRight}}, 11, 11,
            u""},
        KeyCase{"CtrlLeftAtALineStartGoesToThePreviousEnd", W, Two, 20, 11, {{Move::WordLeft}}, 9,
            9, u""},
        KeyCase{"ShiftEnd", W, Two, 20, 4, {{Move::RowEnd, true}}, 4, 9, u"cd ef"},
        KeyCase{"ShiftHome", W, Two, 20, 6, {{Move::RowStart, true}}, 6, 0, u"ab  cd"},
        KeyCase{"ShiftDownFromARowStart", W, Two, 20, 0, {{Move::RowDown, true}}, 0, 11,
            u"ab  cd ef\n"},
        KeyCase{"ShiftUpToARowStart", W, Two, 20, 11, {{Move::RowUp, true}}, 11, 0, u"ab  cd ef\n"},
        KeyCase{"CtrlShiftEnd", W, Two, 20, 0, {{Move::TextEnd, true}}, 0, 16, u"ab  cd ef\ngh ij"},
        KeyCase{
            "CtrlShiftHome", W, Two, 20, 13, {{Move::TextStart, true}}, 13, 0, u"ab  cd ef\ngh"},
        KeyCase{"Right", L, Short, 20, 1, {{Move::CharRight}}, 2, 2, u""},
        KeyCase{"RightOverTheLineEnd", L, Short, 20, 2, {{Move::CharRight}}, 3, 3, u""},
        KeyCase{"LeftAtTheStartStays", L, Short, 20, 0, {{Move::CharLeft}}, 0, 0, u""},
        KeyCase{"RightAtTheEndStays", L, Short, 20, 9, {{Move::CharRight}}, 9, 9, u""},
        KeyCase{"DownKeepsTheColumn", L, Short, 20, 1, {{Move::RowDown}}, 4, 4, u""},
        KeyCase{"DownToAnEmptyLine", L, Short, 20, 5, {{Move::RowDown}}, 7, 7, u""},
        KeyCase{"UpToAShorterLine", L, Short, 20, 6, {{Move::RowUp}}, 2, 2, u""},
        KeyCase{"UpOnTheFirstLineStays", L, Short, 20, 1, {{Move::RowUp}}, 1, 1, u""},
        KeyCase{"DownOnTheLastLineStays", L, Short, 20, 8, {{Move::RowDown}}, 8, 8, u""},
        KeyCase{"DownThenDownKeepsTheFirstColumn", L, Short, 20, 5,
            {{Move::RowDown}, {Move::RowDown}}, 9, 9, u""},
        KeyCase{"Home", L, Short, 20, 5, {{Move::RowStart}}, 3, 3, u""},
        KeyCase{"End", L, Short, 20, 4, {{Move::RowEnd}}, 6, 6, u""},
        KeyCase{"CtrlHome", L, Short, 20, 5, {{Move::TextStart}}, 0, 0, u""},
        KeyCase{"CtrlEnd", L, Short, 20, 1, {{Move::TextEnd}}, 9, 9, u""},
        KeyCase{"ShiftRight", L, Short, 20, 1, {{Move::CharRight, true}}, 1, 2, u"b"},
        KeyCase{"ShiftDown", L, Short, 20, 1, {{Move::RowDown, true}}, 1, 4, u"b\nc"},
        KeyCase{"ShiftHomeOnLinux", L, Short, 20, 5, {{Move::RowStart, true}}, 5, 3, u"cd"},
        KeyCase{"CtrlShiftEndOnLinux", L, Short, 20, 4, {{Move::TextEnd, true}}, 4, 9, u"de\n\nf"},
        KeyCase{"PageDownToTheLastLine", L, Short, 20, 1, {{Move::PageDown}}, 9, 9, u""},
        KeyCase{"PageUpToTheFirstLine", L, Short, 20, 8, {{Move::PageUp}}, 0, 0, u""},
        KeyCase{"WordRightStopsAtAMarkOnLinux", L, Result, 20, 0, {{Move::WordRight, true}}, 0, 9,
            u"Результат"},
        KeyCase{"WordRightOverTheMarkAndBlank", L, Result, 20, 9, {{Move::WordRight}}, 11, 11, u""},
        KeyCase{"WordLeftFromTheEndOnLinux", L, Result, 20, 14, {{Move::WordLeft, true}}, 14, 11,
            u"115"},
        KeyCase{"WordRightTakesTheMarkOnWindows", W, Result, 20, 0, {{Move::WordRight, true}}, 0,
            11, u"Результат: "},
        KeyCase{
            "HomeOnAWrappedRowGoesToTheRowStart", L, Wrapping, 4, 4, {{Move::RowStart}}, 3, 3, u""},
        KeyCase{"EndOnAWrappedRowStopsBeforeTheWrap", W, Wrapping, 4, 3, {{Move::RowEnd, true}}, 3,
            5, u"cd"},
        KeyCase{"EndOnALinesLastRow", L, Wrapping, 4, 6, {{Move::RowEnd}}, 8, 8, u""},
        KeyCase{"DownWalksTheWrappedRows", L, Wrapping, 4, 1,
            {{Move::RowDown}, {Move::RowDown}, {Move::RowDown, true}}, 7, 10, u"f\ng"},
        KeyCase{"DownAtARowsEndStaysOnTheNextRow", L, Wrapping, 4, 2, {{Move::RowDown}}, 5, 5, u""},
        KeyCase{"ShiftPageDownInAShortView", L, u"0\n1\n2\n3\n4\n5\n6\n7\n8\n9", 20, 0,
            {{Move::PageDown, true}}, 0, 10, u"0\n1\n2\n3\n4\n"}),
    kelmora::testing::CaseName());

// The page keys move the view as far as the caret.
TEST(ReportView, PageDownScrollsTheViewByItsRows)
{
    ReportModel model = ModelOf(LinuxPolicy, u"0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11", 20, 5);
    // The append leaves the view on the last page, with row 7 of the twelve at the top, so the
    // caret is first brought back to the start and the view with it.
    model.MoveCaret(Move::TextStart, false);
    ASSERT_EQ(model.Top(), 0u);
    model.MoveCaret(Move::PageDown, false);
    EXPECT_EQ(model.Top(), 5u);
    EXPECT_EQ(model.RowOf(model.Caret()), 5u);
    model.MoveCaret(Move::PageDown, false);
    // The view stops at 12 - 5 = 7, but the caret still moves a full five rows, from 5 to 10, and
    // so ends up three rows below the top.
    EXPECT_EQ(model.Top(), 7u) << "the last page ends at the text's end";
    EXPECT_EQ(model.RowOf(model.Caret()), 10u);
    model.MoveCaret(Move::PageUp, true);
    // Paging back takes five from both, 7 to 2 and 10 to 5, which keeps the caret three rows below
    // the top. Shift affects the selection, not the scrolling.
    EXPECT_EQ(model.Top(), 2u);
    EXPECT_EQ(model.RowOf(model.Caret()), 5u);
}

// Mouse gestures, at points in the text's pixels: 10 a character and a row.
enum class Gesture { Press, ShiftPress, Drag, DoubleClick, TripleClick };

struct Step {
    Gesture gesture;
    // Measured from the top left of the area, not of the text, so what it hits depends on how far
    // the view is scrolled.
    Point at;
};

struct GestureCase {
    const char* name;
    Platform platform;
    const char16_t* text;
    // Replayed in order on one model, so a later step starts from the caret and anchor the earlier
    // ones left.
    std::vector<Step> steps;
    std::size_t anchor;
    std::size_t caret;
    const char16_t* copied;
};

class ReportGestures : public ::testing::TestWithParam<GestureCase> { };

TEST_P(ReportGestures, SelectAndCopy)
{
    const GestureCase& c = GetParam();
    const Policy& policy = PolicyOf(c.platform);
    ReportModel model = ModelOf(policy, c.text);
    for (const Step& step : c.steps) {
        // Word and line selection take a text position, while a press and a drag are given the
        // point itself. A drag needs the point, as one outside the area also scrolls.
        const std::size_t at = model.PositionAt(step.at);
        switch (step.gesture) {
        case Gesture::Press:
        case Gesture::ShiftPress:
            // With Shift the anchor stays and only the caret moves: a press at the end of the
            // first row sets both to 9, and a Shift press at the end of the second moves the caret
            // to 16.
            model.PressAt(step.at, step.gesture == Gesture::ShiftPress);
            break;
        case Gesture::Drag:
            model.DragTo(step.at);
            break;
        case Gesture::DoubleClick:
            model.SelectWord(at);
            break;
        case Gesture::TripleClick:
            model.SelectLine(at);
            break;
        }
    }
    EXPECT_EQ(model.Anchor(), c.anchor);
    EXPECT_EQ(model.Caret(), c.caret);
    EXPECT_EQ(model.SelectedText(), WithLineEnds(c.copied, policy));
}

// The third line starts at 18 on Windows and at 16 on Linux, because each of the two line ends
// before it is one character longer on Windows.
constexpr char16_t Words[] = u"ab  cd ef\ngh ij\nРезультат: 115";

// A press goes to the nearest gap between characters: x 16 is 1.6 characters in, so the caret
// lands at 2. A double click at x 45 hits "cd", which is 4 to 7 with its blank on Windows and 4 to
// 6 on Linux. On Windows the colon belongs to the word before it, so 18 to 29 takes the colon and
// the blank too. The last line has no line end, so a triple click there stops at the text's end,
// 30.
INSTANTIATE_TEST_SUITE_P(Mouse, ReportGestures,
    ::testing::Values(
        GestureCase{"PressPlacesTheCaret", W, Two, {{Gesture::Press, {1, 15}}}, 11, 11, u""},
        GestureCase{"PressNearerTheNextCharacter", L, Two, {{Gesture::Press, {16, 5}}}, 2, 2, u""},
        GestureCase{"DragAcrossRows", W, Two,
            {{Gesture::Press, {1, 5}}, {Gesture::Drag, {1, 15}}, {Gesture::Drag, {190, 15}}}, 0, 16,
            u"ab  cd ef\ngh ij"},
        GestureCase{"ShiftPressExtendsFromTheCaret", W, Two,
            {{Gesture::Press, {190, 5}}, {Gesture::ShiftPress, {190, 15}}}, 9, 16, u"\ngh ij"},
        GestureCase{
            "PressBelowTheTextIsOnTheLastRow", L, Two, {{Gesture::Press, {1, 45}}}, 10, 10, u""},
        GestureCase{"DoubleClickTakesTheWordAndItsBlankOnWindows", W, Words,
            {{Gesture::DoubleClick, {45, 5}}}, 4, 7, u"cd "},
        GestureCase{"DoubleClickOnALinesFirstWord", W, Words, {{Gesture::DoubleClick, {5, 15}}}, 11,
            14, u"gh "},
        GestureCase{"DoubleClickTakesTheWordAloneOnLinux", L, Words,
            {{Gesture::DoubleClick, {45, 5}}}, 4, 6, u"cd"},
        GestureCase{"DoubleClickTakesANumberAfterAColonOnLinux", L, Words,
            {{Gesture::DoubleClick, {125, 25}}}, 27, 30, u"115"},
        GestureCase{"DoubleClickTakesTheColonToOnWindows", W, Words,
            {{Gesture::DoubleClick, {45, 25}}}, 18, 29, u"Результат: "},
        GestureCase{"TripleClickTakesTheLineWithItsEnd", W, Words,
            {{Gesture::TripleClick, {25, 5}}}, 0, 11, u"ab  cd ef\n"},
        GestureCase{"TripleClickOnTheLastLine", L, Words, {{Gesture::TripleClick, {25, 25}}}, 16,
            30, u"Результат: 115"}),
    kelmora::testing::CaseName());

// Gives one row per number from 0 to lines - 1, with '\n' between them and none after the last.
// ModelOf turns each '\n' into the policy's line end.
std::u16string Numbered(int lines)
{
    std::u16string text = u"0";
    for (int k = 1; k < lines; ++k) {
        text += u'\n';
        // The decimal digits are plain ASCII, so widening each one to char16_t gives the same
        // character.
        for (const char ch : std::to_string(k))
            text += static_cast<char16_t>(ch);
    }
    return text;
}

// A drag past the bottom edge scrolls a row a move, and a row a step while
// it is held there, to the end, where the steps stop; past the top, back.
TEST(ReportView, DragPastAnEdgeScrollsAndKeepsScrolling)
{
    ReportModel model = ModelOf(LinuxPolicy, Numbered(20), 20, 5);
    // The append left the view at the end; from the top, the press below lands on row 0 and the
    // rows scrolled can be counted from there.
    model.MoveCaret(Move::TextStart, false);
    model.PressAt({1, 1}, false);
    // The area is 50 pixels high, so y 80 is below it. The move itself scrolls one row, and the
    // caret goes to the last row in view, 1 + 4 = 5.
    model.DragTo({1, 80});
    EXPECT_EQ(model.Top(), 1u);
    EXPECT_EQ(model.RowOf(model.Caret()), 5u);
    int steps = 0;
    // DragStep returns false once there is nothing left to scroll, which is what ends the loop.
    while (model.DragStep())
        ++steps;
    // The move had already brought the top to row 1, and the last page starts at 20 - 5 = 15,
    // which leaves 14 steps.
    EXPECT_EQ(steps, 14);
    EXPECT_EQ(model.Top(), 15u);
    EXPECT_EQ(model.RowOf(model.Caret()), 19u);
    EXPECT_EQ(model.Anchor(), 0u);
    model.DragTo({1, -30});
    // The body is empty because the call in the condition does the scrolling.
    while (model.DragStep()) { }
    EXPECT_EQ(model.Top(), 0u);
    EXPECT_EQ(model.Caret(), 0u);
    model.DragTo({1, 15});
    EXPECT_FALSE(model.DragStep()) << "inside the area a held drag does not scroll";
}

// Appended reports: on Linux the view follows the end when it showed it and
// leaves the caret; on Windows the caret goes to the end, and the view to
// it, as the system's edit given a report.
TEST(ReportView, AppendFollowsTheEnd)
{
    for (const Platform platform : {L, W}) {
        ReportModel model = ModelOf(PolicyOf(platform), Numbered(12), 20, 5);
        // Twelve rows less the five in view, on both platforms, since the text was appended to an
        // empty model.
        EXPECT_EQ(model.Top(), 7u);
        EXPECT_TRUE(model.EndInView());
        model.Select(2, 3);
        // Far more than there is to scroll, so the view stops at row 0 and the end is out of sight
        // before the next append.
        model.ScrollBy(-100);
        ASSERT_EQ(model.Top(), 0u);
        // The text so far has no line end after its last row, and the appended piece still starts
        // a row of its own, making thirteen.
        model.Append(u"12");
        if (platform == L) {
            EXPECT_EQ(model.Top(), 0u);
            EXPECT_EQ(model.Selection().from, 2u);
            // The end has to be in view again for the next append to be followed; with fourteen
            // rows the top then becomes 14 - 5 = 9.
            model.ScrollBy(100);
            model.Append(u"13");
            EXPECT_EQ(model.Top(), 9u);
        } else {
            // The view goes to the end although it had been scrolled away from it: 13 - 5 = 8.
            EXPECT_EQ(model.Top(), 8u);
            EXPECT_EQ(model.Caret(), model.Text().Size());
            EXPECT_FALSE(model.HasSelection());
        }
    }
}

// A place from a position and back, on every row of a wrapped text in view
// and out of it: the point a little inside a character's box is that
// character; rows above the view are above it.
TEST(ReportView, HitTestsBothWays)
{
    ReportModel model = ModelOf(LinuxPolicy, u"ab cd ef gh\nij\n\nkl mn op", 4, 3);
    // Four rows from the first line, "ij", the empty line, and three from the last. The loop below
    // takes its last top row, 6, from this count.
    ASSERT_EQ(model.RowCount(), 9u);
    // Adding 3 on the left avoids subtracting from an unsigned count, which would wrap round if
    // there were fewer than three rows.
    for (std::size_t top = 0; top + 3 <= model.RowCount(); ++top) {
        // ScrollBy is relative, so the view goes back to row 0 first and the second call then puts
        // exactly `top` there.
        model.ScrollBy(-100);
        model.ScrollBy(static_cast<long long>(top));
        ASSERT_EQ(model.Top(), top);
        for (std::size_t at = 0; at < model.Text().Size(); ++at) {
            const std::size_t row = model.RowOf(at);
            const Point place = model.PlaceOf(at);
            // Both are unsigned, so each is converted before the subtraction: row 1 under top 3
            // has to give -20, not a huge number.
            EXPECT_EQ(place.y, (static_cast<double>(row) - static_cast<double>(top)) * 10);
            EXPECT_EQ(place.x, 10.0 * static_cast<double>(at - model.RowStart(row)));
            const bool inView = row >= top && row < top + 3;
            // Only places that can be hit are turned back into positions: the row must be in view,
            // and the position must lie before the row's end.
            if (inView && at < model.RowEnd(row)) {
                // Two pixels in is left of the middle of a 10 pixel character, so the nearest
                // position is the character's own; past the middle it would be the next one.
                EXPECT_EQ(model.PositionAt({place.x + 2, place.y + 5}), at) << at;
            }
        }
    }
}

// Select all takes the text with the platform's line ends.
TEST(ReportView, SelectAllCopiesWithThePlatformsLineEnds)
{
    for (const Platform platform : {L, W}) {
        ReportModel model = ModelOf(PolicyOf(platform), Two);
        // The first text ends without a line end, so the break before "x" comes from the model and
        // has to be the policy's own.
        model.Append(u"x");
        model.SelectAll();
        EXPECT_EQ(model.SelectedText(), WithLineEnds(u"ab  cd ef\ngh ij\nx", PolicyOf(platform)));
    }
}

// Positions from outside never fall inside a line end or past the text.
TEST(ReportView, SelectionSnapsOutOfALineEnd)
{
    ReportModel model = ModelOf(WindowsPolicy, Two);
    // The line end fills 9 and 10, so position 10 lies between its two characters and moves back
    // to 9; 100 is cut to the text's end at 16.
    model.Select(10, 100);
    EXPECT_EQ(model.Anchor(), 9u);
    EXPECT_EQ(model.Caret(), 16u);
    // A negative position becomes 0. The caret at 10 snaps to 9 just as the anchor did, so the
    // copy stops before the line end.
    model.Select(-5, 10);
    EXPECT_EQ(model.Anchor(), 0u);
    EXPECT_EQ(model.Caret(), 9u);
    EXPECT_EQ(model.SelectedText(), u"ab  cd ef");
}

// A new width or font wraps again; back as it was, the rows are as before,
// and the row at the top stays in view.
TEST(ReportView, WrapsAgainAtANewWidth)
{
    ReportModel model = ModelOf(LinuxPolicy, u"ab cd ef gh ij kl\nmn op", 20, 2);
    ASSERT_EQ(model.RowCount(), 2u);
    // Four characters to a row: the first line takes six rows and the second two.
    model.SetArea(40, 20);
    EXPECT_EQ(model.RowCount(), 8u);
    model.ScrollBy(3);
    // Kept as a text position, because row numbers mean something else once the text is wrapped
    // again.
    const std::size_t shown = model.RowStart(model.Top());
    // Characters half as wide put eight in the same 40 pixels, so the text takes other rows. The
    // one that now holds the remembered position must be at the top.
    model.SetMeasure(kelmora::testing::FixedMeasure(5));
    EXPECT_EQ(model.RowStart(model.Top()), model.RowStart(model.RowOf(shown)));
    model.SetMeasure(kelmora::testing::FixedMeasure(10));
    model.SetArea(200, 20);
    EXPECT_EQ(model.RowCount(), 2u);
    // Two rows fill the view of two exactly, so there is nothing to scroll and the top has to
    // return to 0.
    EXPECT_EQ(model.Top(), 0u);
}

}  // namespace
