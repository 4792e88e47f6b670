#pragma once
#include <cstdint>

// Where a game draws its shot-charge meter and the two colours of its frame, on the
// 320x200 screen.
struct ShotChargeMeterLayout {
    uint16_t centreX; // half the view area's width
    uint16_t y;
    int32_t frameColourA; // EGA index
    int32_t frameColourB; // EGA index
};
