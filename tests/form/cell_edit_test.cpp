// The cell's editing rule, its mask "999;0; ": every row of the shared cell
// table run through the rule and a press, then the rule's own edges.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>

#include "form/cell_edit.h"
#include "form/error_text.h"
#include "form/press.h"
#include "tests/support/case_name.h"
#include "tests/support/cell_edit_cases.h"
#include "tests/support/code_points.h"
#include "tests/support/example_2x2.h"

namespace kelmora {
namespace {

using testing::CellEditCase;
using testing::CellKey;
using testing::CodePoints;

CellEdit Apply(CellEdit cell, const testing::CellStroke& stroke)
{
    switch (stroke.key) {
    case CellKey::Type:
        for (const char32_t ch : CodePoints(stroke.text))
            cell = PutInCell(cell, std::u32string(1, ch));
        return cell;
    case CellKey::Paste:
        return PutInCell(cell, CodePoints(stroke.text));
    case CellKey::Drop:
        cell = CellShowing(cell.places, CellClickPlace(cell.places, stroke.place));
        return PutInCell(cell, CodePoints(stroke.text));
    case CellKey::Left:
        return MoveInCell(cell, -1, false);
    case CellKey::Right:
        return MoveInCell(cell, 1, false);
    case CellKey::Home:
        return MoveInCell(cell, -CellDigits, false);
    case CellKey::Backspace:
        return EraseInCell(cell, CellErase::Backward);
    case CellKey::Delete:
        return EraseInCell(cell, CellErase::Forward);
    case CellKey::SelectAll:
        cell.anchor = 0;
        cell.caret = CellDigits;
        return cell;
    case CellKey::SetText:
        return SetCellText(CodePoints(stroke.text));
    case CellKey::Replace:
        return PutInCell(cell, CodePoints(stroke.text));
    }
    return cell;
}

class CellTable : public ::testing::TestWithParam<CellEditCase> { };

TEST_P(CellTable, ShowsAndPressesAsTheTableSays)
{
    const CellEditCase& c = GetParam();
    CellEdit cell;
    for (const testing::CellStroke& stroke : c.strokes)
        cell = Apply(cell, stroke);
    EXPECT_EQ(CellEditText(cell), c.shown);

    std::vector<CellText> cells;
    // Only the first cost comes from the edited cell. It is passed as its raw places, blanks
    // included, so the press has to cope with the blanks itself.
    for (const auto& [name, text] : testing::ExampleCells)
        cells.push_back({name, std::string_view(name) == "Matrix11" ? cell.places : text});
    ProblemState state{};
    const PressResult press = PressInput(state, 2, 2, cells);
    if (c.error.empty()) {
        EXPECT_EQ(press.error, "");
        EXPECT_EQ(press.report, testing::ExampleReportWithFirstCost(c.value));
    } else {
        // The table holds the text as the error box shows it, so the press's message goes through
        // ErrorBoxText before the comparison.
        EXPECT_EQ(ErrorBoxText(press.error), c.error);
        EXPECT_EQ(press.report, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shared, CellTable, ::testing::ValuesIn(testing::CellEditCases()), testing::CaseName());

TEST(CellEditTest, EmptyCellIsThreeBlanks)
{
    EXPECT_EQ(CellEdit().places, "   ");
    EXPECT_EQ(CellEditText(CellEdit()), "");
}

// A cell is only ever shown digits and blanks in its three places.
TEST(CellEditTest, ShowingKeepsThreePlacesOfDigitsAndBlanks)
{
    EXPECT_EQ(CellShowing("12").places, "12 ");
    EXPECT_EQ(CellShowing("1234").places, "123");
    EXPECT_EQ(CellShowing("1x3").places, "1 3");
    // The explicit length keeps the NUL inside the view, and splitting the literal stops the 3
    // from being read as part of the octal escape.
    EXPECT_EQ(CellShowing(std::string_view("1\0"
                                           "3",
                              3))
                  .places,
        "1 3");
    EXPECT_EQ(CellShowing("", 7).caret, 3);
    EXPECT_EQ(CellShowing("", -1).caret, 0);
}

TEST(CellEditTest, PutMovesTheCaretAndStopsAtTheLastPlace)
{
    const CellEdit put = PutInCell(CellShowing("999", 1), U"12345");
    // From caret 1, the 1 and 2 overwrite the last two places and the rest finds no room. The
    // fields are places, caret, anchor.
    EXPECT_EQ(put, (CellEdit{"912", 3, 3}));
    // A digit outside ASCII is not accepted and does not move the caret.
    EXPECT_EQ(PutInCell(CellShowing("", 0), U"\u0663"), (CellEdit{"   ", 0, 0}));
    // A selection from right to left is blanked the same way.
    EXPECT_EQ(PutInCell(CellEdit{"123", 0, 3}, U"4"), (CellEdit{"4  ", 1, 1}));
    // Putting nothing still blanks the selection, and the caret lands on its left side.
    EXPECT_EQ(PutInCell(CellEdit{"123", 1, 2}, U""), (CellEdit{"1 3", 1, 1}));
}

TEST(CellEditTest, EraseAtTheEdgesChangesNothing)
{
    EXPECT_EQ(EraseInCell(CellShowing("123", 0), CellErase::Backward), CellShowing("123", 0));
    EXPECT_EQ(EraseInCell(CellShowing("123", 3), CellErase::Forward), CellShowing("123", 3));
    // Erasing a selection blanks its places and leaves the caret at the left end, whichever way it
    // was made.
    EXPECT_EQ(EraseInCell(CellEdit{"123", 3, 1}, CellErase::Backward), (CellEdit{"1  ", 1, 1}));
}

TEST(CellEditTest, MovesStayInsideThePlaces)
{
    EXPECT_EQ(MoveInCell(CellShowing("1", 0), -1, false).caret, 0);
    EXPECT_EQ(MoveInCell(CellShowing("1", 3), 1, false).caret, 3);
    // Extending moves the caret alone; the anchor stays at 1 and the selection lies between them.
    EXPECT_EQ(MoveInCell(CellShowing("123", 1), 1, true), (CellEdit{"123", 2, 1}));
    // Without Shift a selection collapses to the side of the move.
    EXPECT_EQ(MoveInCell(CellEdit{"123", 1, 3}, 1, false), (CellEdit{"123", 3, 3}));
    EXPECT_EQ(MoveInCell(CellEdit{"123", 3, 1}, -1, false), (CellEdit{"123", 1, 1}));
}

// Text an assistive tool put in, known only by the field's text after it.
struct PutAfterCase {
    const char* name;
    const char* shown;
    std::u32string_view now;
    std::u32string_view put;
    std::size_t end;
    CellEdit cell;
};

void PrintTo(const PutAfterCase& c, std::ostream* os) { *os << c.name; }

class PutAfter : public ::testing::TestWithParam<PutAfterCase> { };

TEST_P(PutAfter, GoesInAsTypingItThereWould)
{
    const PutAfterCase& c = GetParam();
    EXPECT_EQ(PutInCellAfter(c.shown, c.now, c.put, c.end), c.cell);
}

INSTANTIATE_TEST_SUITE_P(CellEditTest, PutAfter,
    ::testing::Values(
        // "7" put in at place 1 of 123 overwrites the 2, as typing does.
        PutAfterCase{"AtTheCaret", "123", U"1723", U"7", 2, {"173", 2, 2}},
        PutAfterCase{"AtTheStart", "   ", U"5   ", U"5", 1, {"5  ", 1, 1}},
        // "9" over the selected 12: the selection blanked, then typed over.
        PutAfterCase{"OverASelection", "123", U"93", U"9", 1, {"9 3", 1, 1}},
        PutAfterCase{"ALetterTakesNoPlace", "123", U"1x23", U"x", 2, {"123", 1, 1}},
        // Text around the put-in one that is not what the cell showed: the
        // field's text as a whole, from the first place.
        PutAfterCase{"OtherTextAround", "123", U"4756", U"7", 2, {"475", 3, 3}},
        PutAfterCase{"PutNotAtTheCaret", "123", U"1723", U"7", 3, {"172", 3, 3}},
        PutAfterCase{"CaretPastTheText", "123", U"1723", U"7", 9, {"172", 3, 3}}),
    testing::CaseName());

TEST(CellEditTest, ClickPlaceIsNotPastTheTypedText)
{
    EXPECT_EQ(CellClickPlace("   ", 2), 0);
    EXPECT_EQ(CellClickPlace("2  ", 3), 1);
    EXPECT_EQ(CellClickPlace("2  ", 0), 0);
    // The limit is the place after the last digit, so the leading blank counts and a click at 3
    // lands on 2.
    EXPECT_EQ(CellClickPlace(" 2 ", 3), 2);
    EXPECT_EQ(CellClickPlace("123", 2), 2);
}

}  // namespace
}  // namespace kelmora
