#include "tools/forge/LegibleText.h"

#include "render/BuiltInFonts.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace LegibleText {

namespace {

// Glyphs of the archive fonts drawn apart from the 10-pixel face, from its row 0: lower-case
// m and w, 9 pixels wide there, narrower so that every row is one byte; N with a plainer
// diagonal, v with a sharper point, Q with a tail below the line and a with a tail, which
// OCR otherwise takes for H, u, G and e.
struct ArchiveGlyph {
    uint8_t code;
    uint8_t width;
    uint8_t rows[10];
};
constexpr ArchiveGlyph archiveGlyphs[] = {
    {'m', 6, {0, 0, 0, 0xD0, 0xA8, 0xA8, 0xA8, 0xA8, 0, 0}},
    {'w', 6, {0, 0, 0, 0x88, 0x88, 0xA8, 0xA8, 0x50, 0, 0}},
    {'N', 0, {0, 0x88, 0xC8, 0xC8, 0xA8, 0x98, 0x98, 0x88, 0, 0}},
    {'v', 0, {0, 0, 0, 0x88, 0x88, 0x50, 0x50, 0x20, 0, 0}},
    {'Q', 0, {0, 0x70, 0x88, 0x88, 0x88, 0xA8, 0x90, 0x60, 0x18, 0}},
    {'a', 0, {0, 0, 0, 0x70, 0x08, 0x78, 0x88, 0x68, 0, 0}},
};

struct Face {
    const uint8_t* glyphs; // 256 x height x 16, one byte per pixel
    const uint8_t* widths;
    uint16_t height;
};

Face FaceFor(bool large)
{
    return large ? Face{BuiltInFonts::GetGlyphs10(), BuiltInFonts::GetWidths10(), 10}
                 : Face{BuiltInFonts::GetGlyphs7(), BuiltInFonts::GetWidths7(), 7};
}

// The face's row of `code` as one byte, bit 7 leftmost; 0 when the row's ink reaches past
// column 7 (checked by the caller through InkWithinByte).
uint8_t FaceRow(const Face& face, uint8_t code, uint16_t row)
{
    uint8_t bits = 0;
    for (int column = 0; column < 8; column++)
        if (face.glyphs[(static_cast<size_t>(code) * face.height + row) * 16 + column])
            bits = static_cast<uint8_t>(bits | (0x80 >> column));
    return bits;
}

bool InkWithinByte(const Face& face, uint8_t code)
{
    for (uint16_t row = 0; row < face.height; row++)
        for (int column = 8; column < 16; column++)
            if (face.glyphs[(static_cast<size_t>(code) * face.height + row) * 16 + column])
                return false;
    return true;
}

bool Ink(const Face& face, uint8_t code, int row, int column)
{
    if (row < 0 || row >= face.height || column < 0 || column >= 16)
        return false;
    return face.glyphs[(static_cast<size_t>(code) * face.height + row) * 16 + column] != 0;
}

// The number stands in the upper quarter, clear of the middle rows that the 3-D view and the
// tests look at for the picture's colour; inside the frame when the picture is small.
int NumberTop(const IndexedImage& image, int rows)
{
    const int height = static_cast<int>(image.height);
    return std::clamp(height / 4 - rows / 2, 1, std::max(1, height - 1 - rows));
}

// The glyph's rows drawn anew from `art`: rows from the top, space between them, '#' for ink.
void DrawArt(Glyph& glyph, const char* art)
{
    std::fill(glyph.rows.begin(), glyph.rows.end(), 0);
    for (size_t row = 0, column = 0; *art != 0; art++) {
        if (*art == ' ') {
            row++;
            column = 0;
            continue;
        }
        if (*art == '#')
            glyph.rows[row] = static_cast<uint8_t>(glyph.rows[row] | (0x80 >> column));
        column++;
    }
}

} // namespace

InkColumns InkOf(const Glyph& glyph)
{
    InkColumns ink;
    for (uint8_t row : glyph.rows)
        for (int column = 0; column < 8; column++)
            if (row & (0x80 >> column)) {
                ink.left = std::min(ink.left, column);
                ink.right = std::max(ink.right, column);
            }
    return ink;
}

