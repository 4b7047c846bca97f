// The input cells' mask as a user meets it: the shared table of keystrokes,
// pastes, drops and tools' edits with what a press then reads, the three
// digits a cell keeps, where typing goes after a click or a Tab, and the
// three digits in view.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/cell_edit_cases.h"
#include "tests/support/scenarios/window_scenario.h"
#include "tests/support/scenarios/window_steps.h"

namespace kelmora::testing {

// A row is named by its name: its strokes hold pointers and NULs.
void PrintTo(const CellEditCase& c, std::ostream* os) { *os << c.name; }

namespace {

using NoErrors = std::vector<std::string>;

// The stroke in the cell; false when the window takes no stroke of its kind.
bool Apply(WindowDriver& window, std::string_view cell, const CellStroke& stroke)
{
    switch (stroke.key) {
    case CellKey::Type:
        window.Type(cell, stroke.text);
        return true;
    case CellKey::Paste:
        window.Paste(cell, stroke.text);
        return true;
    case CellKey::Drop:
        return window.Drop(cell, stroke.text, stroke.place);
    case CellKey::Left:
        window.PressKey(cell, Key::Left);
        return true;
    case CellKey::Right:
        window.PressKey(cell, Key::Right);
        return true;
    case CellKey::Home:
        window.PressKey(cell, Key::Home);
        return true;
    case CellKey::Backspace:
        window.PressKey(cell, Key::Backspace);
        return true;
    case CellKey::Delete:
        window.PressKey(cell, Key::Delete);
        return true;
    case CellKey::SelectAll:
        window.PressChord(cell, "Ctrl+A");
        return true;
    case CellKey::SetText:
        window.ToolSetsText(cell, stroke.text);
        return true;
    case CellKey::Replace:
        window.ToolPutsIn(cell, stroke.text);
        return true;
    }
    return false;
}

// Each row on the example typed in, Matrix11 emptied and clicked into; the
// strokes, a Tab out, a press: what the cell shows and what the press gives.
using CellEditing = WindowTable<CellEditCase>;

TEST_P(CellEditing, ShowsAndReadsAsTheMaskHasIt)
{
    const CellEditCase& c = GetParam();
    CreateGrid(*window, 2, 2);
    TypeExample(*window);
    window->SetText("Matrix11", "");
    const Box cell = window->Bounds("Matrix11");
    window->ClickAt("Matrix11", cell.width / 2, cell.height / 2);
    ASSERT_EQ(window->Focus(), "Matrix11");
    for (const CellStroke& stroke : c.strokes)
        if (!Apply(*window, "Matrix11", stroke))
            GTEST_SKIP() << "this window takes no dropped text";
    window->PressKey("Matrix11", Key::Tab);
    EXPECT_EQ(window->Text("Matrix11"), c.shown);

    window->Click("Button2");
    if (c.error.empty()) {
        EXPECT_EQ(window->Errors(), NoErrors{});
        EXPECT_EQ(window->Text("Memo1"), ExampleReportWithFirstCost(c.value));
    } else {
        EXPECT_EQ(window->Errors(), NoErrors{std::string(c.error)});
        EXPECT_EQ(window->Text("Memo1"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Strokes, CellEditing, ::testing::ValuesIn(CellEditCases()), CaseName());

// What a cell keeps of what is typed into it, while it still has the focus.
struct KeptCase {
    std::string_view name;
    std::string_view typed;
    std::string_view kept;
};

using ThreeDigitsOnly = WindowTable<KeptCase>;

TEST_P(ThreeDigitsOnly, KeptAsTyped)
{
    CreateGrid(*window, 2, 2);
    window->SetText("Matrix11", GetParam().typed);
    EXPECT_EQ(window->Focus(), "Matrix11");
    EXPECT_EQ(window->Text("Matrix11"), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cells, ThreeDigitsOnly,
    ::testing::Values(KeptCase{"Digits", "12", "12"}, KeptCase{"ThreeDigits", "999", "999"},
        KeptCase{"FourthDigitDropped", "1234", "123"}, KeptCase{"LettersDropped", "1a2", "12"},
        KeptCase{"SignDropped", "-5", "5"}, KeptCase{"OnlyLetters", "abc", ""}),
    CaseName());

using Cell = WindowScenario;

// Blanks left by moving the caret: before the digits they are skipped,
// between them they are an error that quotes the text, in a supply and a
// cost alike.
TEST_F(Cell, BlanksLeftByTheCaret)
{
    CreateGrid(*window, 2, 2);
    TypeExample(*window);

    window->SetText("Matrix01", "");
    window->PressKey("Matrix01", Key::Home);
    window->PressKey("Matrix01", Key::Right);
    window->Type("Matrix01", "30");
    EXPECT_EQ(window->Text("Matrix01"), " 30");
    window->Click("Button2");
    EXPECT_EQ(window->Errors(), NoErrors{});
    EXPECT_EQ(window->Text("Memo1"), ExampleReport);

    window->SetText("Matrix12", "1");
    window->PressKey("Matrix12", Key::Right);
    window->Type("Matrix12", "2");
    EXPECT_EQ(window->Text("Matrix12"), "1 2");
    window->Click("Button2");
    EXPECT_EQ(window->Errors(), NoErrors{"'1 2' is not a valid integer value."});
    EXPECT_EQ(window->Text("Memo1"), ExampleReport);
}

// The caret stays where the typing was when a character is dropped; the
// digit typed there overwrites the place.
TEST_F(Cell, DroppedCharacterLeavesCaretInPlace)
{
    CreateGrid(*window, 2, 2);
    window->SetText("Matrix11", "13");
    window->PressKey("Matrix11", Key::Home);
    window->PressKey("Matrix11", Key::Right);
    window->Type("Matrix11", "x2");
    EXPECT_EQ(window->Text("Matrix11"), "12");
}

// Wherever the click lands in an empty cell, the digits typed after it
// show; a click after the digits continues them.
struct ClickCase {
    std::string_view name;
    int x;
};

using ClickInCell = WindowTable<ClickCase>;

TEST_P(ClickInCell, TypingAfterItShows)
{
    CreateGrid(*window, 2, 2);
    window->ClickAt("Matrix22", GetParam().x, 10);
    window->Type("Matrix22", "42");
    EXPECT_EQ(window->Text("Matrix22"), "42");

    window->ClickAt("Matrix22", 23, 10);
    window->Type("Matrix22", "7");
    EXPECT_EQ(window->Text("Matrix22"), "427");
}

INSTANTIATE_TEST_SUITE_P(Cells, ClickInCell,
    ::testing::Values(ClickCase{"LeftEdge", 2}, ClickCase{"Middle", 12},
        ClickCase{"RightOfMiddle", 18}, ClickCase{"RightEdge", 23}),
    CaseName());

// Reached by Tab, a cell's content is selected, so typing replaces it.
TEST_F(Cell, TabSelectsContent)
{
    CreateGrid(*window, 2, 2);
    window->SetText("Matrix21", "123");
    window->PressKey("Matrix11", Key::Tab);
    ASSERT_EQ(window->Focus(), "Matrix21");
    window->Type("Matrix21", "5");
    EXPECT_EQ(window->Text("Matrix21"), "5");
}

// Three digits stay in view in a 25-pixel cell (Sizes/GridSize), whatever
// face the system gives for the form's font, while the caret stands after them and once the
// focus has left.
struct DigitsCase {
    std::string_view name;
    std::string_view digits;
};

using ThreeDigits = WindowTable<DigitsCase>;

TEST_P(ThreeDigits, StayInView)
{
    CreateGrid(*window, 2, 2);
    window->SetText("Matrix11", GetParam().digits);
    ASSERT_EQ(window->Text("Matrix11"), GetParam().digits);
    EXPECT_EQ(window->CutText("Matrix11"), "") << "while typing";
    window->PressKey("Matrix11", Key::Tab);
    ASSERT_NE(window->Focus(), "Matrix11");
    EXPECT_EQ(window->CutText("Matrix11"), "") << "once the focus left";
}

INSTANTIATE_TEST_SUITE_P(Cells, ThreeDigits,
    ::testing::Values(
        DigitsCase{"Nines", "999"}, DigitsCase{"Hundred", "100"}, DigitsCase{"Eights", "888"}),
    CaseName());

}  // namespace
}  // namespace kelmora::testing
