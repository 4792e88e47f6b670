/*
 * Tests RendererOpenGL against a real OpenGL context from GlTestWindow, reading drawn pixels back.
 * Each drawing test starts a frame on the window, draws between Prepare2DRendering and
 * Unprepare2DRendering in logical coordinates, and maps logical points to window pixels with
 * WindowPixelOf before reading them. Coverage spans palette colours, the screen and view
 * rectangles that ScreenGeometry computes, text tint and transparency, pictures and segments,
 * texture filtering, per-context fonts, texture error messages caught by CatchFatal, the swap
 * interval, setup information and the OpenGL state left after 2-D drawing.
 */
#include "platform/Log.h"
#include "render/EgaPalette.h"
#include "render/Font.h"
#include "render/Picture.h"
#include "render/RendererOpenGL.h"
#include "render/ScreenGeometry.h"
#include "render/TextDrawList.h"
#include "render/TileDrawList.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/GlTestWindow.h"

#include <SDL_opengl.h>
#include <cmath>
#include <gtest/gtest.h>

TEST(RendererOpenGL, SixteenEgaColoursReadBackExactly)
{
    GlTestWindow window(640, 480);
    RendererOpenGL& renderer = window.Renderer();
    EXPECT_TRUE(renderer.GetGraphicsApiVersion().starts_with("OpenGL "));
    EXPECT_FALSE(renderer.GetGraphicsAdapterModel().empty());
    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    for (int colour = 0; colour < 16; ++colour) {
        // Bars 20 wide at x = 0, 20, ..., 300 and y 50 to 90; each is sampled at its centre,
        // (colour * 20 + 10, 70).
        renderer.Render2DBar(static_cast<int16_t>(colour * 20), 50, 20, 40, colour);
    }
    renderer.Render2DBar(0, 120, 20, 20, 99); // out of range: black, never outside the palette
    // Only the first out-of-range bar is read back, at (10, 130).
    renderer.Render2DBar(20, 120, 20, 20, -1);
    renderer.Unprepare2DRendering();
    for (int colour = 0; colour < 16; ++colour) {
        const auto [x, y] = window.WindowPixelOf(colour * 20 + 10, 70);
        EXPECT_EQ(Ega(colour), window.ReadPixel(x, y)) << "colour " << colour;
    }
    const auto [bx, by] = window.WindowPixelOf(10, 130);
    EXPECT_EQ(Ega(0), window.ReadPixel(bx, by));
}

namespace {
// Checks that exactly the window pixels whose centres fall inside the logical rectangle
// show `inside` and all others black; pixels within a hair of an edge may go either way.
void ExpectRectangleCovered(const GlTestWindow& window, const std::vector<uint8_t>& frame, double left, double top,
    double right, double bottom, const Rgb& inside)
{
    // Counts mismatches but reports only the first five, so a badly placed rectangle does not
    // flood the output.
    int wrong = 0;
    for (int y = 0; y < window.Height(); ++y) {
        for (int x = 0; x < window.Width(); ++x) {
            // Pixel centres in window pixels, y down, the same space as the rectangle's edges.
            const double cx = x + 0.5;
            const double cy = y + 0.5;
            // Centres within 0.02 of an edge are skipped, since rasterisation may round them
            // either way.
            const double margin = 0.02;
            if (std::abs(cx - left) < margin || std::abs(cx - right) < margin || std::abs(cy - top) < margin
                || std::abs(cy - bottom) < margin) {
                continue;
            }
            const bool in = cx > left && cx < right && cy > top && cy < bottom;
            const uint8_t* p = &frame[(static_cast<size_t>(y) * window.Width() + x) * 3];
            const Rgb actual { p[0], p[1], p[2] };
            if (actual != (in ? inside : Rgb { 0, 0, 0 }) && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") " << (in ? "inside" : "outside") << " reads "
                              << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
            }
        }
    }
    EXPECT_EQ(0, wrong);
}
}

