#pragma once
#include "tools/forge/IndexedImage.h"

#include <cstdint>
#include <string>
#include <vector>

// Letters a person can read in the generated files: the faces of the program's built-in
// 10- and 7-pixel fonts, cut to the height of a graphics-archive font or drawn into the
// generator's pictures, so that a screenshot of a generated game says what it shows.
namespace LegibleText {

// One glyph of a face: `rows` pixel rows from the top, bit 7 of each byte the leftmost
// pixel (every glyph's ink lies within 8 columns), and the advance in pixels.
struct Glyph {
    uint8_t width = 0;
    std::vector<uint8_t> rows;
};

// The leftmost and rightmost columns a glyph inks; right < left for a glyph without ink.
struct InkColumns {
    int left = 8;
    int right = -1;
};
InkColumns InkOf(const Glyph& glyph);

// The glyph of `code` for a font `height` rows high: the 10-pixel face for heights of 8 and
// more (its row 0, which only accents use, left out; letters that reach lower moved up so
// that their descenders stay), the 7-pixel face below. Codes 129-138 are the digits 0-9
// again, as the high-score table writes its numbers, its zero a plain oval. Width 0 for a code without a glyph.
Glyph FontGlyph(uint8_t code, uint16_t height);

// The glyph of `code` for lines set closer than the 10-pixel face's letters are high: the
// 7-pixel face's, 7 rows, its capitals drawn 5 rows high in shapes OCR tells apart, most as
// wide as their ink and a column.
Glyph CompactGlyph(uint8_t code);

// The compact glyph of `code` for lines set in narrow columns: the capitals K, L, O, R, S, T,
// U and Z drawn 4 columns wide (L and T 3), A 4 and n, V and W in shapes OCR reads beside
// those; every other glyph the compact one, whose width it keeps (the font's cell decides).
Glyph NarrowGlyph(uint8_t code);

// One glyph's ink, its column 0 at x and its first row at y. Clipped to the image.
void DrawGlyph(IndexedImage& image, const Glyph& glyph, int x, int y, uint8_t colour);

// Text drawn in the 10-pixel face (`large`) or the 7-pixel face, each pixel `scale` x
// `scale`, from (x, y) at the top left of its first glyph. Clipped to the image.
void Draw(IndexedImage& image, const std::string& text, int x, int y, uint8_t colour, bool large, int scale);
// The width and height of that text in pixels of the image.
int Width(const std::string& text, bool large, int scale);
int Height(bool large, int scale);
// Centred on x.
void DrawCentred(IndexedImage& image, const std::string& text, int x, int y, uint8_t colour, bool large,
                 int scale);

// The number in the largest face that fits inside the image's one-pixel frame, centred across
// its upper quarter: the 10-pixel face, the 7-pixel face, or digits 3 x 5 pixels for small
// tiles. False when not even those fit.
bool DrawNumber(IndexedImage& image, uint32_t number, uint8_t colour);

// A colour that stands out against `background`: white on dark colours, black on light ones.
uint8_t Contrast(uint8_t background);

} // namespace LegibleText
