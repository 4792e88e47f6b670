// ActiveGame::Draw on a real GL context (Xvfb with Mesa's software renderer): a few pixels of
// a hit's border flash, the full charge bar and the status area, read back from the frame.
#include "data/GraphicsArchive.h"
#include "engine/ActiveGame.h"
#include "platform/Settings.h"
#include "render/RendererOpenGL.h"
#include "render/ScreenGeometry.h"
#include "render/TextDrawList.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/engine/FakeGameWithGraphics.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"
#include "tools/forge/GraphicsArchiveWriter.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class ActiveGamePixelTest : public ::testing::Test {
protected:
    ActiveGamePixelTest()
    {
        play.UseLevel(TestLevels::Walled(20, 15), 5.5f, 6.5f);
        active->SetState(ActiveGameState::Playing);
    }

    void DrawFrame()
    {
        window.BeginFrame();
        active->Draw(window.Renderer());
    }
    // The window pixel whose centre shows the middle of logical pixel (x, y); the window is
    // the 328 x 206 screen with its border, twice.
    Rgb Pixel(int x, int y) const { return window.ReadLogicalPixel(x, y); }

    GlTestWindow window{656, 412};
    RunningGameHarness play{{.startTicks = 200000, .drawn = true, .renderer = &window.Renderer()}};
    FakeGameWithGraphics& game = play.DrawnGame();
    Settings& settings = play.GameSettings();
    ActiveGame* const active = &play.Active();
};

TEST_F(ActiveGamePixelTest, AHitsBorderFlashShowsFor228MsAndIsGoneAfter)
{
    // The window is wider than 4:3 and the view may fill it, so the side bars lie beyond the
    // wide-screen margins.
    settings.GetEnum(SettingAspectRatio).SetIndex(1);
    const int margin = window.Renderer().GetWideScreenMargin(kFitToScreenAspectRatio);
    ASSERT_GT(margin, 0);
    const std::array<std::pair<int, int>, 4> border = {
        {{-margin - 2, 100}, {322 + margin, 100}, {160, -2}, {160, 201}}};
    DrawFrame();
    for (const auto& [x, y] : border)
        EXPECT_EQ(Pixel(x, y), Ega(0)) << x << "," << y;

    active->GetBorderFlash().Start(play.Now(), 12, 228); // a hit: border value 12 is colour 4
    DrawFrame();
    for (const auto& [x, y] : border)
        EXPECT_EQ(Pixel(x, y), Ega(4)) << x << "," << y;
    play.Advance(228);
    DrawFrame();
    EXPECT_EQ(Pixel(-margin - 2, 100), Ega(4)) << "the flash's last millisecond";
    play.Advance(1);
    DrawFrame();
    for (const auto& [x, y] : border)
        EXPECT_EQ(Pixel(x, y), Ega(0)) << x << "," << y;
}

TEST_F(ActiveGamePixelTest, AFullChargeBarIsGreen)
{
    active->GetChargeMeter().Reset(true);
    DrawFrame();
    for (int x = 120; x < 200; x += 7)
        for (int y = 114; y < 116; y++)
            EXPECT_EQ(Pixel(x, y), Ega(2)) << x << "," << y;
    EXPECT_EQ(Pixel(150, 112), Ega(11)) << "the frame's top line";
}

TEST_F(ActiveGamePixelTest, TheStatusAreaShowsTheRadarCentreAndTheStatusLine)
{
    play.Advance(1000);
    active->GetTimer().StartTimeStop();
    DrawFrame();
    EXPECT_EQ(Pixel(276, 153), Ega(15)) << "the radar's centre";
    EXPECT_EQ(Pixel(275, 153), Ega(0));
    // "Time Stopped: 99" in yellow: the first glyph, 'T', has ink in its top-left pixel in the
    // generator's font.
    const std::string line = "Time Stopped: 99";
    ASSERT_TRUE(GraphicsArchiveWriter::GlyphInk(3, 'T', 0, 0));
    ASSERT_FALSE(GraphicsArchiveWriter::GlyphInk(3, 'T', 1, 0));
    const int x0 = 156 - TextDrawList(game.Graphics().GetFont(3)).GetTextWidth(line) / 2;
    // Glyphs are drawn as white texels tinted by the colour, which may round by a step.
    const Rgb ink = Pixel(x0, 189);
    for (size_t i = 0; i < 3; i++)
        EXPECT_NEAR(ink[i], Ega(14)[i], 2) << "channel " << i;
    EXPECT_EQ(Pixel(x0 + 1, 189), Ega(0));
}

}