TEST(RendererOpenGL, ScreenAndViewAreasCoverTheRectanglesTheGeometryGives)
{
    const std::pair<uint16_t, uint16_t> sizes[] = { { 800, 600 }, { 1920, 1080 } };
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GlTestWindow window(width, height);
        RendererOpenGL& renderer = window.Renderer();
        for (bool wide : { false, true }) {
            SCOPED_TRACE(wide ? "wide" : "narrow");
            window.BeginFrame();
            renderer.Prepare2DRendering(wide);
            // One bar covering the whole logical screen, 640 or 320 wide and 200 tall.
            renderer.Render2DBar(0, 0, wide ? 640 : 320, 200, 15);
            renderer.Unprepare2DRendering();
            const Ortho2DBox box = ComputeOrtho2D(width, height, wide);
            // Window pixels per logical unit; logical 0 sits at -box.left * sx, so with a box left
            // of -10 and 2 pixels per unit the screen starts at window x 20.
            const double sx = width / (box.right - box.left);
            const double sy = height / (box.bottom - box.top);
            ExpectRectangleCovered(window, window.ReadFrame(), -box.left * sx, -box.top * sy,
                ((wide ? 640 : 320) - box.left) * sx, (200 - box.top) * sy, Ega(15));
        }
        const ViewArea view { 0, 120, 320, 120 };
        for (float limit : { kClassicAspectRatio, kFitToScreenAspectRatio }) {
            SCOPED_TRACE(limit);
            window.BeginFrame();
            // The bar draws 320 x 120 logical units from the origin, and the check expects exactly
            // the viewport ComputeViewport returns to be covered.
            renderer.Prepare2DRenderingInRect(limit, view, 1);
            renderer.Render2DBar(0, 0, 320, 120, 12);
            renderer.Unprepare2DRendering();
            const ViewportRect rect = ComputeViewport(width, height, limit, view);
            // ViewportRect's y counts from the window's bottom, so its top edge in window rows is
            // the window height minus y minus the rect's height.
            ExpectRectangleCovered(window, window.ReadFrame(), rect.x, height - rect.y - rect.height,
                rect.x + rect.width, height - rect.y, Ega(12));
        }
    }
}

TEST(RendererOpenGL, TextIsTintedByItsColourOverWhatIsBehind)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& renderer = window.Renderer();
    Font* font = renderer.GetDefaultFont(10);
    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    renderer.Render2DBar(0, 0, 100, 40, 1);
    TextDrawList text(font);
    text.AddText("H", 15, 10, 10);
    text.AddText("H", 14, 20, 10);
    text.AddText("H", 99, 30, 10); // outside the palette: black
    renderer.RenderText(text);
    renderer.Render2DBar(60, 10, 10, 10, 9); // drawn after the text: white current colour again
    renderer.Unprepare2DRendering();

    auto at = [&](double lx, double ly) {
        const auto [x, y] = window.WindowPixelOf(lx + 0.5, ly + 0.5);
        return window.ReadPixel(x, y);
    };
    // The left stem of H is ink in rows 1-7; its inside column 1 is background.
    EXPECT_EQ((Rgb { 254, 254, 254 }), at(10, 12)); // 255 x 255/256
    EXPECT_EQ(Ega(1), at(11, 12));                  // transparent: the bar behind shows
    // Colour 14 keeps red and green at the white level but cuts blue to about 85, so the colour
    // tints the ink.
    const Rgb yellow = at(20, 12);
    EXPECT_EQ(254, yellow[0]);
    EXPECT_EQ(254, yellow[1]);
    EXPECT_NEAR(85, yellow[2], 1);
    EXPECT_EQ(Ega(0), at(30, 12));
    EXPECT_EQ(Ega(9), at(65, 15));
}

namespace {
// A 3 x 2 image in a 4 x 2 texture, every pixel its own colour.
constexpr uint8_t kPicturePixels[4 * 2 * 4] = {
    255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255,
    255, 255, 0, 255, 0, 255, 255, 255, 255, 0, 255, 255, 9, 9, 9, 255,
};

Rgb Texel(int x, int y)
{
    // Texel (2, 1), for example, is bytes 24 to 26 of the array: (255, 0, 255).
    const uint8_t* p = &kPicturePixels[(y * 4 + x) * 4];
    return { p[0], p[1], p[2] };
}
}

