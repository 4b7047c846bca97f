// The form's 96-dpi pixels at other densities, rounded as MulDiv rounds.

#include <gtest/gtest.h>

#include "form/dpi_scale.h"

namespace kelmora {
namespace {

struct ScaleCase {
    int pixels;
    int dpi;
    int scaled;
};

class DpiScaleTest : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(DpiScaleTest, RoundsHalvesAwayFromZero)
{
    const ScaleCase& c = GetParam();
    EXPECT_EQ(ScaleToDpi(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;
}

INSTANTIATE_TEST_SUITE_P(Pixels, DpiScaleTest,
    ::testing::Values(ScaleCase{522, 96, 522}, ScaleCase{75, 96, 75}, ScaleCase{25, 120, 31},
        ScaleCase{50, 120, 63}, ScaleCase{75, 144, 113}, ScaleCase{25, 144, 38},
        ScaleCase{11, 144, 17}, ScaleCase{-11, 144, -17}, ScaleCase{-1, 144, -2},
        ScaleCase{0, 192, 0}, ScaleCase{332, 192, 664}, ScaleCase{13, 168, 23}));

TEST(DpiScaleTest, BoundsScaleTheirEdges)
{
    EXPECT_EQ(ScaleToDpi(FormBounds, 96), FormBounds);
    EXPECT_EQ(ScaleToDpi(FormBounds, 144), (Bounds{288, 161, 783, 498}));
    EXPECT_EQ(ScaleToDpi(FormControl("Button1").bounds, 144), (Bounds{72, 84, 113, 38}));
    // Two cells that touch at 96 dpi touch at 120, where a cell's width alone
    // would round to 31 and leave a gap.
    const Bounds first = ScaleToDpi(Bounds{CellWidth, RowPitch, CellWidth, RowPitch}, 120);
    const Bounds second = ScaleToDpi(Bounds{2 * CellWidth, RowPitch, CellWidth, RowPitch}, 120);
    EXPECT_EQ(first.left + first.width, second.left);
    EXPECT_EQ(ScaleToDpi(Point{25, 21}, 192), (Point{50, 42}));
}

}  // namespace
}  // namespace kelmora