Glyph CompactGlyph(uint8_t code)
{
    // Capitals 5 rows high, rows from the top, '#' for ink, a glyph as wide as its rows and a
    // column: most 6, A, F, H and J 7 and W 8 as in the 10-pixel face, I 5. The 7-pixel face's
    // are 4 wide, and OCR takes its P for F, N for H, D for O and M for N.
    static constexpr const char* capitals[26] = {
        ".###.. #...#. #####. #...#. #...#.", "###.. #..#. ####. #...# ####.", ".#### #.... #.... #.... .####",
        "####. ##..# ##..# ##..# ####.", "##### #.... ###.. #.... #####", "#####. #..... ####.. #..... #.....",
        ".#### #.... #..## #...# .####", "#...#. #...#. #####. #...#. #...#.", "###. .#.. .#.. .#.. ###.",
        "..###. ...#.. ...#.. #..#.. .##...", "#...# #..#. ###.. #..#. #...#", "#.... #.... #.... #.... #####",
        "#...# ##.## #.#.# #.#.# #...#", "#...# ##..# #.#.# #..## #...#", ".###. #...# #...# #...# .###.",
        "####. #...# #...# ####. #....", ".###. #...# #...# #..#. .##.#", "####. #...# ####. #..#. #...#",
        ".#### #.... .###. ....# ####.", "##### ..#.. ..#.. ..#.. ..#..", "#...# #...# #...# #...# .###.",
        "#...# #...# #...# .#.#. ..#..", "#...#.. #...#.. #.#.#.. ##.##.. #...#..", "#...# .#.#. ..#.. .#.#. #...#",
        "#...# .#.#. ..#.. ..#.. ..#..", "##### ...#. ..#.. .#... #####"};
    Glyph glyph = FontGlyph(code, 7);
    if (code < 'A' || code > 'Z')
        return glyph;
    const char* art = capitals[code - 'A'];
    glyph.width = static_cast<uint8_t>(std::string_view(art).find(' ') + 1);
    DrawArt(glyph, art);
    return glyph;
}

Glyph NarrowGlyph(uint8_t code)
{
    // Rows from the top as in CompactGlyph ('n' from the 7-pixel face's top row). M, N, P, Q,
    // X and Y keep their 5 columns: narrower, OCR takes M for N, N for H and P for F. A, n, V
    // and W are drawn anew because OCR, with narrow letters beside them, took them for R, m,
    // W and H.
    static constexpr std::pair<char, const char*> narrower[] = {
        {'A', ".##. #..# #### #..# #..#"},      {'K', "#..# #.#. ##.. #.#. #..#"},
        {'L', "#.. #.. #.. #.. ###"},           {'O', ".##. #..# #..# #..# .##."},
        {'R', "###. #..# ###. #.#. #..#"},      {'S', ".### #... .##. ...# ###."},
        {'T', "### .#. .#. .#. .#."},           {'U', "#..# #..# #..# #..# .##."},
        {'V', "#...# #...# .#.#. .#.#. ..#.."}, {'W', "#...# #...# #.#.# #.#.# .#.#."},
        {'Z', "#### ...# .##. #... ####"},      {'n', ".... #.#. ##.# #..# #..#"}};
    Glyph glyph = CompactGlyph(code);
    const auto found = std::find_if(std::begin(narrower), std::end(narrower),
                                    [code](const auto& row) { return static_cast<uint8_t>(row.first) == code; });
    if (found != std::end(narrower))
        DrawArt(glyph, found->second);
    return glyph;
}

Glyph FontGlyph(uint8_t code, uint16_t height)
{
    // The high-score table's zero is a plain oval: OCR takes the face's slashed zero for an 8.
    const bool tableZero = code == 129;
    if (code >= 129 && code <= 138)
        code = static_cast<uint8_t>(code - 81);
    const Face face = FaceFor(height >= 8);
    Glyph glyph;
    glyph.rows.assign(height, 0);
    if (code < 32 || code > 126)
        return glyph;
    std::vector<uint8_t> source(face.height, 0);
    for (uint16_t row = 0; row < face.height; row++)
        source[row] = FaceRow(face, code, row);
    uint8_t width = face.widths[code];
    const auto own = std::find_if(std::begin(archiveGlyphs), std::end(archiveGlyphs),
                                  [code](const ArchiveGlyph& g) { return g.code == code; });
    if (face.height == 10 && own != std::end(archiveGlyphs)) {
        std::copy_n(own->rows, 10, source.begin());
        width = own->width != 0 ? own->width : width;
    } else if (!InkWithinByte(face, code)) {
        return Glyph{0, std::vector<uint8_t>(height, 0)};
    }
    if (face.height == 10 && tableZero)
        source = {0, 0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70, 0, 0};
    width = std::min<uint8_t>(width, 8);
    // Row 0 of the large face holds only accents; the rest fills the height from the top,
    // moved up as far as the glyph's lowest ink needs.
    int first = face.height == 10 ? 1 : 0;
    int lowest = -1;
    int highest = face.height;
    for (int row = 0; row < face.height; row++)
        if (source[static_cast<size_t>(row)] != 0) {
            lowest = row;
            highest = std::min(highest, row);
        }
    if (lowest >= first + height)
        first = std::min(lowest - height + 1, highest);
    for (int row = 0; row < height; row++) {
        const int from = first + row;
        if (from >= 0 && from < face.height)
            glyph.rows[static_cast<size_t>(row)] = source[static_cast<size_t>(from)];
    }
    glyph.width = width;
    return glyph;
}

