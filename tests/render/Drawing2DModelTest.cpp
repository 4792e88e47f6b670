// Whole frames of 2-D drawing compared with the same drawing painted on the CPU, logical
// pixel by logical pixel: bars in the order given (later ones on top) and glyphs as their
// bitmaps' ink over the full cell width. Window pixels whose centre lies within a hair of a
// logical pixel's edge could fall either way and are skipped.
#include "render/Font.h"
#include "render/RendererOpenGL.h"
#include "render/ScreenGeometry.h"
#include "render/TextDrawList.h"
#include "render/TextureAtlas.h"
#include "tests/support/GlTestWindow.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
constexpr Rgb kTextWhite { 254, 254, 254 }; // colour 15 is drawn as 255 x 255/256

// Logical pixels from (-64, -32) to (704, 240): every window below sees no further.
class LogicalCanvas {
public:
    void Paint(int32_t x, int32_t y, Rgb colour)
    {
        if (x >= kLeft && x < kLeft + kWidth && y >= kTop && y < kTop + kHeight)
            pixels[static_cast<size_t>(y - kTop) * kWidth + static_cast<size_t>(x - kLeft)] = colour;
    }
    void Bar(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour)
    {
        for (int32_t j = y; j < y + h; ++j)
            for (int32_t i = x; i < x + w; ++i)
                Paint(i, j, Ega(colour >= 0 && colour < 16 ? colour : 0));
    }
    // The glyph's bitmap over its whole advance, ink only.
    void Glyph(const Font& font, uint8_t character, int32_t x, int32_t y)
    {
        const TextureAtlas& atlas = *font.GetTextureAtlas();
        const uint8_t* texels = atlas.GetImageData();
        for (int32_t j = 0; j < atlas.GetImageHeight(); ++j)
            for (int32_t i = 0; i < font.GetCharacterWidth(character); ++i) {
                const size_t tx = atlas.CellX(character) + static_cast<size_t>(i);
                const size_t ty = atlas.CellY(character) + static_cast<size_t>(j);
                if (texels[(ty * atlas.GetTextureWidth() + tx) * 4 + 3] != 0)
                    Paint(x + i, y + j, kTextWhite);
            }
    }
    Rgb At(int32_t x, int32_t y) const
    {
        if (x >= kLeft && x < kLeft + kWidth && y >= kTop && y < kTop + kHeight)
            return pixels[static_cast<size_t>(y - kTop) * kWidth + static_cast<size_t>(x - kLeft)];
        return {};
    }

private:
    static constexpr int32_t kLeft = -64;
    static constexpr int32_t kTop = -32;
    static constexpr int32_t kWidth = 768;
    static constexpr int32_t kHeight = 272;
    std::vector<Rgb> pixels = std::vector<Rgb>(static_cast<size_t>(kWidth) * kHeight);
};

