#pragma once
#include <cstdint>

// Where a game draws its shot-charge meter and the two colours of its frame.
struct ShotChargeMeterLayout {
    uint16_t centreX; // half the view area's width
    uint16_t y;
    uint8_t frameColourA; // EGA index
    uint8_t frameColourB; // EGA index
};