TEST(RendererOpenGL, PicturesAndSegmentsLandWhereAsked)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& renderer = window.Renderer();
    const uint32_t id = renderer.GenerateTextureId();
    renderer.LoadPixelDataIntoTexture(4, 2, kPicturePixels, id);
    const Picture picture(id, 3, 2, 4, 2);
    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    renderer.Render2DPicture(&picture, 10, 20);
    // Source rectangle from (1, 0), 2 wide and 2 high, drawn at (50, 60): texture columns 1 and 2.
    renderer.Render2DPictureSegment(&picture, 50, 60, 1, 0, 2, 2);
    // Calls with a null picture must return without failing; no pixel below depends on them.
    renderer.Render2DPicture(nullptr, 0, 0);
    renderer.Render2DPictureSegment(nullptr, 0, 0, 0, 0, 1, 1);
    renderer.Unprepare2DRendering();

    auto at = [&](double lx, double ly) {
        const auto [x, y] = window.WindowPixelOf(lx + 0.5, ly + 0.5);
        return window.ReadPixel(x, y);
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(Texel(x, y), at(10 + x, 20 + y)) << x << "," << y;
        }
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(Texel(1 + x, y), at(50 + x, 60 + y)) << "segment " << x << "," << y;
        }
    }
    // Column 13 is past the 3-wide picture, column 52 past the 2-wide segment and row 22 below the
    // 2-high picture.
    EXPECT_EQ(Ega(0), at(13, 20)); // the texture's fourth column is not part of the image
    EXPECT_EQ(Ega(0), at(52, 60));
    EXPECT_EQ(Ega(0), at(10, 22));
}

TEST(RendererOpenGL, FilterChangeReachesTexturesMadeEarlier)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& renderer = window.Renderer();
    // Left column red, right column blue, made before any frame settings.
    const uint8_t pixels[2 * 2 * 4] = { 255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255 };
    const uint32_t id = renderer.GenerateTextureId();
    renderer.LoadPixelDataIntoTexture(2, 2, pixels, id);
    const Picture picture(id, 2, 2, 2, 2);

    // Draws the red-and-blue picture with the given filter and counts, over six window pixels from
    // logical (100, 101), those mixing red and blue above 20; nearest filtering leaves none.
    auto blendedPixels = [&](bool linear) {
        window.BeginFrame(linear);
        renderer.Prepare2DRendering(false);
        renderer.Render2DPicture(&picture, 100, 100);
        renderer.Unprepare2DRendering();
        const auto [x0, y] = window.WindowPixelOf(100, 101);
        int blended = 0;
        for (int x = x0; x < x0 + 6; ++x) {
            const Rgb p = window.ReadPixel(x, y);
            blended += p[0] > 20 && p[2] > 20;
        }
        return blended;
    };
    EXPECT_EQ(0, blendedPixels(false));
    EXPECT_GT(blendedPixels(true), 0);
    // Switching back after linear shows the filter is applied to the earlier texture each time,
    // not fixed when it was made.
    EXPECT_EQ(0, blendedPixels(false));
}

TEST(RendererOpenGL, EachRendererDrawsWithFontsOfItsOwnContext)
{
    // Each round opens a new window and context, so drawing in the second round needs fonts made
    // for it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GlTestWindow window(656, 492);
        RendererOpenGL& renderer = window.Renderer();
        window.BeginFrame();
        renderer.Prepare2DRendering(false);
        TextDrawList text(renderer.GetDefaultFont(7));
        text.AddText("H", 15, 10, 10); // the 7-pixel H: stems in column 0, rows 0-4
        renderer.RenderText(text);
        renderer.Unprepare2DRendering();
        const auto [x, y] = window.WindowPixelOf(10.5, 12.5);
        EXPECT_EQ((Rgb { 254, 254, 254 }), window.ReadPixel(x, y));
    }
}

