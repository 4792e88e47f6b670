#pragma once
#include <cstdint>

// One pixel of the 320 x 200 screen.
struct ScreenPixel {
    uint16_t x;
    uint16_t y;
};
