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
