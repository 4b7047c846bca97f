// The report area in the window, with the reports presses of "Ввод" put
// there: nothing edits it, the caret keys, selecting and copying with the
// platform's line ends, and the view following what is appended.

#include <ostream>
#include <string>
#include <string_view>

#include "tests/support/case_name.h"
#include "tests/support/code_points.h"
#include "tests/support/example_2x2.h"
#include "tests/support/scenarios/window_scenario.h"
#include "tests/support/scenarios/window_steps.h"

namespace kelmora::testing {
namespace {

// The example's report, its lines starting at 0, 17, 24, 31, 38 (the empty
// one), 39, 45 and 51; 65 characters in all.
constexpr int ReportSize = 65;

// The grid of the example, typed, and "Ввод" pressed the given times.
void PressExample(WindowDriver& window, int presses)
{
    CreateGrid(window, 2, 2);
    TypeExample(window);
    for (int k = 0; k < presses; ++k)
        window.Click("Button2");
}

// The text with its line ends as the platform copies them.
std::string WithLineEnds(std::string_view text, const report::Policy& policy)
{
    const std::string lineEnd(policy.lineEnd.begin(), policy.lineEnd.end());
    std::string copied;
    for (const char ch : text)
        copied += ch == '\n' ? lineEnd : std::string(1, ch);
    return copied;
}

// The report's characters: every one of them one UTF-16 unit.
int Size(std::string_view text) { return static_cast<int>(CodePoints(text).size()); }

// Nothing typed, pasted, cut or deleted changes the text or the clipboard.
struct EditAttempt {
    std::string_view name;
    std::string_view chord;  // a key pressed, or
    std::string_view typed;  // characters typed
};

void PrintTo(const EditAttempt& c, std::ostream* os) { *os << c.name; }

using ReadOnlyReport = WindowTable<EditAttempt>;

TEST_P(ReadOnlyReport, KeepsTheTextAndTheClipboard)
{
    const EditAttempt& c = GetParam();
    PressExample(*window, 1);
    window->SetClipboard("pasted");
    window->Select("Memo1", 2, 7);
    if (!c.chord.empty())
        window->PressChord("Memo1", c.chord);
    else
        window->Type("Memo1", c.typed);
    EXPECT_EQ(window->Text("Memo1"), ExampleReport);
    EXPECT_EQ(window->Clipboard(), "pasted") << "the clipboard was changed";
}

INSTANTIATE_TEST_SUITE_P(Report, ReadOnlyReport,
    ::testing::Values(EditAttempt{"Letter", "X", ""}, EditAttempt{"Digits", "", "12 ы"},
        EditAttempt{"Character", "", "ж"}, EditAttempt{"Enter", "Enter", ""},
        EditAttempt{"Backspace", "Backspace", ""}, EditAttempt{"Delete", "Delete", ""},
        EditAttempt{"CtrlV", "Ctrl+V", ""}, EditAttempt{"CtrlX", "Ctrl+X", ""},
        EditAttempt{"CtrlZ", "Ctrl+Z", ""}, EditAttempt{"CtrlY", "Ctrl+Y", ""},
        EditAttempt{"ShiftInsert", "Shift+Insert", ""},
        EditAttempt{"ShiftDelete", "Shift+Delete", ""}),
    CaseName());

// From a selection (anchor to caret), a key moves the caret or extends the
// selection; the copy then puts what is selected on the clipboard with the
// platform's line ends, and leaves it as it was when nothing is.
struct CaretCase {
    std::string_view name;
    int anchor;
    int caret;
    std::string_view chord;  // "" for none
    Span selection;
    std::string_view selected;  // its line ends '\n'
    std::string_view copyBy = "Ctrl+C";
};

void PrintTo(const CaretCase& c, std::ostream* os) { *os << c.name; }

using ReportCaret = WindowTable<CaretCase>;

TEST_P(ReportCaret, MovesSelectsAndCopies)
{
    const CaretCase& c = GetParam();
    PressExample(*window, 1);
    ASSERT_EQ(Size(window->Text("Memo1")), ReportSize);
    window->SetClipboard("before");
    window->Select("Memo1", c.anchor, c.caret);
    if (!c.chord.empty())
        window->PressChord("Memo1", c.chord);
    EXPECT_EQ(window->Selection("Memo1"), c.selection);
    window->PressChord("Memo1", c.copyBy);
    EXPECT_EQ(window->Clipboard(),
        c.selected.empty() ? "before" : WithLineEnds(c.selected, window->ReportPolicy()));
}

constexpr std::string_view FromLine1 = "1 2 30\n3 4 20\n25 25 \n\n25 5 \n0 20 \nРезультат: 115";

INSTANTIATE_TEST_SUITE_P(Report, ReportCaret,
    ::testing::Values(CaretCase{"Right", 18, 18, "Right", {19, 19}, ""},
        CaretCase{"RightOverTheLineEnd", 23, 23, "Right", {24, 24}, ""},
        CaretCase{"LeftAtTheStartStays", 0, 0, "Left", {0, 0}, ""},
        CaretCase{"RightAtTheEndStays", 65, 65, "Right", {65, 65}, ""},
        CaretCase{"Home", 20, 20, "Home", {17, 17}, ""},
        CaretCase{"End", 18, 18, "End", {23, 23}, ""},
        CaretCase{"CtrlHome", 20, 20, "Ctrl+Home", {0, 0}, ""},
        CaretCase{"CtrlEnd", 1, 1, "Ctrl+End", {65, 65}, ""},
        CaretCase{"PageDownToTheLastLine", 17, 17, "PageDown", {51, 51}, ""},
        CaretCase{"PageUpToTheFirstLine", 51, 51, "PageUp", {0, 0}, ""},
        CaretCase{"ShiftRight", 17, 17, "Shift+Right", {17, 18}, "1"},
        CaretCase{"ShiftLeft", 19, 19, "Shift+Left", {18, 19}, " "},
        CaretCase{"ShiftHome", 21, 21, "Shift+Home", {17, 21}, "1 2 "},
        CaretCase{"ShiftEnd", 19, 19, "Shift+End", {19, 23}, "2 30"},
        CaretCase{"ShiftRightOverTheLineEnd", 23, 23, "Shift+Right", {23, 24}, "\n"},
        CaretCase{"ShiftLeftOverTheLineEnd", 24, 24, "Shift+Left", {23, 24}, "\n"},
        CaretCase{"ShiftDownFromALineStart", 17, 17, "Shift+Down", {17, 24}, "1 2 30\n"},
        CaretCase{"ShiftUpToALineStart", 24, 24, "Shift+Up", {17, 24}, "1 2 30\n"},
        CaretCase{"CtrlShiftEnd", 17, 17, "Ctrl+Shift+End", {17, 65}, FromLine1},
        CaretCase{
            "CtrlShiftHome", 27, 27, "Ctrl+Shift+Home", {0, 27}, "Начальные данные\n1 2 30\n3 4"},
        CaretCase{"CtrlA", 3, 3, "Ctrl+A", {0, 65}, ExampleReport},
        CaretCase{"ArrowWithoutShiftDropsTheSelection", 17, 19, "Right", {20, 20}, ""},
        CaretCase{"SelectedForwardCopies", 18, 26, "", {18, 26}, " 2 30\n3 "},
        CaretCase{"SelectedBackwardCopies", 26, 18, "", {18, 26}, " 2 30\n3 "},
        CaretCase{"CtrlInsertCopies", 18, 26, "", {18, 26}, " 2 30\n3 ", "Ctrl+Insert"},
        CaretCase{"NothingSelectedCopiesNothing", 3, 3, "", {3, 3}, ""}),
    CaseName());

using Report = WindowScenario;

// Every press appends its report after the ones before, all kept in order;
// Ctrl+A then Ctrl+C puts all of them on the clipboard.
TEST_F(Report, EveryPressKeptAndAllCopied)
{
    constexpr int Presses = 300;
    PressExample(*window, Presses);
    const std::string expected = ExampleReports(Presses);
    ASSERT_EQ(window->Text("Memo1"), expected);
    window->PressChord("Memo1", "Ctrl+A");
    EXPECT_EQ(window->Selection("Memo1"), (Span{0, Size(expected)}));
    window->PressChord("Memo1", "Ctrl+C");
    EXPECT_EQ(window->Clipboard(), WithLineEnds(expected, window->ReportPolicy()));
}

// The view shows the end after each press; scrolled to the start, a press goes at the end all the
// same and either takes the caret and the view there or leaves them, as the platform's policy says.
TEST_F(Report, FollowsTheEndOfWhatIsAppended)
{
    PressExample(*window, 4);
    int last = Size(window->Text("Memo1")) - 1;
    EXPECT_TRUE(window->InView("Memo1", last));
    EXPECT_FALSE(window->InView("Memo1", 0));
    window->Click("Button2");
    last = Size(window->Text("Memo1")) - 1;
    EXPECT_TRUE(window->InView("Memo1", last));

    window->Select("Memo1", 2, 9);
    window->PressChord("Memo1", "Ctrl+Shift+Home");
    EXPECT_EQ(window->Selection("Memo1"), (Span{0, 2}));
    EXPECT_TRUE(window->InView("Memo1", 0));

    window->Click("Button2");
    EXPECT_EQ(window->Text("Memo1"), ExampleReports(6));
    const int size = Size(window->Text("Memo1"));
    if (window->ReportPolicy().appendMovesCaret) {
        EXPECT_EQ(window->Selection("Memo1"), (Span{size, size}));
        EXPECT_TRUE(window->InView("Memo1", size - 1));
    } else {
        EXPECT_EQ(window->Selection("Memo1"), (Span{0, 2}));
        EXPECT_TRUE(window->InView("Memo1", 0));
        EXPECT_FALSE(window->InView("Memo1", size - 1));
        window->PressChord("Memo1", "Ctrl+End");
        EXPECT_TRUE(window->InView("Memo1", size - 1));
    }
}

}  // namespace
}  // namespace kelmora::testing
