#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class RendererOpenGL;

// A pixel as read back: red, green, blue.
using Rgb = std::array<uint8_t, 3>;

// How a pixel of EGA colour `colour` (0-15) reads back.
Rgb Ega(int32_t colour);

// A real SDL window with an OpenGL context and a set-up RendererOpenGL of the window's size,
// for pixel tests (under Xvfb with Mesa's software renderer). Read pixels back before any
// buffer swap: the back buffer is undefined after it.
class GlTestWindow {
public:
    GlTestWindow(uint16_t width, uint16_t height);
    ~GlTestWindow();
    GlTestWindow(const GlTestWindow&) = delete;
    GlTestWindow& operator=(const GlTestWindow&) = delete;

    RendererOpenGL& Renderer() { return *renderer; }
    SDL_Window* Window() { return window; }
    uint16_t Width() const { return width; }
    uint16_t Height() const { return height; }

    // Clears to black with nearest filtering (linear when asked) and no vsync.
    void BeginFrame(bool linearFilter = false);
    // RGB of the pixel at (x, y), y counted from the window's top.
    Rgb ReadPixel(int x, int y) const;
    // The whole frame, rows from the top, RGB.
    std::vector<uint8_t> ReadFrame() const;
    // RGB of pixel (x, y) of a frame ReadFrame returned.
    Rgb FramePixel(const std::vector<uint8_t>& frame, int x, int y) const;

    // The window pixel holding point (x, y) of the logical 2-D screen (the wide-screen one when
    // `wide`) as the renderer maps the one onto the other.
    std::pair<int, int> WindowPixelOf(double x, double y, bool wide = false) const;
    // RGB of the window pixel holding the centre of logical pixel (x, y).
    Rgb ReadLogicalPixel(int x, int y, bool wide = false) const;

private:
    uint16_t width;
    uint16_t height;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<RendererOpenGL> renderer;
};
