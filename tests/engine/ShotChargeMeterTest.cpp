/*
 * Tests a shot meter that starts switched off and full at 2500 until Reset(true). Once enabled,
 * each shot spends 500, and Update refills it by the milliseconds passed since its last refill,
 * capped at 2500. Helpers build a meter at a chosen charge and capture what Draw sends to a
 * recording renderer as bar argument lists. The drawing cases compare those lists with fixed
 * frames and charge bars for two layouts, and a last test reads pixels back from an OpenGL window.
 * Reset restarts the refill clock at zero, which MeterWithCharge relies on so that Update(charge)
 * lands exactly on charge.
 */
#include "engine/ShotChargeMeter.h"

#include "render/RendererOpenGL.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
using Bar = std::vector<int64_t>; // x, y, width, height, colour

// Only centreX and y are read by name here; the frame cases show the last two values as the
// frame's two colours, 11 and 3 for this layout.
constexpr ShotChargeMeterLayout SecondGameLayout { 160, 114, 11, 3 };
constexpr ShotChargeMeterLayout FirstGameLayout { 132, 138, 15, 7 };

// An enabled meter holding exactly `charge`: emptied by five shots, then refilled.
ShotChargeMeter MeterWithCharge(const ShotChargeMeterLayout& layout, uint32_t charge)
{
    ShotChargeMeter meter(layout);
    meter.Reset(true);
    // Five shots at 500 each take the full 2500 to 0, and since Reset left the refill clock at
    // zero, Update(charge) refills exactly charge.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(meter.TryConsumeCharge());
    meter.Update(charge);
    EXPECT_EQ(meter.GetCharge(), charge);
    return meter;
}

// Draws the meter once and returns each bar as x, y, width, height, colour in draw order; checking
// that every call is a bar lets the tests index the result by position.
std::vector<Bar> DrawnBars(const ShotChargeMeter& meter)
{
    RecordingRenderer renderer;
    meter.Draw(renderer);
    EXPECT_EQ(renderer.calls.size(), renderer.Count("Render2DBar")) << "the meter draws bars only";
    std::vector<Bar> bars;
    for (const RecordingRenderer::Call* call : renderer.CallsNamed("Render2DBar"))
        bars.push_back(call->args);
    return bars;
}
}

TEST(ShotChargeMeterTest, StartsFullAndSwitchedOff)
{
    ShotChargeMeter meter(SecondGameLayout);
    EXPECT_FALSE(meter.IsEnabled());
    EXPECT_EQ(meter.GetCharge(), 2500u);
    // Twenty shots are four times what an enabled meter holds, yet the charge stays at 2500 and
    // nothing is drawn.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(meter.TryConsumeCharge()) << "switched off, every shot is free";
    EXPECT_EQ(meter.GetCharge(), 2500u);
    EXPECT_TRUE(DrawnBars(meter).empty());
}

TEST(ShotChargeMeterTest, FiveShotsEmptyItAndTheSixthWaitsFor500MsOfRefill)
{
    ShotChargeMeter meter(SecondGameLayout);
    meter.Reset(true);
    // The refill clock now stands at 1000, so at 1499 only 499 has come back, one short of a 500
    // shot; at 1500 the shot goes through and leaves 0.
    meter.Update(1000);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(meter.TryConsumeCharge()) << "shot " << i + 1;
    EXPECT_FALSE(meter.TryConsumeCharge());
    meter.Update(1499);
    EXPECT_EQ(meter.GetCharge(), 499u);
    EXPECT_FALSE(meter.TryConsumeCharge());
    meter.Update(1500);
    EXPECT_TRUE(meter.TryConsumeCharge());
    EXPECT_EQ(meter.GetCharge(), 0u);
}

TEST(ShotChargeMeterTest, RefillsByActualTimeUpToFull)
{
    ShotChargeMeter meter = MeterWithCharge(SecondGameLayout, 100);
    meter.Update(100); // no time passed
    EXPECT_EQ(meter.GetCharge(), 100u);
    meter.Update(50); // the clock behind the last refill: nothing
    EXPECT_EQ(meter.GetCharge(), 100u);
    meter.Update(1100);
    EXPECT_EQ(meter.GetCharge(), 1100u);
    // A time near the top of uint32_t would add far more than 2500; the charge stops at full.
    meter.Update(0xFFFFFFF0u);
    EXPECT_EQ(meter.GetCharge(), 2500u);
}

TEST(ShotChargeMeterTest, AResetFillsItAndRefillsFromTheNewLevelsClockAtOnce)
{
    ShotChargeMeter meter = MeterWithCharge(SecondGameLayout, 0);
    meter.Update(80000);
    for (int i = 0; i < 5; ++i)
        meter.TryConsumeCharge();
    // The old level left the refill clock at 80000; Reset restarts it at zero, so 300 of the new
    // level's time refills 300 instead of waiting for the clock to pass 80000.
    meter.Reset(true);
    EXPECT_EQ(meter.GetCharge(), 2500u);
    for (int i = 0; i < 5; ++i)
        meter.TryConsumeCharge();
    meter.Update(300); // the new level's actual time, far below the old refill time
    EXPECT_EQ(meter.GetCharge(), 300u);

    // Reset(false) also fills the meter, and a disabled meter ignores Update.
    meter.Reset(false);
    EXPECT_FALSE(meter.IsEnabled());
    EXPECT_EQ(meter.GetCharge(), 2500u);
    meter.Update(400);
    EXPECT_EQ(meter.GetCharge(), 2500u);
}

