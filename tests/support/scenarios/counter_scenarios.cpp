// The two counters: what typing, the arrows, the wheel and other keys make
// of them, and what "Создать" reads from them.

#include <string>
#include <utility>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/counter_cases.h"
#include "tests/support/scenarios/window_scenario.h"

namespace kelmora::testing {
namespace {

// What a counter reads once focus has left it, for what the user typed.
using TypedCount = WindowTable<CounterCase>;

TEST_P(TypedCount, IsClampedOnLeaving)
{
    const CounterCase& c = GetParam();
    window->SetText("SpinEdit1", c.typed);
    EXPECT_EQ(window->RowCount(), c.value) << "read before focus leaves";
    window->PressKey("SpinEdit1", Key::Tab);
    EXPECT_EQ(window->Focus(), "SpinEdit2");
    EXPECT_EQ(window->Text("SpinEdit1"), c.shown);
    EXPECT_EQ(window->RowCount(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Counter, TypedCount, ::testing::ValuesIn(CounterCases), CaseName());

using Counter = WindowScenario;

TEST_F(Counter, EmptyReadsMinimum)
{
    window->SetText("SpinEdit2", "");
    EXPECT_EQ(window->Text("SpinEdit2"), "");
    EXPECT_EQ(window->ColCount(), 2);
}

TEST_F(Counter, EmptiedByBackspaceReadsMinimum)
{
    window->SetText("SpinEdit2", "7");
    window->PressKey("SpinEdit2", Key::Backspace);
    EXPECT_EQ(window->Text("SpinEdit2"), "");
    EXPECT_EQ(window->ColCount(), 2);
}

TEST_F(Counter, ArrowKeysStepByOneWithinTheRange)
{
    window->PressKey("SpinEdit1", Key::Up);
    EXPECT_EQ(window->RowCount(), 3);
    EXPECT_EQ(window->Text("SpinEdit1"), "3");
    window->PressKey("SpinEdit1", Key::Up);
    window->PressKey("SpinEdit1", Key::Down);
    EXPECT_EQ(window->RowCount(), 3);
    for (int k = 0; k < 12; ++k)
        window->PressKey("SpinEdit1", Key::Up);
    EXPECT_EQ(window->RowCount(), 10);
    for (int k = 0; k < 12; ++k)
        window->PressKey("SpinEdit1", Key::Down);
    EXPECT_EQ(window->RowCount(), 2);
    window->Step("SpinEdit1", StepBy::Button, 1);
    EXPECT_EQ(window->RowCount(), 3);
}

// An arrow key, an arrow button or the wheel steps from what the counter
// shows as it stands, typed text included, and clamps the result; the focus
// stays in the counter.
struct StepCase {
    CounterStepCase row;
    StepBy how;
    std::string name;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

using CounterStep = WindowTable<StepCase>;

TEST_P(CounterStep, StepsFromTheShownText)
{
    const StepCase& c = GetParam();
    window->SetText("SpinEdit2", c.row.typed);
    window->Step("SpinEdit2", c.how, c.row.by);
    EXPECT_EQ(window->Text("SpinEdit2"), std::to_string(c.row.value));
    EXPECT_EQ(window->ColCount(), c.row.value);
    EXPECT_EQ(window->Focus(), "SpinEdit2");
}

std::vector<StepCase> StepCases()
{
    std::vector<StepCase> cases;
    for (const auto& [how, way] : {std::pair{StepBy::Key, "Key"},
             std::pair{StepBy::Button, "Button"}, std::pair{StepBy::Wheel, "Wheel"}})
        for (const CounterStepCase& row : CounterStepCases)
            cases.push_back({row, how, std::string(row.name) + way});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Counter, CounterStep, ::testing::ValuesIn(StepCases()), CaseName());

// Enter and Escape in a counter neither press a button nor close the window;
// Page Up and Page Down do not step it (only the arrows do, by one).
struct KeyCase {
    Key key;
    std::string_view name;
};

using KeyInCounter = WindowTable<KeyCase>;

TEST_P(KeyInCounter, ChangesNothing)
{
    window->SetText("SpinEdit1", "4");
    window->PressKey("SpinEdit1", GetParam().key);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->CellNames().empty());
    EXPECT_TRUE(window->Visible("Button1"));
    EXPECT_EQ(window->Focus(), "SpinEdit1");
    EXPECT_EQ(window->RowCount(), 4);
    EXPECT_EQ(window->Text("SpinEdit1"), "4");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyInCounter,
    ::testing::Values(KeyCase{Key::Enter, "Enter"}, KeyCase{Key::Escape, "Escape"},
        KeyCase{Key::PageUp, "PageUp"}, KeyCase{Key::PageDown, "PageDown"}),
    CaseName());

// A character the counter refuses leaves the caret where it was, so what is
// typed next follows what came before it.
TEST_F(Counter, RefusedCharacterLeavesTheCaretInPlace)
{
    for (const auto& [typed, shown] :
        {std::pair{"1a2", "12"}, std::pair{"-x3", "-3"}, std::pair{"+1 0", "+10"}}) {
        window->SetText("SpinEdit1", typed);
        EXPECT_EQ(window->Text("SpinEdit1"), shown) << typed;
    }
}

// "Создать" reads the counts as typed, whether or not focus left them.
TEST_F(Counter, CreateReadsTypedCounts)
{
    window->SetText("SpinEdit1", "25");
    window->SetText("SpinEdit2", "1");
    window->Click("Button1");
    EXPECT_EQ(window->CellNames().size(), 10u * 2 + 10 + 2);
}

}  // namespace
}  // namespace kelmora::testing
