// The window as it starts: its caption, bounds, controls and their places.

#include <string_view>

#include "form/form_caption.h"
#include "tests/support/case_name.h"
#include "tests/support/scenarios/window_scenario.h"

namespace kelmora::testing {
namespace {

using StartScreen = WindowScenario;

TEST_F(StartScreen, ShowsSetupScreen)
{
    EXPECT_EQ(window->Title(), kelmora::FormCaption);
    EXPECT_EQ(window->RowCount(), 2);
    EXPECT_EQ(window->ColCount(), 2);
    EXPECT_EQ(window->Text("SpinEdit1"), "2");
    EXPECT_EQ(window->Text("SpinEdit2"), "2");
    for (const std::string_view shown : {"Label1", "Label2", "SpinEdit1", "SpinEdit2", "Button1"})
        EXPECT_TRUE(window->Visible(shown)) << shown;
    EXPECT_FALSE(window->Visible("Button2"));
    EXPECT_FALSE(window->Visible("Memo1"));
    EXPECT_TRUE(window->CellNames().empty());
}

// The first control in tab order takes the focus.
TEST_F(StartScreen, FirstControlHasTheFocus) { EXPECT_EQ(window->Focus(), "SpinEdit1"); }

// The window's outer bounds, its frame and caption bar included: their size,
// and their place on the screen (where a page cannot put its window).
TEST_F(StartScreen, FrameHasTheFormsSize)
{
    const Box frame = window->Frame();
    EXPECT_EQ(frame.width, 522);
    EXPECT_EQ(frame.height, 332);
}

TEST_F(StartScreen, FrameAtTheFormsPlace)
{
    const Box frame = window->Frame();
    EXPECT_EQ(frame.left, 192);
    EXPECT_EQ(frame.top, 107);
}

TEST_F(StartScreen, ButtonsHaveCaptionsAndReportAreaIsReadOnly)
{
    EXPECT_EQ(window->Text("Button1"), "Создать");
    EXPECT_EQ(window->Text("Button2"), "Ввод");
    EXPECT_TRUE(window->ReadOnly("Memo1"));
    EXPECT_EQ(window->Text("Memo1"), "");
}

struct Place {
    std::string_view name;
    Box bounds;
};

using ControlPlace = WindowTable<Place>;

TEST_P(ControlPlace, AtItsPlace) { EXPECT_EQ(window->Bounds(GetParam().name), GetParam().bounds); }

INSTANTIATE_TEST_SUITE_P(Form, ControlPlace,
    ::testing::Values(Place{"SpinEdit1", {8, 24, 49, 22}}, Place{"SpinEdit2", {72, 24, 49, 22}},
        Place{"Button1", {48, 56, 75, 25}}, Place{"Button2", {144, 16, 50, 25}},
        Place{"Memo1", {144, 56, 185, 177}}),
    CaseName());

// Labels keep their place and height and grow to show the whole caption.
struct LabelCase {
    std::string_view name;
    int left;
    int top;
    std::string_view caption;
};

using LabelCaption = WindowTable<LabelCase>;

TEST_P(LabelCaption, ShowsWholeCaption)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(window->Text(c.name), c.caption);
    const Box bounds = window->Bounds(c.name);
    EXPECT_EQ(bounds.left, c.left);
    EXPECT_EQ(bounds.top, c.top);
    EXPECT_EQ(bounds.height, 13);
    EXPECT_GE(bounds.width, window->TextWidth(c.name));
}

INSTANTIATE_TEST_SUITE_P(Form, LabelCaption,
    ::testing::Values(LabelCase{"Label1", 8, 8, "Строки"}, LabelCase{"Label2", 72, 8, "Столбцы"}),
    CaseName());

}  // namespace
}  // namespace kelmora::testing
