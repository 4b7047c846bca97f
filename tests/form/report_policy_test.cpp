// Every way the report area deliberately differs between the platforms, one
// row each, with the platform whose users ask for it; the rest of the
// area's behaviour is the same on both. Each row checks the value each
// front end passes in and what a user sees of it through the model.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "form/report_model.h"
#include "tests/form/fixed_measure.h"
#include "tests/support/case_name.h"

using kelmora::report::LinuxPolicy;
using kelmora::report::Policy;
using kelmora::report::ReportModel;
using kelmora::report::WindowsPolicy;
using kelmora::report::WordRule;
using kelmora::testing::ModelOf;

namespace {

// What a user sees of the difference on a platform's model, as text.
using Seen = std::function<std::u16string(const Policy&)>;

struct Difference {
    const char* name;
    const char* askedBy;  // the platform whose users expect it, and why
    std::function<bool(const Policy&)> value;  // the policy value on Linux, negated on Windows
    // Empty where the model shows nothing of it: the front end's drawing does.
    Seen seen;
    std::u16string onLinux;
    std::u16string onWindows;
};

class PlatformDifferences : public ::testing::TestWithParam<Difference> { };

TEST_P(PlatformDifferences, AsEachPlatformAsks)
{
    const Difference& d = GetParam();
    SCOPED_TRACE(d.askedBy);
    EXPECT_TRUE(d.value(LinuxPolicy));
    EXPECT_FALSE(d.value(WindowsPolicy));
    if (!d.seen)
        return;
    EXPECT_EQ(d.seen(LinuxPolicy), d.onLinux);
    EXPECT_EQ(d.seen(WindowsPolicy), d.onWindows);
}

std::u16string Copied(ReportModel& model) { return std::u16string(model.SelectedText()); }

INSTANTIATE_TEST_SUITE_P(Report, PlatformDifferences,
    ::testing::Values(
        Difference{"LineEnd",
            "Windows: the edit messages, the tools and the clipboard count and carry \"\\r\\n\"; "
            "Linux: Qt's texts and accessibility offsets carry '\\n'",
            [](const Policy& p) { return p.lineEnd == u"\n"; },
            [](const Policy& p) {
                ReportModel model = ModelOf(p, u"a\nb");
                model.SelectAll();
                return Copied(model);
            },
            u"a\nb", u"a\r\nb"},
        Difference{"WordRule",
            "Windows: the system's edit breaks words at blanks only, a word with its blanks; "
            "Linux: the desktop's text views take letters and digits, a number after a colon",
            [](const Policy& p) { return p.words == WordRule::LettersAndDigits; },
            [](const Policy& p) {
                ReportModel model = ModelOf(p, u"Результат: 115");
                model.SelectWord(12);
                return Copied(model);
            },
            u"115", u"115"},
        Difference{"WordRuleForAWordBeforeAMark", "as above",
            [](const Policy& p) { return p.words == WordRule::LettersAndDigits; },
            [](const Policy& p) {
                ReportModel model = ModelOf(p, u"Результат: 115");
                model.SelectWord(3);
                return Copied(model);
            },
            u"Результат", u"Результат: "},
        Difference{"SelectionWithoutFocus",
            "Windows: a read-only edit hides its selection without the focus; Linux: Qt's text "
            "views keep showing it; the front end draws it, so the Win32 area's drawing test "
            "shows it",
            [](const Policy& p) { return p.selectionWithoutFocus; }, nullptr, u"", u""},
        Difference{"AppendMovesTheCaret",
            "Windows: the area took each report as the system's edit takes EM_REPLACESEL, the "
            "caret after it; Linux: Qt's text views leave the caret and follow the end only "
            "when it was in view",
            [](const Policy& p) { return !p.appendMovesCaret; },
            [](const Policy& p) {
                ReportModel model = ModelOf(p, u"a b");
                model.Select(0, 1);
                model.Append(u"c");
                return Copied(model);
            },
            u"a", u""}),
    kelmora::testing::CaseName());

}  // namespace
