#pragma once
#include "tools/forge/FittedGraphicsWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// The status-bar picture of a generated Ossel, Wyrmfallow and Thornreach, drawn for the places
// where those games write their counts over it, so that a person can tell them apart: a caption
// beside each count (the health, the Zappers, Xterminators and cure potions, the keys, the
// scrolls and the gems), a key of its colour before each key count, a light plate under
// Ossel's scroll digits (which the game writes in black) and the radar's ring, on black. The
// faces are made narrow enough to leave the item captions room beside their counts.
namespace StatusBarPictures {

// Where a game's status bar writes its counts over picture 5, drawn at (0, 120), in pixels of
// the 320 x 200 screen; the rows are the same in the three games: the face at y 134, item
// counts at y 138, 156 and 174, key counts at y 150 (keys 0 and 2) and 177 (keys 3 and 1), the
// health at y 177, gems from (256, 173) and the status line on y 189.
struct Places {
    int healthRight; // right edge of the health number's tiles
    int faceX;       // left edge of the face
    int itemRight;   // right edge of the item counts
    int keyRight[2]; // right edges of the key counts: keys 0 and 3, then keys 2 and 1
    bool scrollDigits; // the held scrolls' digits 1-8 from (209, 150), 8 apart, rows 10 apart
};
constexpr Places Ossel{96, 64, 152, {176, 200}, true};
constexpr Places Later{112, 80, 176, {208, 232}, false}; // Wyrmfallow and Thornreach

// The captions' colour: light grey, which stands out on the bar's black (contrast 9:1) and
// is neither the counts' white nor the status line's yellow.
constexpr uint8_t CaptionColour = 7;
// The plate under Ossel's scroll digits, light grey under their black.
constexpr uint8_t PlateColour = 7;

// A caption in compact capitals, 5 rows high (LegibleText::CompactGlyph): its first glyph's
// top left on the screen.
struct Caption {
    std::string text;
    int x;
    int y;
};
std::vector<Caption> Captions(const Places& places);
// The width of a caption's ink.
int CaptionWidth(const std::string& text);

// A rectangle of the screen, x0 <= x < x1, y0 <= y < y1.
struct Area {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
// The plate under the scroll digits; empty for a bar without them.
Area ScrollPlate(const Places& places);
// Where each key's mark stands, keys 0 to 3, in its colour (light red, yellow, light green,
// light blue, as the keys are named RED, YELLOW, GREEN and BLUE).
Area KeyMark(const Places& places, int key);
uint8_t KeyMarkColour(int key);

// The room of the faces: above the health number and clear of the item captions.
FittedGraphicsWriter::Size FaceRoom(const Places& places);

// Picture 5 of the game, for the generator's small pictures record.
void AddTo(FittedGraphicsWriter::SmallPictures& small, const Places& places);

} // namespace StatusBarPictures
