#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "form/report_measure.h"

namespace kelmora::report {
namespace {

// A toolkit's width with kerning: 'A' before 'V' or 'V' before 'A' closes
// up by 1.5 pixels, and a character is 6 pixels, 'm' 9; it counts the calls.
struct KernedToolkit {
    std::shared_ptr<int> calls = std::make_shared<int>(0);

    WidthOf Width() const
    {
        return [calls = calls](std::u16string_view piece) {
            ++*calls;
            double x = 0;
            for (std::size_t k = 0; k < piece.size(); ++k) {
                x += piece[k] == u'm' ? 9 : 6;
                if (k > 0
                    && ((piece[k - 1] == u'A' && piece[k] == u'V')
                        || (piece[k - 1] == u'V' && piece[k] == u'A')))
                    x -= 1.5;
            }
            return x;
        };
    }
};

std::size_t ExactFit(const WidthOf& width, std::u16string_view piece, double room)
{
    std::size_t n = 0;
    while (n < piece.size() && width(piece.substr(0, n + 1)) <= room)
        ++n;
    return n;
}

TEST(ReportMeasure, FitsAsTheToolkitWouldAtEveryWidth)
{
    const KernedToolkit toolkit;
    const Measure measure = RememberingMeasure(toolkit.Width(), 13);
    for (const std::u16string_view piece :
        {u"AVAVAV mm AV", u"mmmm", u"", u"VA VA\tAm", u"A\xD83D\xDE00V"}) {
        for (double room = -1; room <= 80; room += 0.25)
            EXPECT_EQ(measure.fit(piece, room), ExactFit(toolkit.Width(), piece, room))
                << std::string(piece.begin(), piece.end()).size() << " at " << room;
    }
    EXPECT_EQ(measure.width(u"AV"), 10.5);
    EXPECT_EQ(measure.rowHeight, 13);
}

TEST(ReportMeasure, AsksTheToolkitOnlyAboutWhatItHasNotSeen)
{
    const KernedToolkit toolkit;
    const Measure measure = RememberingMeasure(toolkit.Width(), 13);
    const std::u16string line = u"AV mAV mA VAm";
    EXPECT_EQ(measure.fit(line, 1000), line.size());
    const int first = *toolkit.calls;
    EXPECT_GT(first, 0);
    // The same characters again, in other lines and away from any edge.
    EXPECT_EQ(measure.fit(u"mAV mA", 1000), 6u);
    EXPECT_EQ(measure.fit(line, 40), ExactFit(KernedToolkit().Width(), line, 40));
    EXPECT_EQ(*toolkit.calls, first);
    // A copy of the measure shares what was learnt.
    const Measure copy = measure;
    EXPECT_EQ(copy.fit(line, 1000), line.size());
    EXPECT_EQ(*toolkit.calls, first);
}

}  // namespace
}  // namespace kelmora::report
