// The window scenarios' entry for the page. The cases below are left out on
// the page, each for the reason beside it: the page differs there by design.
// A filter given on the command line still applies, less these.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct LeftOut {
    std::string_view cases;
    std::string_view reason;
};

constexpr LeftOut PageDiffers[] = {
    {"StartScreen.FrameAtTheFormsPlace",
        "a page cannot place the browser's window on the screen; the form sits at the page's "
        "margin (its size is checked by FrameHasTheFormsSize)"},
    {"StartScreen.FirstControlHasTheFocus",
        "a page leaves the focus to the browser as it opens: nothing has it until the user's "
        "first Tab, which goes to SpinEdit1 (page_test.py checks the tab order)"},
    // The report is the page's own text, read-only, with no caret in it (the
    // browser's caret browsing is off): a selection is made with the mouse or
    // Ctrl+A, and then the keys extend it. FollowsTheEndOfWhatIsAppended
    // extends one with Ctrl+Shift+Home.
    {"Report/ReportCaret.MovesSelectsAndCopies/Right:"
     "Report/ReportCaret.MovesSelectsAndCopies/RightOverTheLineEnd:"
     "Report/ReportCaret.MovesSelectsAndCopies/Home:"
     "Report/ReportCaret.MovesSelectsAndCopies/End:"
     "Report/ReportCaret.MovesSelectsAndCopies/CtrlHome:"
     "Report/ReportCaret.MovesSelectsAndCopies/CtrlEnd:"
     "Report/ReportCaret.MovesSelectsAndCopies/PageDownToTheLastLine:"
     "Report/ReportCaret.MovesSelectsAndCopies/PageUpToTheFirstLine:"
     "Report/ReportCaret.MovesSelectsAndCopies/ArrowWithoutShiftDropsTheSelection",
        "no caret to move: the arrows, Home, End and the page keys scroll the report and leave "
        "its selection as it is"},
    {"Report/ReportCaret.MovesSelectsAndCopies/ShiftRight:"
     "Report/ReportCaret.MovesSelectsAndCopies/ShiftLeft:"
     "Report/ReportCaret.MovesSelectsAndCopies/ShiftHome:"
     "Report/ReportCaret.MovesSelectsAndCopies/ShiftEnd:"
     "Report/ReportCaret.MovesSelectsAndCopies/ShiftRightOverTheLineEnd:"
     "Report/ReportCaret.MovesSelectsAndCopies/ShiftLeftOverTheLineEnd:"
     "Report/ReportCaret.MovesSelectsAndCopies/ShiftDownFromALineStart:"
     "Report/ReportCaret.MovesSelectsAndCopies/ShiftUpToALineStart:"
     "Report/ReportCaret.MovesSelectsAndCopies/CtrlShiftEnd:"
     "Report/ReportCaret.MovesSelectsAndCopies/CtrlShiftHome",
        "each starts from a caret, where page text has none: the browser extends a selection "
        "with Shift only once it holds a character"},
    {"Sizes/TabOrder.*",
        "Tab from the last cell leaves the page for the browser's own controls before it comes "
        "back to Button2, as on every page: a page does not hold the focus in itself "
        "(page_test.py checks the order up to the last cell)"},
    {"Grid.SmallWindowScrolls",
        "a page has no window for a user to make smaller: the form keeps its own size, which "
        "holds the largest grid the counters allow unscrolled, and a browser window smaller "
        "than the form scrolls the page as the browser does every page"},
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::string filter = GTEST_FLAG_GET(filter);
    for (const LeftOut& out : PageDiffers) {
        filter += filter.find('-') == std::string::npos ? "-" : ":";
        filter += out.cases;
    }
    GTEST_FLAG_SET(filter, filter);
    return RUN_ALL_TESTS();
}
