/*
 * Tests the console overlay's slide timing, its drawing into a call-recording renderer and its
 * pixels on a real OpenGL window. A fake clock is installed in SetUp and removed in TearDown, so
 * every time stamp is exact; fakeNow is set before each press, which fixes when a slide starts.
 * Messages go to the shared Log instance, so tests see earlier tests' messages and check only the
 * newest lines.
 */
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "platform/app/ConsoleOverlay.h"
#include "render/RendererOpenGL.h"
#include "render/ScreenGeometry.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>
#include <string>

namespace {
uint32_t fakeNow = 0;
uint32_t FakeClock()
{
    return fakeNow;
}

class ConsoleOverlayTest : public testing::Test {
protected:
    void SetUp() override { previous = Clock::SetSource(FakeClock); }
    void TearDown() override { Clock::SetSource(previous); }

    void PressBackquote(ConsoleOverlay& overlay)
    {
        PlayerInput input;
        input.SetKeyState(ConsoleOverlay::ToggleKey, true);
        overlay.ProcessInput(input);
    }

    Clock::Source previous = nullptr;
};
}

TEST_F(ConsoleOverlayTest, SlidesInAndOutOverThreeHundredMilliseconds)
{
    ConsoleOverlay overlay("Hollowdeep test");
    // Both stamps start at 0: right after start the closing slide is still running.
    const std::pair<uint32_t, uint16_t> startup[] = { { 0, 16 }, { 150, 8 }, { 299, 1 }, { 300, 0 }, { 5000, 0 } };
    for (auto [now, lines] : startup) {
        EXPECT_EQ(lines, overlay.GetVisibleLineCount(now)) << now;
    }

    PlayerInput other;
    other.SetKeyState('a', true);
    overlay.ProcessInput(other);
    EXPECT_FALSE(overlay.IsOpen());

    fakeNow = 10000;
    PressBackquote(overlay);
    EXPECT_TRUE(overlay.IsOpen());
    // Opening adds one line each 300/16 ms, rounded down: 19 x 16 / 300 is just over 1, 18 x 16 /
    // 300 just under, and 299 ms still shows 15.
    const std::pair<uint32_t, uint16_t> opening[] = { { 10000, 0 }, { 10018, 0 }, { 10019, 1 }, { 10150, 8 },
        { 10299, 15 }, { 10300, 16 }, { 20000, 16 } };
    for (auto [now, lines] : opening) {
        EXPECT_EQ(lines, overlay.GetVisibleLineCount(now)) << now;
    }

    // A second press within 100 ms closes from the full 16 lines, not from where it was.
    fakeNow = 10080;
    PressBackquote(overlay);
    EXPECT_FALSE(overlay.IsOpen());
    // Only 4 lines (80 x 16 / 300, rounded down) were showing, yet the count falls from 16: 19 ms
    // in leaves 15 and 150 ms leaves 8.
    const std::pair<uint32_t, uint16_t> closing[] = { { 10080, 16 }, { 10099, 15 }, { 10230, 8 }, { 10379, 1 },
        { 10380, 0 } };
    for (auto [now, lines] : closing) {
        EXPECT_EQ(lines, overlay.GetVisibleLineCount(now)) << now;
    }
}

