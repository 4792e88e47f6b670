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

namespace {
using Rgb = std::array<uint8_t, 3>;

Rgb Ega(int32_t colour)
{
    const EgaColour c = GetEgaColour(colour);
    return { c.red, c.green, c.blue };
}

// The window pixel whose centre shows logical point (lx, ly) on a 320-wide screen.
std::pair<int, int> WindowPixel(const GlTestWindow& window, double lx, double ly, bool wide = false)
{
    const Ortho2DBox box = ComputeOrtho2D(window.Width(), window.Height(), wide);
    const double x = (lx - box.left) / (box.right - box.left) * window.Width();
    const double y = (ly - box.top) / (box.bottom - box.top) * window.Height();
    return { static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)) };
}
}

TEST(RendererOpenGL, SixteenEgaColoursReadBackExactly)
{
    GlTestWindow window(640, 480);
    RendererOpenGL& renderer = window.Renderer();
    EXPECT_TRUE(renderer.GetGraphicsApiVersion().starts_with("OpenGL "));
    EXPECT_FALSE(renderer.GetGraphicsAdapterModel().empty());
    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    for (int colour = 0; colour < 16; ++colour) {
        renderer.Render2DBar(static_cast<int16_t>(colour * 20), 50, 20, 40, colour);
    }
    renderer.Render2DBar(0, 120, 20, 20, 99); // out of range: black, never outside the palette
    renderer.Render2DBar(20, 120, 20, 20, -1);
    renderer.Unprepare2DRendering();
    for (int colour = 0; colour < 16; ++colour) {
        const auto [x, y] = WindowPixel(window, colour * 20 + 10, 70);
        EXPECT_EQ(Ega(colour), window.ReadPixel(x, y)) << "colour " << colour;
    }
    const auto [bx, by] = WindowPixel(window, 10, 130);
    EXPECT_EQ(Ega(0), window.ReadPixel(bx, by));
}
