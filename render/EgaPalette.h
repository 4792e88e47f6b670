#pragma once
#include <array>
#include <cstdint>

// The standard 16-colour EGA palette as red, green, blue.
struct EgaColour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// Colours outside 0-15 are black, so a bad index never reads outside the palette.
EgaColour GetEgaColour(int32_t index);
