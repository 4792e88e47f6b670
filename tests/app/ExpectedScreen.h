#pragma once
#include "tests/app/X11Client.h"

#include <cstdint>
#include <optional>
#include <vector>

class RecordingRenderer;

// A rectangle of the logical 320x200 screen, in logical pixels (right and bottom exclusive).
struct LogicalRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

// Where a logical position of the 320x200 screen falls in a window of the image's size, as
// the renderer's 2-D projection places it (the screen with its border fitted to the window).
struct WindowPoint {
    int x = 0;
    int y = 0;
};
WindowPoint ToWindowPoint(const WindowImage& image, double x, double y);
// The window pixel at the centre of a logical pixel.
uint32_t LogicalPixel(const WindowImage& image, double x, double y);
// Whether a pixel of `rgb` lies in the logical rectangle, each channel within 2.
bool LogicalRegionHas(const WindowImage& image, const LogicalRect& area, uint32_t rgb);
// 0xRRGGBB of an EGA colour index.
uint32_t EgaRgb(int32_t index);

// The logical screen as the games' own drawing code paints it, made from the 2-D calls a
// RecordingRenderer took (pictures, picture segments, bars, tiles and text, texel by texel
// from the uploaded textures). The window must show the same colours where the expected
// screen is painted evenly; edges are left out, since scaling may move them by a pixel.
class ExpectedScreen {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 200;

    // With `blackBackground` the unpainted screen counts as black (a page drawn over the
    // cleared screen); else it is not compared.
    explicit ExpectedScreen(bool blackBackground = false);

    // Paints the renderer's 2-D calls from `firstCall` on, in order.
    void Paint(const RecordingRenderer& renderer, size_t firstCall = 0);
    void PaintBar(int x, int y, int width, int height, uint32_t rgb);

    std::optional<uint32_t> At(int x, int y) const;
    // Logical pixels inside `area` whose neighbours all share their colour.
    size_t EvenPixelCount(const LogicalRect& area) const;
    // The share of those pixels (every second one each way) that the window shows in their
    // colour; 0 when there are none.
    double Match(const WindowImage& image, const LogicalRect& area) const;
    double Match(const WindowImage& image) const { return Match(image, {0, 0, Width, Height}); }
    // The share of the even pixels inside `area` that are `rgb`.
    double ShareOf(uint32_t rgb, const LogicalRect& area) const;

private:
    void Put(int x, int y, uint32_t rgb);
    bool IsEven(int x, int y) const;

    std::vector<std::optional<uint32_t>> pixels;
};
