/*
 * Maps the window size to the 2-D orthographic box of a 320-wide (640 when wide) logical screen
 * plus border. It also gives the pixel viewport of a view area inside that screen, and the width
 * of the wide-screen margin. Windows wider than kClassicAspectRatio widen the box; narrower ones
 * heighten it.
 */
#include "render/ScreenGeometry.h"

#include <algorithm>

Ortho2DBox ComputeOrtho2D(uint16_t windowWidth, uint16_t windowHeight, bool wide)
{
    const double r = wide ? 640.0 : 320.0;
    const float aspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
    Ortho2DBox box;
    if (aspect > kClassicAspectRatio) {
        const float height43 = static_cast<float>(windowHeight) * kClassicAspectRatio;
        // For 1280 x 720, height43 is 960 and o = (1280 / 960 * 328 - 320) / 2, about 58.7, so the
        // box runs from -58.7 to 378.7.
        const double o = (windowWidth / static_cast<double>(height43) * (r + 8) - r) / 2;
        box.left = -o;
        box.right = r + o;
        box.top = -3;
        box.bottom = 203;
    } else {
        // 0.7499999776482589 is 1 / 1.3333334 in double precision.
        const double t = (windowHeight / (windowWidth * 0.7499999776482589) * 206 - 200) / 2;
        box.left = -4;
        box.right = r + 4;
        box.top = -t;
        box.bottom = 200 + t;
    }
    return box;
}

ViewportRect ComputeViewport(uint16_t windowWidth, uint16_t windowHeight, float aspectRatioLimit, const ViewArea& viewArea)
{
    const float W = windowWidth;
    const float H = windowHeight;
    const float aspect = W / H;
    int x, y, width, height;
    if (aspect < kClassicAspectRatio) {
        // The 2-D screen spans the window's width; a logical pixel is 1.2 times taller than wide.
        const float s = W / 328.0f;
        const float sy = s * 1.2f;
        x = static_cast<int>(4 * s);
        y = static_cast<int>((windowHeight - static_cast<int>(200 * sy)) * 0.5)
            + static_cast<int>(static_cast<float>(200 - viewArea.bottom) * sy);
        width = static_cast<int>(static_cast<float>(viewArea.width - viewArea.left) * s) + 1;
        height = static_cast<int>(viewArea.height * sy);
    } else {
        const float k = H / 206.0f * kClassicAspectRatio * 0.625f;
        // The view's width is capped at aspectRatioLimit times the height, then centred.
        const int vw = static_cast<int>(std::min(aspectRatioLimit, aspect) * H);
        x = static_cast<int>(static_cast<int>((windowWidth - vw) * 0.5) + 4 * k);
        // glViewport counts y from the window's bottom: with H 720 and a bottom of 160, y is 43 /
        // 206 * 720, about 150.
        y = static_cast<int>(static_cast<float>(203 - viewArea.bottom) / 206.0f * H);
        width = static_cast<int>(vw - static_cast<float>(320 - viewArea.left - viewArea.width + 8) * k + 1);
        height = static_cast<int>(viewArea.height / 206.0f * H);
    }
    return ViewportRect { static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(width),
        static_cast<uint16_t>(height) };
}

uint16_t ComputeWideScreenMargin(uint16_t windowWidth, uint16_t windowHeight, float aspectRatioLimit)
{
    // 1.3334334, not 1.3333334: a limit a hair above 4:3 still counts as classic.
    if (aspectRatioLimit < 1.3334334f) {
        return 0;
    }
    const Ortho2DBox box = ComputeOrtho2D(windowWidth, windowHeight, false);
    // Half the box's width beyond 320, less the border, rounded to nearest: 1280 x 720 gives 58.7
    // less kScreenBorderWidth.
    const double m = (box.right - box.left - 320) / 2 - kScreenBorderWidth;
    return m > 0 ? static_cast<uint16_t>(m + 0.5) : 0;
}
