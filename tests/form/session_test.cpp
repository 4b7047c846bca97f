// The window's flow over a view that records what it is told: the form made,
// the grid drawn once with R and C fixed, every cell read for a press, and
// the report or the error shown.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "form/form_flow.h"
#include "tests/support/example_2x2.h"
#include "tests/support/press_error_cases.h"

namespace kelmora {
namespace {

// Records every call as one line of text, and answers reads from its own
// counters and cells.
class RecordingView final : public FormView {
public:
    std::vector<std::string> calls;
    std::string rows = "2";
    std::string cols = "2";
    std::vector<std::string> cells;  // the created cells' texts
    std::vector<std::string> names;  // the created cells' names
    // Run while the next error shows, as a modal box runs the window's
    // messages.
    std::function<void()> whileError;

    void CreateControl(const ControlSpec& control) override
    {
        calls.push_back("create " + std::string(control.name));
    }
    void CreateCell(const GridCell& cell) override
    {
        calls.push_back("cell " + cell.name);
        names.push_back(cell.name);
        cells.emplace_back();
    }
    void Show(Part part, bool shown) override
    {
        calls.push_back((shown ? "show " : "hide ") + std::string(FormControl(part).name));
    }
    void Disable(Part part) override
    {
        calls.push_back("disable " + std::string(FormControl(part).name));
    }
    void Move(Part part, Point place) override
    {
        calls.push_back("move " + std::string(FormControl(part).name) + " "
            + std::to_string(place.x) + "," + std::to_string(place.y));
    }
    void FitContent() override { calls.push_back("fit"); }
    void FocusCell(std::size_t index) override { calls.push_back("focus " + names.at(index)); }
    std::string CounterText(Part counter) const override
    {
        return counter == Part::RowsCounter ? rows : cols;
    }
    std::string CellText(std::size_t index) const override { return cells.at(index); }
    void AppendReport(std::string_view lines) override
    {
        calls.push_back("append " + std::string(lines));
    }
    void ShowError(std::string_view text) override
    {
        calls.push_back("error " + std::string(text));
        // Once: a second box, if the flow opened one, runs nothing more.
        if (const std::function<void()> run = std::exchange(whileError, nullptr))
            run();
    }

    void Type(std::string_view name, std::string_view text)
    {
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k] == name)
                cells[k] = text;
    }
    void TypeExample()
    {
        for (const auto& [name, text] : testing::ExampleCells)
            Type(name, text);
    }
};

TEST(SessionFlowTest, FormMakesTheSevenControlsInItsOrder)
{
    RecordingView view;
    CreateForm(view);
    EXPECT_EQ(view.calls,
        (std::vector<std::string>{"create SpinEdit1", "create SpinEdit2", "create Label1",
            "create Label2", "create Button1", "create Button2", "create Memo1"}));
}

TEST(SessionFlowTest, CreateDrawsTheGridScreenOnce)
{
    RecordingView view;
    Session session;
    CreateGrid(session, view);
    EXPECT_EQ(view.calls,
        (std::vector<std::string>{"hide Label1", "disable Label1", "hide Label2", "disable Label2",
            "hide SpinEdit1", "disable SpinEdit1", "hide SpinEdit2", "disable SpinEdit2",
            "hide Button1", "disable Button1", "cell Matrix11", "cell Matrix21", "cell Matrix12",
            "cell Matrix22", "cell Matrix01", "cell Matrix02", "cell Matrix10", "cell Matrix20",
            "move Button2 25,104", "show Button2", "move Memo1 125,21", "show Memo1", "fit",
            "focus Matrix11"}));
    // A second create, whatever the counters say by then, builds nothing
    // over the first grid.
    view.calls.clear();
    view.rows = "5";
    CreateGrid(session, view);
    EXPECT_EQ(view.calls, std::vector<std::string>{});
    EXPECT_EQ(session.Rows(), 2);
    EXPECT_EQ(session.CellCount(), 8u);
}

TEST(SessionFlowTest, CountersAreReadByTheCounterRuleWhenTheGridIsMade)
{
    struct Case {
        const char* rows;
        const char* cols;
        int R;
        int C;
    };
    for (const Case& c : {Case{"3", "4", 3, 4}, Case{"25", "-7", 10, 2}, Case{" 10", "x", 10, 2},
             Case{"2147483647", "2", 10, 2}}) {
        Session session;
        EXPECT_EQ(session.Rows(), 0);
        ASSERT_TRUE(session.CreateGrid(c.rows, c.cols).has_value());
        EXPECT_EQ(session.Rows(), c.R) << c.rows;
        EXPECT_EQ(session.Cols(), c.C) << c.cols;
        EXPECT_EQ(session.CellCount(), static_cast<std::size_t>(c.R * c.C + c.R + c.C));
    }
}

