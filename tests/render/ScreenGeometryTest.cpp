/*
 * Checks the pure screen-geometry functions against a table of window sizes: the 2D orthographic
 * box with and without the wide 640-pixel screen, the widescreen margin, and viewports for two
 * view areas under the Classic and FitToScreen limits. Each table row feeds one parameterised
 * test, named after its window size.
 */
#include "render/ScreenGeometry.h"

#include <gtest/gtest.h>

namespace {
struct GeometryCase {
    uint16_t width;
    uint16_t height;
    Ortho2DBox narrow;     // the 320-pixel screen
    double wideLeft;       // the 640-pixel screen's left and right
    double wideRight;
    uint16_t marginFit;    // GetWideScreenMargin with the FitToScreen limit
    ViewportRect classic;  // view {0, 120, 320, 120} with the Classic limit
    ViewportRect fit;      // the same with the FitToScreen limit
    ViewportRect classicG3d; // view {0, 144, 264, 144} with the Classic limit
};

// Rows whose FitToScreen margin is 0 (800x600, portrait 600x800, 1x1) expect identical classic and
// fit viewports. The 1x1 row checks the degenerate case, where each viewport collapses to width 1
// and height 0.
const GeometryCase kCases[] = {
    { 800, 600, { -4, 324, -3, 203 }, -4, 644, 0, { 9, 241, 781, 349 }, { 9, 241, 781, 349 }, { 9, 171, 645, 419 } },
    { 1920, 1080, { -58.6667, 378.6667, -3, 203 }, -112, 752, 55, { 257, 435, 1406, 629 }, { 17, 435, 1886, 629 },
        { 257, 309, 1161, 754 } },
    { 600, 800, { -4, 324, -83.1111, 283.1111 }, -4, 644, 0, { 7, 355, 586, 263 }, { 7, 355, 586, 263 },
        { 7, 302, 483, 316 } },
    { 640, 400, { -36.8, 356.8, -3, 203 }, -68.8, 708.8, 33, { 59, 161, 521, 233 }, { 6, 161, 628, 233 },
        { 59, 114, 430, 279 } },
    { 1, 1, { -4, 324, -37.3333, 237.3333 }, -4, 644, 0, { 0, 0, 1, 0 }, { 0, 0, 1, 0 }, { 0, 0, 1, 0 } },
};

class ScreenGeometryTest : public testing::TestWithParam<GeometryCase> {};

// Compares field by field with EXPECT_EQ so that every mismatching field is reported, not just the
// first.
void ExpectViewport(const ViewportRect& expected, const ViewportRect& actual)
{
    EXPECT_EQ(expected.x, actual.x);
    EXPECT_EQ(expected.y, actual.y);
    EXPECT_EQ(expected.width, actual.width);
    EXPECT_EQ(expected.height, actual.height);
}
}

TEST_P(ScreenGeometryTest, OrthoBoxMarginAndViewports)
{
    const GeometryCase& c = GetParam();
    const Ortho2DBox narrow = ComputeOrtho2D(c.width, c.height, false);
    // The 1e-3 tolerance absorbs the table's four-decimal rounding, as in -58.6667.
    EXPECT_NEAR(c.narrow.left, narrow.left, 1e-3);
    EXPECT_NEAR(c.narrow.right, narrow.right, 1e-3);
    EXPECT_NEAR(c.narrow.top, narrow.top, 1e-3);
    EXPECT_NEAR(c.narrow.bottom, narrow.bottom, 1e-3);
    // For the wide box only left, right and top are compared; top must equal the narrow box's top.
    const Ortho2DBox wide = ComputeOrtho2D(c.width, c.height, true);
    EXPECT_NEAR(c.wideLeft, wide.left, 1e-3);
    EXPECT_NEAR(c.wideRight, wide.right, 1e-3);
    EXPECT_NEAR(c.narrow.top, wide.top, 1e-3);

    // The Classic limit must give no margin at any window size, portrait and 1x1 included.
    EXPECT_EQ(0, ComputeWideScreenMargin(c.width, c.height, kClassicAspectRatio));
    EXPECT_EQ(c.marginFit, ComputeWideScreenMargin(c.width, c.height, kFitToScreenAspectRatio));

    const ViewArea view { 0, 120, 320, 120 };
    ExpectViewport(c.classic, ComputeViewport(c.width, c.height, kClassicAspectRatio, view));
    ExpectViewport(c.fit, ComputeViewport(c.width, c.height, kFitToScreenAspectRatio, view));
    ExpectViewport(c.classicG3d, ComputeViewport(c.width, c.height, kClassicAspectRatio, ViewArea { 0, 144, 264, 144 }));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenGeometryTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<GeometryCase>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(ScreenGeometry, MarginThresholdSitsAboveFourToThree)
{
    // A limit between 1.3333334 and 1.3334334 still counts as classic, however wide the window.
    EXPECT_EQ(0, ComputeWideScreenMargin(1920, 1080, 1.3334f));
    // 55 is the same margin the table expects for 1920x1080 under FitToScreen.
    EXPECT_EQ(55, ComputeWideScreenMargin(1920, 1080, 1.3334334f));
}