void DrawGlyph(IndexedImage& image, const Glyph& glyph, int x, int y, uint8_t colour)
{
    for (size_t row = 0; row < glyph.rows.size(); row++)
        for (int column = 0; column < 8; column++) {
            const int px = x + column;
            const int py = y + static_cast<int>(row);
            if ((glyph.rows[row] & (0x80 >> column)) && px >= 0 && py >= 0 && px < static_cast<int>(image.width) &&
                py < static_cast<int>(image.height))
                image.pixels[static_cast<size_t>(py) * image.width + static_cast<size_t>(px)] = colour;
        }
}

void Draw(IndexedImage& image, const std::string& text, int x, int y, uint8_t colour, bool large, int scale)
{
    const Face face = FaceFor(large);
    for (char c : text) {
        const uint8_t code = static_cast<uint8_t>(c);
        // The 10-pixel face's letters that OCR misreads take the archive fonts' plainer shapes
        // (those of the face's own width), so that pictures read as their words too.
        const auto own = std::find_if(std::begin(archiveGlyphs), std::end(archiveGlyphs),
                                      [code](const ArchiveGlyph& g) { return g.code == code && g.width == 0; });
        const bool plainer = large && own != std::end(archiveGlyphs);
        for (int row = 0; row < face.height; row++)
            for (int column = 0; column < face.widths[code]; column++) {
                const bool ink = plainer ? column < 8 && (own->rows[row] & (0x80 >> column)) != 0
                                         : Ink(face, code, row, column);
                if (!ink)
                    continue;
                for (int dy = 0; dy < scale; dy++)
                    for (int dx = 0; dx < scale; dx++) {
                        const int px = x + column * scale + dx;
                        const int py = y + row * scale + dy;
                        if (px >= 0 && py >= 0 && px < static_cast<int>(image.width) &&
                            py < static_cast<int>(image.height))
                            image.pixels[static_cast<size_t>(py) * image.width + static_cast<size_t>(px)] = colour;
                    }
            }
        x += face.widths[code] * scale;
    }
}

int Width(const std::string& text, bool large, int scale)
{
    const Face face = FaceFor(large);
    int width = 0;
    for (char c : text)
        width += face.widths[static_cast<uint8_t>(c)];
    return width * scale;
}

int Height(bool large, int scale) { return (large ? 10 : 7) * scale; }

void DrawCentred(IndexedImage& image, const std::string& text, int x, int y, uint8_t colour, bool large, int scale)
{
    Draw(image, text, x - Width(text, large, scale) / 2, y, colour, large, scale);
}

bool DrawNumber(IndexedImage& image, uint32_t number, uint8_t colour)
{
    const std::string digits = std::to_string(number);
    const int width = static_cast<int>(image.width) - 2;
    const int height = static_cast<int>(image.height) - 2;
    const int centreX = static_cast<int>(image.width) / 2;
    for (bool large : {true, false}) {
        // Digits take rows 1-7 of the large face and rows 0-4 of the small one.
        const int top = large ? 1 : 0;
        const int rows = large ? 7 : 5;
        if (Width(digits, large, 1) <= width && rows <= height) {
            DrawCentred(image, digits, centreX, NumberTop(image, rows) - top, colour, large, 1);
            return true;
        }
    }
    // Digits 3 x 5 with a column between them, five bits per row.
    static constexpr uint8_t tiny[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7},
                                            {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2},
                                            {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    const int tinyWidth = static_cast<int>(digits.size()) * 4 - 1;
    if (tinyWidth > width || 5 > height)
        return false;
    int x = centreX - tinyWidth / 2;
    const int y = NumberTop(image, 5);
    for (char c : digits) {
        for (int row = 0; row < 5; row++)
            for (int column = 0; column < 3; column++)
                if (tiny[c - '0'][row] & (4 >> column))
                    image.pixels[static_cast<size_t>(y + row) * image.width + static_cast<size_t>(x + column)] =
                        colour;
        x += 4;
    }
    return true;
}

uint8_t Contrast(uint8_t background)
{
    switch (background) {
    case 3:
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return 0;
    default:
        return 15;
    }
}

} // namespace LegibleText