TEST_F(ConsoleOverlayTest, DrawsTheNewestMessagesAboveTheTitle)
{
    ConsoleOverlay overlay("Hollowdeep 9.9");
    RecordingRenderer renderer;
    fakeNow = 50000;
    PressBackquote(overlay);
    fakeNow = 50150; // 8 lines
    for (int i = 0; i < 20; ++i) {
        Log::Instance().Append("overlay message " + std::to_string(i));
    }
    overlay.Draw(renderer);

    ASSERT_EQ(1u, renderer.Count("Prepare2DRendering"));
    EXPECT_EQ(1, renderer.CallsNamed("Prepare2DRendering")[0]->args[0]); // the wide screen
    const auto bars = renderer.CallsNamed("Render2DBar");
    ASSERT_EQ(1u, bars.size());
    // At 8 lines the bar spans the wide screen's 640 columns and 8 x 10 + 20 = 100 rows, in colour
    // 8.
    EXPECT_EQ((std::vector<int64_t> { 0, 0, 640, 8 * 10 + 20, 8 }), bars[0]->args);
    const auto texts = renderer.CallsNamed("RenderText");
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(renderer.GetDefaultFont(10), texts[0]->font);

    // Group the glyphs into lines by y.
    std::map<int16_t, std::pair<int16_t, std::string>> lines;
    std::map<int16_t, int32_t> colours;
    // Each y keys one line: the x of its first glyph, its characters in order and, in colours, the
    // colour of its last glyph.
    for (const GlyphItem& glyph : texts[0]->glyphs) {
        auto& line = lines[glyph.y];
        if (line.second.empty()) {
            line.first = glyph.x;
        }
        line.second.push_back(static_cast<char>(glyph.character));
        colours[glyph.y] = glyph.colour;
    }
    ASSERT_EQ(9u, lines.size());
    // Newest first from the bottom: message 19 at y 80, message 18 at 70, down to message 12 at
    // 10, with the title one row lower at 90.
    for (int k = 0; k < 8; ++k) {
        const int16_t y = static_cast<int16_t>((8 - k) * 10);
        EXPECT_EQ("overlay message " + std::to_string(19 - k), lines[y].second);
        EXPECT_EQ(8, lines[y].first);
        EXPECT_EQ(15, colours[y]);
    }
    EXPECT_EQ("Hollowdeep 9.9", lines[90].second);
    EXPECT_EQ(480, lines[90].first);
    EXPECT_EQ(7, colours[90]);
    EXPECT_EQ("Unprepare2DRendering", renderer.calls.back().name);

    // Fully open with more than 16 messages: the newest at y 160.
    renderer.ClearCalls();
    fakeNow = 60000;
    // Ten seconds after the press the panel is fully open, so the newest message moves down to 16
    // x 10 = 160.
    overlay.Draw(renderer);
    const auto& glyphs = renderer.CallsNamed("RenderText")[0]->glyphs;
    std::string newest;
    for (const GlyphItem& glyph : glyphs) {
        if (glyph.y == 160) {
            newest.push_back(static_cast<char>(glyph.character));
        }
    }
    EXPECT_EQ("overlay message 19", newest);

    // Closed and slid away: nothing at all.
    PressBackquote(overlay);
    renderer.ClearCalls();
    // 300 ms after the closing press at 60000 the count is 0, and Draw sends no calls, not even
    // Prepare2DRendering.
    fakeNow = 60300;
    overlay.Draw(renderer);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(ConsoleOverlayTest, ClipsLongMessagesOnTheLeft)
{
    ConsoleOverlay overlay("Hollowdeep");
    RecordingRenderer renderer;
    fakeNow = 70000;
    PressBackquote(overlay);
    fakeNow = 71000;
    // A 203-character line far wider than the panel, whose last three characters must survive the
    // clipping.
    Log::Instance().Append(std::string(200, 'W') + "END");
    overlay.Draw(renderer);
    std::string newest;
    for (const GlyphItem& glyph : renderer.CallsNamed("RenderText")[0]->glyphs) {
        if (glyph.y == 160) {
            newest.push_back(static_cast<char>(glyph.character));
        }
    }
    ASSERT_GE(newest.size(), 6u);
    EXPECT_EQ("...", newest.substr(0, 3));
    EXPECT_EQ("END", newest.substr(newest.size() - 3));
    TextDrawList measure(renderer.GetDefaultFont(10));
    // The tail after the dots is measured alone, as the clipping leaves "..." uncounted.
    EXPECT_LE(measure.GetTextWidth(newest.substr(3)), 620);
}

TEST_F(ConsoleOverlayTest, MessagesInUtf8ShowInTheFontsCodePage)
{
    ConsoleOverlay overlay("Hollowdeep");
    RecordingRenderer renderer;
    fakeNow = 80000;
    PressBackquote(overlay);
    fakeNow = 81000;
    Log::Instance().Append("detected at /home/\xC3\xBCn\xC3\xAF" "c\xC3\xB8" "d\xC3\xA9 \xE2\x82\xAC\xCE\xA9");
    overlay.Draw(renderer);
    std::string newest;
    for (const GlyphItem& glyph : renderer.CallsNamed("RenderText")[0]->glyphs) {
        if (glyph.y == 160) {
            newest.push_back(static_cast<char>(glyph.character));
        }
    }
    // Characters that have a code page 1252 code become that byte, so the euro sign becomes 0x80.
    // The capital omega, which has none, becomes '?'.
    EXPECT_EQ(newest, "detected at /home/\xFCn\xEF" "c\xF8" "d\xE9 \x80?");
}

TEST_F(ConsoleOverlayTest, PanelShowsOnARealContext)
{
    GlTestWindow window(1312, 984); // 4:3: two window pixels per logical pixel across
    ConsoleOverlay overlay("Hollowdeep");
    fakeNow = 80000;
    PressBackquote(overlay);
    Log::Instance().Append("HHHH");
    for (uint32_t elapsed : { 150u, 300u }) {
        SCOPED_TRACE(elapsed);
        fakeNow = 80000 + elapsed;
        const int lines = overlay.GetVisibleLineCount(fakeNow);
        window.BeginFrame();
        overlay.Draw(window.Renderer());
        // The logical coordinates at the wide screen's window edges; at() scales linearly between
        // them and window pixels.
        const Ortho2DBox box = ComputeOrtho2D(window.Width(), window.Height(), true);
        auto at = [&](double lx, double ly) {
            const double x = (lx - box.left) / (box.right - box.left) * window.Width();
            const double y = (ly - box.top) / (box.bottom - box.top) * window.Height();
            return window.ReadPixel(static_cast<int>(x), static_cast<int>(y));
        };
        const std::array<uint8_t, 3> grey { 85, 85, 85 };
        const std::array<uint8_t, 3> black { 0, 0, 0 };
        const std::array<uint8_t, 3> ink { 254, 254, 254 };
        // Samples half a logical pixel either side of each edge. At 8 lines the bar's bottom is
        // 100, so y 99.5 is grey and 100.5 black; x 639.5 and 640.5 straddle its right edge.
        const double bottom = lines * 10 + 20;
        EXPECT_EQ(grey, at(300, bottom - 0.5));
        EXPECT_EQ(black, at(300, bottom + 0.5));
        EXPECT_EQ(grey, at(639.5, 1));
        EXPECT_EQ(black, at(640.5, 1));
        // The newest message's first H: its left stem in column 0, rows 1-7 of the line.
        EXPECT_EQ(ink, at(8.5, lines * 10 + 4.5));
    }
}
