#pragma once
#include <array>
#include <cstdint>

// A point of the 320 x 200 screen.
struct StatusBarPoint {
    int16_t x;
    int16_t y;
};

// Where a game's status bar below the 3-D view shows what: the games that draw their bar
// from a background picture, a face, counters in tiles and gem pictures differ only in
// these values. Pictures are graphics-archive chunks; colours are EGA indices.
struct StatusBarLayout {
    uint16_t font;                    // of the status text and the scroll digits
    uint16_t backgroundPicture;
    StatusBarPoint background;        // top-left corner
    StatusBarPoint health;            // right edge of the health number
    // Face by health: 0, 1-25, 26-50, 51-75, 76 and more.
    std::array<uint16_t, 5> facePictures;
    StatusBarPoint face;              // top-left corner
    bool showsScrollDigits;           // each held scroll i as the digit i + 1
    StatusBarPoint firstScrollDigit;  // scroll i at 8 * (i mod 4) right and 10 * (i / 4) below
    int32_t scrollDigitColour;
    std::array<StatusBarPoint, 4> keys; // right edges of the counts of keys 0-3
    StatusBarPoint zappers;           // right edges of the item counts
    StatusBarPoint xterminators;
    StatusBarPoint potions;
    uint16_t firstGemPicture;         // gem i is picture firstGemPicture + i
    StatusBarPoint firstGem;          // gem i 8 * i further right
    StatusBarPoint statusText;        // centre of the status text
    int32_t statusTextColour;
};