TEST(SessionFlowTest, PressAppendsTheReportOfTheCellsShown)
{
    RecordingView view;
    Session session;
    CreateGrid(session, view);
    view.TypeExample();
    view.calls.clear();
    EnterData(session, view);
    EnterData(session, view);
    const std::string append = "append " + std::string(testing::ExampleReport);
    EXPECT_EQ(view.calls, (std::vector<std::string>{append, append}));
}

TEST(SessionFlowTest, PressUsesTheGridThatWasBuiltNotTheCounters)
{
    RecordingView view;
    Session session;
    CreateGrid(session, view);
    view.TypeExample();
    // The counters changed behind the grid: the press still reads 2 by 2.
    view.rows = "3";
    view.cols = "3";
    view.calls.clear();
    EnterData(session, view);
    EXPECT_EQ(
        view.calls, std::vector<std::string>{"append " + std::string(testing::ExampleReport)});
}

TEST(SessionFlowTest, PressErrorIsShownWithItsFullStopAndAppendsNothing)
{
    for (const testing::DomainCase& c : testing::DomainCases) {
        RecordingView view;
        Session session;
        CreateGrid(session, view);
        for (const auto& [name, text] : c.cells)
            view.Type(name, text);
        view.calls.clear();
        EnterData(session, view);
        EXPECT_EQ(view.calls, std::vector<std::string>{"error " + std::string(c.error)}) << c.name;
    }
    RecordingView view;
    Session session;
    CreateGrid(session, view);
    view.TypeExample();
    view.Type("Matrix22", "   ");
    view.calls.clear();
    EnterData(session, view);
    EXPECT_EQ(view.calls, std::vector<std::string>{"error '' is not a valid integer value."});
}

// The error box is modal, but a click can still reach the window while it
// shows (a message sent to a button, a tool's press): it does nothing, so
// no second box stacks on the first and no grid is built behind it. Once
// the box is closed the window takes clicks again.
TEST(SessionFlowTest, ClicksWhileTheErrorShowsDoNothing)
{
    RecordingView view;
    Session session;
    CreateGrid(session, view);
    int clicks = 0;
    view.whileError = [&] {
        for (; clicks < 20; ++clicks) {
            EnterData(session, view);
            CreateGrid(session, view);
        }
    };
    view.calls.clear();
    EnterData(session, view);
    EXPECT_EQ(clicks, 20);
    EXPECT_EQ(view.calls, std::vector<std::string>{"error '' is not a valid integer value."});
    EXPECT_FALSE(session.Presenting());

    view.TypeExample();
    view.calls.clear();
    EnterData(session, view);
    EXPECT_EQ(
        view.calls, std::vector<std::string>{"append " + std::string(testing::ExampleReport)});
}

// A presenter that fails leaves the window taking clicks.
TEST(SessionFlowTest, AFailedErrorBoxLeavesTheWindowTakingClicks)
{
    RecordingView view;
    Session session;
    CreateGrid(session, view);
    view.whileError = [] { throw std::runtime_error("no box"); };
    EXPECT_THROW(EnterData(session, view), std::runtime_error);
    EXPECT_FALSE(session.Presenting());
    view.calls.clear();
    EnterData(session, view);
    EXPECT_EQ(view.calls, std::vector<std::string>{"error '' is not a valid integer value."});
}

TEST(SessionFlowTest, PressBeforeTheGridReadsAndShowsNothing)
{
    RecordingView view;
    Session session;
    EnterData(session, view);
    EXPECT_EQ(view.calls, std::vector<std::string>{});
    const PressResult press = session.Press({});
    EXPECT_EQ(press.report, "");
    EXPECT_EQ(press.error, "");
}

TEST(SessionFlowTest, PressWithATextMissingIsRefused)
{
    Session session;
    ASSERT_TRUE(session.CreateGrid("2", "2").has_value());
    EXPECT_THROW(session.Press(std::vector<std::string>(7, "1")), std::logic_error);
    EXPECT_THROW(session.Press(std::vector<std::string>(9, "1")), std::logic_error);
}

}  // namespace
}  // namespace kelmora
