// Where the focus goes and what it finds there: a cell reached by Tab or
// Shift+Tab has its content selected, so typing replaces it; switching away
// from the window and back gives the focus back to the control that had it.

#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/scenarios/window_scenario.h"
#include "tests/support/scenarios/window_steps.h"

namespace kelmora::testing {
namespace {

// Down the first cost column and on to the second: Matrix11, Matrix21,
// Matrix12. Matrix21 is reached from either side.
struct TabCase {
    const char* name;
    const char* from;
    bool shifted;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

using StepIntoCell = WindowTable<TabCase>;

TEST_P(StepIntoCell, SelectsItsContentSoTypingReplacesIt)
{
    const TabCase& c = GetParam();
    CreateGrid(*window, 2, 2);
    window->SetText("Matrix21", "123");
    window->PressChord(c.from, c.shifted ? "Shift+Tab" : "Tab");
    ASSERT_EQ(window->Focus(), "Matrix21");
    window->Type("Matrix21", "5");
    EXPECT_EQ(window->Text("Matrix21"), "5");
}

INSTANTIATE_TEST_SUITE_P(Keys, StepIntoCell,
    ::testing::Values(
        TabCase{"TabFromAbove", "Matrix11", false}, TabCase{"ShiftTabFromBelow", "Matrix12", true}),
    CaseName());

// The control given the focus, on the start screen, on the grid or after a
// press; in each, one the window would not choose by itself.
enum class Screen { Start, Grid, Report };

struct KeptFocusCase {
    const char* name;
    Screen screen;
    const char* control;
};

void PrintTo(const KeptFocusCase& c, std::ostream* os) { *os << c.name; }

using SwitchingBack = WindowTable<KeptFocusCase>;

TEST_P(SwitchingBack, GivesTheFocusBackToTheControlThatHadIt)
{
    const KeptFocusCase& c = GetParam();
    if (c.screen != Screen::Start)
        CreateGrid(*window, 2, 2);
    if (c.screen == Screen::Report) {
        TypeExample(*window);
        window->Click("Button2");
        window->PressKey(c.control, Key::Down);
    } else {
        window->SetText(c.control, "3");
    }
    ASSERT_EQ(window->Focus(), c.control);
    window->SwitchAway();
    ASSERT_EQ(window->Focus(), "") << "the other window did not take the focus";
    window->SwitchBack();
    EXPECT_EQ(window->Focus(), c.control);
}

INSTANTIATE_TEST_SUITE_P(Controls, SwitchingBack,
    ::testing::Values(KeptFocusCase{"SecondCounter", Screen::Start, "SpinEdit2"},
        KeptFocusCase{"CellPastTheFirst", Screen::Grid, "Matrix12"},
        KeptFocusCase{"ReportArea", Screen::Report, "Memo1"}),
    CaseName());

}  // namespace
}  // namespace kelmora::testing
