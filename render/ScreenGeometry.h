#pragma once
#include "render/ViewArea.h"

#include <cstdint>

// How the logical 2-D screen (320x200, or 640x200 wide, with a border of 4 pixels at the
// sides and 3 at the top and bottom) and a game's view area fit into a window of any shape.
// The single-precision steps are deliberate: they decide which window sizes round which way.

constexpr float kClassicAspectRatio = 1.3333334f;  // the "Classic" aspect setting
constexpr float kFitToScreenAspectRatio = 10.0f;   // the "FitToScreen" aspect setting
constexpr int kScreenBorderWidth = 4;
constexpr int kScreenBorderHeight = 3;

struct Ortho2DBox {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

struct ViewportRect {
    uint16_t x = 0; // from the window's left
    uint16_t y = 0; // from the window's bottom (OpenGL viewport)
    uint16_t width = 0;
    uint16_t height = 0;
};

// The logical coordinates at the window's edges.
Ortho2DBox ComputeOrtho2D(uint16_t windowWidth, uint16_t windowHeight, bool wide);
// The window rectangle of a view area.
ViewportRect ComputeViewport(uint16_t windowWidth, uint16_t windowHeight, float aspectRatioLimit, const ViewArea& viewArea);
// What IRenderer::GetWideScreenMargin answers for this window size.
uint16_t ComputeWideScreenMargin(uint16_t windowWidth, uint16_t windowHeight, float aspectRatioLimit);
