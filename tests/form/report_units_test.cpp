// The text around an offset as the accessibility interfaces ask for it: the
// unit before, at and after, over the platform's boundaries, and a lookup in
// a long text reading only the lines around the offset.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "form/report_text.h"
#include "form/report_units.h"
#include "tests/support/case_name.h"

using kelmora::report::ReportText;
using kelmora::report::Side;
using kelmora::report::Span;
using kelmora::report::Unit;
using kelmora::report::UnitBounds;
using kelmora::report::UnitNear;

namespace {

// A platform's boundaries for the test: every change between blanks,
// line ends and the rest, and every character.
std::vector<std::size_t> Changes(std::u16string_view piece, Unit unit)
{
    const auto kind = [](char16_t ch) { return ch == u' ' ? 0 : ch == u'\n' ? 1 : 2; };
    std::vector<std::size_t> found;
    for (std::size_t k = 1; k < piece.size(); ++k)
        if (unit == Unit::Char || kind(piece[k]) != kind(piece[k - 1]) || piece[k - 1] == u'\n')
            found.push_back(k);
    return found;
}

struct UnitCase {
    const char* name;
    long long offset;
    Unit unit;
    Side side;
    const char16_t* found;  // nullptr for none
};

class ReportUnits : public ::testing::TestWithParam<UnitCase> { };

// "ab cd\nef\n\ngh" (lines at 0, 6, 9 and 10).
TEST_P(ReportUnits, AroundTheOffset)
{
    const UnitCase& c = GetParam();
    ReportText text(u"\n");
    text.Append(u"ab cd\nef\n\ngh");
    const std::optional<Span> span = UnitNear(text, c.offset, c.unit, c.side, &Changes);
    if (!c.found) {
        EXPECT_FALSE(span.has_value());
        return;
    }
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(text.Text().substr(span->from, span->to - span->from), c.found);
}

INSTANTIATE_TEST_SUITE_P(Units, ReportUnits,
    ::testing::Values(UnitCase{"WordAt", 1, Unit::Word, Side::At, u"ab"},
        UnitCase{"BlankAt", 2, Unit::Word, Side::At, u" "},
        UnitCase{"WordAfter", 1, Unit::Word, Side::After, u" "},
        UnitCase{"WordBefore", 3, Unit::Word, Side::Before, u" "},
        UnitCase{"LineWithItsEnd", 7, Unit::Line, Side::At, u"ef\n"},
        UnitCase{"EmptyLine", 9, Unit::Line, Side::At, u"\n"},
        UnitCase{"LineAfterTheLast", 11, Unit::Line, Side::After, nullptr},
        UnitCase{"LineAtTheEnd", -1, Unit::Line, Side::At, u"gh"},
        UnitCase{"NoCharacterAtTheEnd", -1, Unit::Char, Side::At, nullptr},
        UnitCase{"CharacterBeforeTheEnd", -1, Unit::Char, Side::Before, u"h"},
        UnitCase{"WordBeforeTheStart", 0, Unit::Word, Side::Before, nullptr},
        UnitCase{"All", 4, Unit::All, Side::At, u"ab cd\nef\n\ngh"},
        UnitCase{"NothingBeforeAll", 4, Unit::All, Side::Before, nullptr},
        UnitCase{"PastTheEnd", 100, Unit::Word, Side::At, nullptr},
        UnitCase{"Negative", -2, Unit::Word, Side::At, nullptr}),
    kelmora::testing::CaseName());

// In 10,000 lines the platform is asked about the few lines around the
// offset, wherever it is.
TEST(ReportUnitsCost, ALookupReadsTheLinesAround)
{
    ReportText text(u"\n");
    for (int k = 0; k < 10000; ++k)
        text.Append(u"12 345 6789");
    std::size_t largest = 0;
    const UnitBounds bounds = [&largest](std::u16string_view piece, Unit unit) {
        largest = std::max(largest, piece.size());
        return Changes(piece, unit);
    };
    for (const long long offset : {0LL, 60000LL, -1LL}) {
        const std::optional<Span> word = UnitNear(text, offset, Unit::Word, Side::At, bounds);
        ASSERT_TRUE(word.has_value());
        EXPECT_LE(largest, 5 * 12u) << offset;
    }
}

}  // namespace
