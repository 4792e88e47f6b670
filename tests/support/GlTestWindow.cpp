/*
 * Opens a real GL window, sets up a RendererOpenGL over it, and reads back what it drew. The
 * constructor must succeed before any other call. Reads take the back buffer and turn GL's
 * bottom-up rows into rows counted from the top, and WindowPixelOf maps logical 2-D coordinates
 * onto window pixels with the same box the renderer uses.
 */
#include "tests/support/GlTestWindow.h"

#include "render/EgaPalette.h"
#include "render/FrameSettings.h"
#include "render/RendererOpenGL.h"
#include "render/ScreenGeometry.h"

#include <SDL_opengl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

GlTestWindow::GlTestWindow(uint16_t width, uint16_t height) : width(width), height(height)
{
    // Video and the GL library stay loaded until the process ends: unloading the GL driver
    // before the leak check would leave its allocations without a module to suppress them by.
    static const bool videoReady = [] {
        // Runs once per process; a failed start is remembered, so every later window throws too.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        return SDL_GL_LoadLibrary(nullptr) == 0;
    }();
    if (!videoReady) {
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    }
    // GL attributes count only for windows and contexts created after they are set.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
    window = SDL_CreateWindow("Hollowdeep test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        throw std::runtime_error(std::string("SDL_GL_CreateContext: ") + SDL_GetError());
    }
    renderer = std::make_unique<RendererOpenGL>();
    renderer->Setup();
    renderer->SetWindowDimensions(width, height);
}

GlTestWindow::~GlTestWindow()
{
    // The renderer goes before the context it was set up in.
    renderer.reset();
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
}

void GlTestWindow::BeginFrame(bool linearFilter)
{
    renderer->SetFrameSettings(FrameSettings { linearFilter ? 1u : 0u, 0 });
}

Rgb GlTestWindow::ReadPixel(int x, int y) const
{
    std::array<uint8_t, 4> rgba {};
    glReadBuffer(GL_BACK);
    // Alignment 1 stops row padding: a 301-wide frame has 903-byte rows, which the default of 4
    // would pad past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom: in a 600-high window, y 0 reads row 599.
    glReadPixels(x, height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return { rgba[0], rgba[1], rgba[2] };
}

std::vector<uint8_t> GlTestWindow::ReadFrame() const
{
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 3;
    for (size_t y = 0; y < height; ++y) {
        std::copy_n(bottomUp.data() + (height - 1 - y) * row, row, topDown.data() + y * row);
    }
    return topDown;
}

Rgb GlTestWindow::FramePixel(const std::vector<uint8_t>& frame, int x, int y) const
{
    const uint8_t* p = &frame.at((static_cast<size_t>(y) * width + x) * 3);
    return {p[0], p[1], p[2]};
}

std::pair<int, int> GlTestWindow::WindowPixelOf(double x, double y, bool wide) const
{
    const Ortho2DBox box = ComputeOrtho2D(width, height, wide);
    const double wx = (x - box.left) / (box.right - box.left) * width;
    // With a box from 0 to 320 across a 640-wide window, x 10.5 gives 21.
    const double wy = (y - box.top) / (box.bottom - box.top) * height;
    return {static_cast<int>(std::floor(wx)), static_cast<int>(std::floor(wy))};
}

Rgb GlTestWindow::ReadLogicalPixel(int x, int y, bool wide) const
{
    // Sampling the centre keeps a scaled-up pixel from rounding onto its neighbour's edge.
    const auto [wx, wy] = WindowPixelOf(x + 0.5, y + 0.5, wide);
    return ReadPixel(wx, wy);
}

Rgb Ega(int32_t colour)
{
    const EgaColour c = GetEgaColour(colour);
    return {c.red, c.green, c.blue};
}
