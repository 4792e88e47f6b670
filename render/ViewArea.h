#pragma once
#include <cstdint>

// A game's 3-D view (and automap) area in 320x200 screen pixels. `bottom` is the y of the
// area's lower edge; every area starts at y 0, so bottom equals height in practice.
struct ViewArea {
    uint16_t left = 0;
    uint16_t bottom = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};