TEST(RendererOpenGL, TextureErrorsAreFatalOnlyForTheCallThatCausedThem)
{
    GlTestWindow window(320, 200);
    RendererOpenGL& renderer = window.Renderer();
    const uint8_t pixel[4] = { 1, 2, 3, 4 };

    // glEnable with an invalid enum leaves GL_INVALID_ENUM pending; the following upload must not
    // report it as its own.
    glEnable(0x1234); // leaves GL_INVALID_ENUM behind
    const uint32_t good = renderer.GenerateTextureId();
    // CatchFatal yields an empty string when no fatal error is raised.
    EXPECT_EQ("", CatchFatal([&] { renderer.LoadPixelDataIntoTexture(1, 1, pixel, good); }));

    const uint32_t tooWide = renderer.GenerateTextureId();
    // A 32768-wide texture gets GL_INVALID_VALUE from glTexImage2D, reported with the id, width
    // and height.
    EXPECT_EQ("Error loading pixel data into texture (id=" + std::to_string(tooWide)
            + ";width=32768;height=1): glTexImage2D returned GL_INVALID_VALUE",
        CatchFatal([&] { renderer.LoadPixelDataIntoTexture(32768, 1, pixel, tooWide); }));

    GLuint oneDimensional = 0;
    glGenTextures(1, &oneDimensional);
    // Binding the name as a 1-D texture first makes the renderer's 2-D bind fail with
    // GL_INVALID_OPERATION, reported as a binding error.
    glBindTexture(GL_TEXTURE_1D, oneDimensional);
    EXPECT_EQ("Error binding texture (id=" + std::to_string(oneDimensional)
            + "): glBindTexture returned GL_INVALID_OPERATION",
        CatchFatal([&] { renderer.LoadPixelDataIntoTexture(1, 1, pixel, oneDimensional); }));
}

TEST(RendererOpenGL, SwapIntervalIsSetOnlyWhenTheSettingChanges)
{
    GlTestWindow window(320, 200);
    RendererOpenGL& renderer = window.Renderer();
    if (!renderer.IsVSyncSupported()) {
        GTEST_SKIP() << "no swap control on this display";
    }
    // The second field sets the swap interval, 1 here.
    renderer.SetFrameSettings(FrameSettings { 0, 1 });
    EXPECT_EQ(1, SDL_GL_GetSwapInterval());
    SDL_GL_SetSwapInterval(0); // behind the renderer's back
    renderer.SetFrameSettings(FrameSettings { 0, 1 });
    EXPECT_EQ(0, SDL_GL_GetSwapInterval()); // unchanged setting: SDL not called again
    // Going to 0 and back to 1 is a change each time, so SDL is called and the interval returns to
    // 1.
    renderer.SetFrameSettings(FrameSettings { 0, 0 });
    renderer.SetFrameSettings(FrameSettings { 0, 1 });
    EXPECT_EQ(1, SDL_GL_GetSwapInterval());
}

TEST(RendererOpenGL, PicturesLandWhereAskedWithLinearFiltering)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& renderer = window.Renderer();
    // 2 x 2 blocks of one colour each, so that linear filtering inside a block is exact.
    const Rgb blocks[2][2] = { { { 255, 0, 0 }, { 0, 255, 0 } }, { { 0, 0, 255 }, { 255, 255, 0 } } };
    uint8_t pixels[4 * 4 * 4];
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Rgb& c = blocks[y / 2][x / 2];
            uint8_t* p = &pixels[(y * 4 + x) * 4];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    }
    const uint32_t id = renderer.GenerateTextureId();
    renderer.LoadPixelDataIntoTexture(4, 4, pixels, id);
    const Picture picture(id, 4, 4, 4, 4);
    window.BeginFrame(true);
    renderer.Prepare2DRendering(false);
    renderer.Render2DPicture(&picture, 10, 20);
    renderer.Render2DPictureSegment(&picture, 100, 50, 2, 0, 2, 4); // the right column of blocks
    renderer.Unprepare2DRendering();
    auto at = [&](double lx, double ly) {
        const auto [x, y] = window.WindowPixelOf(lx, ly);
        return window.ReadPixel(x, y);
    };
    for (int by = 0; by < 2; ++by) {
        for (int bx = 0; bx < 2; ++bx) {
            // Samples land on the middle of each 2 x 2 block, where linear filtering mixes only
            // texels of that block's colour.
            EXPECT_EQ(blocks[by][bx], at(10 + 2 * bx + 1, 20 + 2 * by + 1)) << bx << "," << by;
        }
        EXPECT_EQ(blocks[by][1], at(101, 50 + 2 * by + 1)) << "segment " << by;
    }
    // Logical x 103 is past the 2-wide segment at 100, so it stays black.
    EXPECT_EQ(Ega(0), at(103, 51));
}