TEST(ShotChargeMeterTest, TheFrameIsEightBarsInTwoColoursAroundTheCharge)
{
    const struct {
        const char* game;
        ShotChargeMeterLayout layout;
        std::vector<Bar> frame;
    } cases[] = {
        { "second game", SecondGameLayout,
            { { 119, 112, 82, 1, 11 }, { 119, 113, 81, 1, 3 }, { 118, 113, 1, 4, 11 }, { 119, 114, 1, 2, 3 },
                { 201, 113, 1, 4, 3 }, { 200, 113, 1, 3, 11 }, { 119, 116, 82, 1, 11 }, { 119, 117, 82, 1, 3 } } },
        { "first game", FirstGameLayout,
            { { 91, 136, 82, 1, 15 }, { 91, 137, 81, 1, 7 }, { 90, 137, 1, 4, 15 }, { 91, 138, 1, 2, 7 },
                { 173, 137, 1, 4, 7 }, { 172, 137, 1, 3, 15 }, { 91, 140, 82, 1, 15 }, { 91, 141, 82, 1, 7 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        const std::vector<Bar> bars = DrawnBars(MeterWithCharge(c.layout, 1250));
        // Eight frame bars come first, then the charge bar and the grey remainder: at 1250 of 2500
        // each is 40 of the 80 pixels. The frame lies one pixel outside the 80 by 2 bar area, from
        // y - 2 to y + 3 and from x - 2 to x + 81.
        ASSERT_EQ(bars.size(), 10u);
        EXPECT_EQ(std::vector<Bar>(bars.begin(), bars.begin() + 8), c.frame);
        const int64_t left = c.layout.centreX - 40;
        EXPECT_EQ(bars[8], (Bar { left, c.layout.y, 40, 2, 2 }));
        EXPECT_EQ(bars[9], (Bar { left + 40, c.layout.y, 40, 2, 8 }));
    }
}

TEST(ShotChargeMeterTest, TheChargeBarIsRedYellowOrGreenAndTheRestGrey)
{
    const struct {
        uint32_t charge;
        int64_t width;
        int64_t colour;
    } cases[] = {
        { 0, 0, 4 },
        { 31, 0, 4 },
        { 32, 1, 4 },
        { 499, 15, 4 },
        { 500, 16, 14 },
        { 999, 31, 14 },
        { 1000, 32, 2 },
        { 2468, 78, 2 },
        { 2499, 79, 2 },
        { 2500, 80, 2 },
    };
    // Width is charge * 80 / 2500 rounded down, so 2468 gives 78.97 and then 78, and 31 gives 0;
    // the colour is 4 below 500, 14 from 500 and 2 from 1000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charge);
        const std::vector<Bar> bars = DrawnBars(MeterWithCharge(SecondGameLayout, c.charge));
        // A full bar leaves no grey part, so only nine bars are drawn.
        ASSERT_EQ(bars.size(), c.width < 80 ? 10u : 9u);
        EXPECT_EQ(bars[8], (Bar { 120, 114, c.width, 2, c.colour }));
        if (c.width < 80) {
            EXPECT_EQ(bars[9], (Bar { 120 + c.width, 114, 80 - c.width, 2, 8 }));
        }
    }
}

namespace {
}

TEST(ShotChargeMeterPixels, AFullBarInGreenAndAnEmptyPartInGrey)
{
    GlTestWindow window(656, 412); // 320x200 plus the border, twice
    const struct {
        uint32_t charge;
        int firstGrey; // logical x of the first grey pixel; 200 for none
        int32_t colour;
    } cases[] = { { 2500, 200, 2 }, { 1250, 160, 2 }, { 600, 139, 14 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charge);
        const ShotChargeMeter meter = MeterWithCharge(SecondGameLayout, c.charge);
        window.BeginFrame();
        window.Renderer().Prepare2DRendering(false);
        meter.Draw(window.Renderer());
        window.Renderer().Unprepare2DRendering();
        // Every pixel of both bar rows is checked: at 600 the charge bar is 600 * 80 / 2500 =
        // 19.2, so 19 pixels wide, and grey starts at x = 120 + 19 = 139.
        for (int x = 120; x < 200; ++x)
            for (int y = 114; y < 116; ++y)
                ASSERT_EQ(window.ReadLogicalPixel(x, y), Ega(x < c.firstGrey ? c.colour : 8)) << x << ", " << y;
        EXPECT_EQ(window.ReadLogicalPixel(150, 112), Ega(11)); // the frame's top line
        EXPECT_EQ(window.ReadLogicalPixel(150, 117), Ega(3)); // and its bottom line
        EXPECT_EQ(window.ReadLogicalPixel(118, 115), Ega(11)); // the left edge
        EXPECT_EQ(window.ReadLogicalPixel(201, 115), Ega(3)); // the right edge
        EXPECT_EQ(window.ReadLogicalPixel(150, 110), Ega(0)); // nothing above it
    }
}
