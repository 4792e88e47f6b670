#include "tools/forge/StatusBarPictures.h"

#include "tools/forge/LegibleText.h"

#include <algorithm>
#include <cmath>

namespace StatusBarPictures {

namespace {

constexpr uint16_t BarPicture = 5;
constexpr int BarTop = 120;
constexpr int BarWidth = 320;
constexpr int BarHeight = 80;

// The rows the three games share (see Places), and a digit tile's size.
constexpr int Tile = 8;
constexpr int FaceHeight = 40; // ends above the health number
constexpr int HealthY = 177;
constexpr int ItemRows[3] = {138, 156, 174};
constexpr int KeyRows[2] = {150, 177};
constexpr int FirstGemX = 256;
constexpr int GemsY = 173;
constexpr int GemHeight = 18;
constexpr int GemCount = 5;
constexpr int ScrollX = 209;
constexpr int ScrollY = 150;
constexpr double RadarX = 276.5, RadarY = 153.5, RadarAcross = 21.0, RadarDown = 15.0;

// Counts are drawn for two digits (the items stop at 99), the health for three.
constexpr int CountDigits = 2;
constexpr int HealthDigits = 3;
// Free pixels between a caption's ink and its count's first tile.
constexpr int CaptionGap = 3;
// The item counts' captions, top to bottom. Cure potions are "CURES": "POTIONS" would reach
// under Ossel's health number.
constexpr const char* ItemCaptions[3] = {"ZAPPERS", "XTERMS", "CURES"};
// A digit tile inks rows 1-7; a caption's capitals, 5 rows, stand across their middle.
constexpr int CaptionDown = 2;

// A key's mark: a ring over a shaft with two teeth, 5 x 7 like a digit's ink.
constexpr int MarkWidth = 5;
constexpr uint8_t MarkRows[7] = {0x70, 0x88, 0x70, 0x20, 0x30, 0x20, 0x30};
// The keys' columns: keys 0 and 3 in the left one, keys 2 and 1 in the right one; keys 0 and
// 2 on the upper row.
constexpr int KeyColumn[4] = {0, 1, 1, 0};
constexpr int KeyRow[4] = {0, 1, 0, 1};

// A caption's glyph: the compact capital, but for an X with serifs, which OCR takes for one
// letter at a word's start where it reads the plain one as two.
LegibleText::Glyph CaptionGlyph(char c)
{
    LegibleText::Glyph glyph = LegibleText::CompactGlyph(static_cast<uint8_t>(c));
    if (c == 'X')
        glyph.rows = {0xD8, 0x50, 0x20, 0x50, 0xD8, 0, 0};
    return glyph;
}

Caption RightAligned(const std::string& text, int countLeft, int countY)
{
    return {text, countLeft - CaptionGap - CaptionWidth(text), countY + CaptionDown};
}

Caption Centred(const std::string& text, int centreX, int y) { return {text, centreX - CaptionWidth(text) / 2, y}; }

// An area given in screen rows, on the bar's picture.
void Fill(IndexedImage& image, const Area& area, uint8_t colour)
{
    image.Fill(area.x0, area.y0 - BarTop, area.x1, area.y1 - BarTop, colour);
}

IndexedImage Bar(const Places& places)
{
    IndexedImage image = IndexedImage::Filled(BarWidth, BarHeight, 0);
    // The chunk's colour down both ends of the bar, as every generated picture shows it
    // inside its top-left corner.
    const uint8_t chunk = FittedGraphicsWriter::ChunkColour(BarPicture);
    Fill(image, {0, BarTop, 2, BarTop + BarHeight}, chunk);
    Fill(image, {BarWidth - 2, BarTop, BarWidth, BarTop + BarHeight}, chunk);
    // The radar's ring, on which the game draws its needle, round the blips.
    for (int step = 0; step < 720; step++) {
        const double angle = step * 3.14159265358979 / 360.0;
        const int x = static_cast<int>(std::floor(RadarX + RadarAcross * std::sin(angle)));
        const int y = static_cast<int>(std::floor(RadarY - RadarDown * std::cos(angle)));
        Fill(image, {x, y, x + 1, y + 1}, 8);
    }
    Fill(image, ScrollPlate(places), PlateColour);
    for (int key = 0; key < 4; key++) {
        const Area mark = KeyMark(places, key);
        for (int row = 0; row < mark.y1 - mark.y0; row++)
            for (int column = 0; column < MarkWidth; column++)
                if (MarkRows[row] & (0x80 >> column))
                    Fill(image, {mark.x0 + column, mark.y0 + row, mark.x0 + column + 1, mark.y0 + row + 1},
                         KeyMarkColour(key));
    }
    for (const Caption& caption : Captions(places)) {
        int x = caption.x;
        for (char c : caption.text) {
            const LegibleText::Glyph glyph = CaptionGlyph(c);
            LegibleText::DrawGlyph(image, glyph, x, caption.y - BarTop, CaptionColour);
            x += glyph.width;
        }
    }
    return image;
}

} // namespace

int CaptionWidth(const std::string& text)
{
    int width = 0;
    for (char c : text)
        width += CaptionGlyph(c).width;
    if (!text.empty()) {
        const LegibleText::Glyph last = CaptionGlyph(text.back());
        width -= last.width - 1 - LegibleText::InkOf(last).right;
    }
    return width;
}

std::vector<Caption> Captions(const Places& places)
{
    const int itemLeft = places.itemRight - CountDigits * Tile;
    std::vector<Caption> captions{RightAligned("HEALTH", places.healthRight - HealthDigits * Tile, HealthY)};
    for (int item = 0; item < 3; item++)
        captions.push_back(RightAligned(ItemCaptions[item], itemLeft, ItemRows[item]));
    // Between the two rows of keys, across both columns with their marks; under the gems,
    // clear of the status line.
    captions.push_back(
        Centred("KEYS", (KeyMark(places, 0).x0 + places.keyRight[1]) / 2, (KeyRows[0] + Tile + KeyRows[1]) / 2 - 2));
    captions.push_back(Centred("GEMS", FirstGemX + GemCount * Tile / 2, GemsY + GemHeight + 2));
    if (places.scrollDigits) {
        const Area plate = ScrollPlate(places);
        captions.push_back(Centred("SCROLLS", (plate.x0 + plate.x1) / 2, plate.y0 - 7));
    }
    return captions;
}

Area ScrollPlate(const Places& places)
{
    if (!places.scrollDigits)
        return {0, 0, 0, 0};
    // Round the two rows of four digits of the 9-pixel font, each up to 8 pixels wide.
    return {ScrollX - 3, ScrollY - 2, ScrollX + 4 * Tile + 2, ScrollY + 10 + 9 + 2};
}

Area KeyMark(const Places& places, int key)
{
    const int countLeft = places.keyRight[KeyColumn[key]] - CountDigits * Tile;
    const int x = countLeft - 2 - MarkWidth;
    const int y = KeyRows[KeyRow[key]] + 1;
    return {x, y, x + MarkWidth, y + 7};
}

uint8_t KeyMarkColour(int key)
{
    static constexpr uint8_t colours[4] = {12, 14, 10, 9};
    return colours[key & 3];
}

FittedGraphicsWriter::Size FaceRoom(const Places& places)
{
    // The face ends a gap before the widest item caption, in a whole number of bytes.
    int captionsLeft = places.itemRight - CountDigits * Tile - CaptionGap;
    for (const char* item : ItemCaptions)
        captionsLeft = std::min(captionsLeft, RightAligned(item, places.itemRight - CountDigits * Tile, 0).x);
    const int width = (captionsLeft - CaptionGap - places.faceX) / 8 * 8;
    return {static_cast<uint16_t>(std::clamp(width, 8, 64)), FaceHeight};
}

void AddTo(FittedGraphicsWriter::SmallPictures& small, const Places& places)
{
    small.designed[BarPicture] = {Bar(places)};
}

} // namespace StatusBarPictures