TEST(RendererOpenGL, SetupReadsTheDriverAndProbesTheSwapInterval)
{
    // Counts messages first so that setup is shown to add at least one.
    const size_t before = Log::Instance().GetMessages().size();
    GlTestWindow window(320, 200); // constructs and sets up a renderer
    const RendererOpenGL& renderer = window.Renderer();
    EXPECT_EQ("OpenGL " + std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))),
        renderer.GetGraphicsApiVersion());
    EXPECT_EQ(reinterpret_cast<const char*>(glGetString(GL_VENDOR)), renderer.GetGraphicsVendor());
    EXPECT_EQ(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), renderer.GetGraphicsAdapterModel());
    const auto& messages = Log::Instance().GetMessages();
    ASSERT_GT(messages.size(), before);
    // Setup's last message reports the swap interval probe.
    EXPECT_EQ(renderer.IsVSyncSupported() ? "VSync is supported" : "VSync is NOT supported", messages.back());
    // A renderer that is never set up reports a width of 800.
    EXPECT_EQ(800, RendererOpenGL().GetWindowWidth()); // the size before any is given
}

TEST(RendererOpenGL, DrawingAfterBarsIsTexturedAndBlendedAgain)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& renderer = window.Renderer();
    const uint8_t halfRed[4] = { 255, 0, 0, 128 };
    const uint32_t id = renderer.GenerateTextureId();
    renderer.LoadPixelDataIntoTexture(1, 1, halfRed, id);
    const Picture picture(id, 1, 1, 1, 1);
    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    renderer.Render2DBar(0, 0, 40, 40, 9);
    renderer.Render2DPicture(&picture, 10, 10); // half-transparent over the bar
    renderer.Render2DBar(20, 0, 10, 10, 2);
    TextDrawList text(renderer.GetDefaultFont(10));
    text.AddText("H", 15, 30, 20);
    renderer.RenderText(text);
    renderer.Render2DBar(0, 30, 5, 5, 4);
    renderer.Unprepare2DRendering();
    // After Unprepare2DRendering, with a bar as the last draw, blending is off and texturing on.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

    auto at = [&](double lx, double ly) {
        const auto [x, y] = window.WindowPixelOf(lx + 0.5, ly + 0.5);
        return window.ReadPixel(x, y);
    };
    const Rgb blended = at(10, 10);
    // Alpha 128 over the colour 9 bar: with the bar taken as (85, 85, 255), red is 255 * 128/255 +
    // 85 * 127/255, about 170, green about 42 and blue about 127.
    EXPECT_NEAR(255 * 128 / 255.0 + 85 * 127 / 255.0, blended[0], 2);
    EXPECT_NEAR(85 * 127 / 255.0, blended[1], 2);
    EXPECT_NEAR(255 * 127 / 255.0, blended[2], 2);
    // A bar after the picture, text after that bar and a bar after the text each draw correctly,
    // so switching between textured and plain drawing restores what each needs.
    EXPECT_EQ(Ega(2), at(25, 5));
    EXPECT_EQ((Rgb { 254, 254, 254 }), at(30, 22));
    EXPECT_EQ(Ega(9), at(31, 22)); // the glyph's background lets the bar show
    EXPECT_EQ(Ega(4), at(2, 32));
}