// Compares every unambiguous window pixel with the canvas; reports the first few mismatches.
void ExpectFrameMatches(const GlTestWindow& window, const LogicalCanvas& canvas, bool wide)
{
    const std::vector<uint8_t> frame = window.ReadFrame();
    const Ortho2DBox box = ComputeOrtho2D(window.Width(), window.Height(), wide);
    const double sx = (box.right - box.left) / window.Width();
    const double sy = (box.bottom - box.top) / window.Height();
    auto nearEdge = [](double v) { return std::abs(v - std::round(v)) < 1e-3; };
    int mismatches = 0;
    int compared = 0;
    for (int y = 0; y < window.Height(); ++y) {
        const double ly = box.top + (y + 0.5) * sy;
        if (nearEdge(ly))
            continue;
        for (int x = 0; x < window.Width(); ++x) {
            const double lx = box.left + (x + 0.5) * sx;
            if (nearEdge(lx))
                continue;
            ++compared;
            const uint8_t* p = &frame[(static_cast<size_t>(y) * window.Width() + x) * 3];
            const Rgb expected = canvas.At(static_cast<int32_t>(std::floor(lx)), static_cast<int32_t>(std::floor(ly)));
            if (Rgb { p[0], p[1], p[2] } != expected && ++mismatches <= 5) {
                ADD_FAILURE() << "window pixel (" << x << ", " << y << ") logical (" << std::floor(lx) << ", "
                              << std::floor(ly) << "): got " << int(p[0]) << "," << int(p[1]) << "," << int(p[2])
                              << " expected " << int(expected[0]) << "," << int(expected[1]) << ","
                              << int(expected[2]);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(compared, window.Width() * window.Height() / 2);
}

struct Bar {
    int16_t x;
    int16_t y;
    uint16_t w;
    uint16_t h;
    int32_t colour;
};

// Frames in the launcher's manner, a body under a caption band, bars hidden whole, bars
// crossing the screen's edges, empty bars, colours outside the palette, and one bar cut by
// more later bars than the renderer splits it for.
std::vector<Bar> OverlappingBars()
{
    std::vector<Bar> bars = {
        { -4, -3, 648, 206, 1 },                                        // the whole wide screen
        { 2, 2, 316, 1, 15 }, { 2, 45, 316, 1, 8 }, { 2, 3, 2, 42, 8 }, // a framed box
        { 316, 3, 2, 42, 15 }, { 4, 3, 312, 3, 7 }, { 12, 7, 296, 34, 8 },
        { 12, 7, 296, 11, 7 },                                          // caption band over the body
        { 330, 10, 50, 50, 4 }, { 340, 20, 30, 30, 5 }, { 330, 10, 50, 50, 6 }, // the middle hidden
        { -20, 150, 60, 80, 12 }, { 600, -10, 60, 30, 13 },             // across the edges
        { 100, 100, 0, 40, 14 }, { 100, 100, 40, 0, 14 },               // empty
        { 200, 60, 20, 20, 99 }, { 230, 60, 20, 20, -1 },               // black
        { 400, 90, 200, 100, 3 },
    };
    // Eighty small bars inside the last big one: more pieces than it is cut into.
    for (int i = 0; i < 80; ++i)
        bars.push_back({ static_cast<int16_t>(405 + (i % 10) * 19), static_cast<int16_t>(94 + (i / 10) * 12), 11, 9,
            i % 16 });
    bars.push_back({ 390, 130, 40, 8, 10 }); // and one across its left edge
    // A staircase of 300 bars, each over the one before: longer than the renderer holds
    // back at once, so later bars also cover bars drawn in an earlier part.
    for (int i = 0; i < 300; ++i)
        bars.push_back({ static_cast<int16_t>(20 + i), static_cast<int16_t>(60 + i / 3), 9, 7, 1 + i % 15 });
    return bars;
}
}

TEST(Drawing2DModel, OverlappingBarsShowWhatPaintingThemInOrderShows)
{
    for (const auto& [width, height] : { std::pair<uint16_t, uint16_t> { 1280, 720 }, { 1000, 900 } }) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GlTestWindow window(width, height);
        RendererOpenGL& renderer = window.Renderer();
        LogicalCanvas canvas;
        window.BeginFrame();
        renderer.Prepare2DRendering(true);
        for (const Bar& bar : OverlappingBars()) {
            renderer.Render2DBar(bar.x, bar.y, bar.w, bar.h, bar.colour);
            canvas.Bar(bar.x, bar.y, bar.w, bar.h, bar.colour);
        }
        renderer.Unprepare2DRendering();
        ExpectFrameMatches(window, canvas, true);
    }
}

// Every glyph of both built-in fonts, between bars drawn before and after the text: the text
// lands on the bars before it and under the bars after it.
TEST(Drawing2DModel, EveryGlyphShowsItsBitmapBetweenTheBarsBeforeAndAfterIt)
{
    GlTestWindow window(1280, 720);
    RendererOpenGL& renderer = window.Renderer();
    LogicalCanvas canvas;
    window.BeginFrame();
    renderer.Prepare2DRendering(true);
    renderer.Render2DBar(0, 0, 640, 100, 1);
    canvas.Bar(0, 0, 640, 100, 1);
    renderer.Render2DBar(20, 20, 100, 60, 2); // hides part of the first bar, under text
    canvas.Bar(20, 20, 100, 60, 2);
    int32_t y = 2;
    for (const uint16_t height : { 10, 7 }) {
        Font& font = *renderer.GetDefaultFont(height);
        TextDrawList text(&font);
        for (int c = 0; c < 256; ++c) {
            const auto x = static_cast<int16_t>(4 + (c % 32) * 18);
            const auto row = static_cast<int16_t>(y + (c / 32) * (height + 2));
            text.AddText(std::string(1, static_cast<char>(c)), 15, x, row);
            canvas.Glyph(font, static_cast<uint8_t>(c), x, row);
        }
        renderer.RenderText(text);
        y += 8 * (height + 2);
    }
    renderer.Render2DBar(300, 30, 40, 40, 4); // over the text
    canvas.Bar(300, 30, 40, 40, 4);
    renderer.Unprepare2DRendering();
    ExpectFrameMatches(window, canvas, true);
}
