#pragma once
#include <cstdint>

// The two fonts built into the program, 10 and 7 pixels high, in code page 1252.
// Widths: 256 advances. Glyphs: 256 glyphs x height rows x 16 bytes, 1 for ink, 0 for
// background; ink lies only within the glyph's width from the left.
namespace BuiltInFonts {
const uint8_t* GetWidths10();
const uint8_t* GetWidths7();
const uint8_t* GetGlyphs10();
const uint8_t* GetGlyphs7();
}
