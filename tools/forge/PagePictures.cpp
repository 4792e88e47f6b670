#include "tools/forge/PagePictures.h"

#include "tools/forge/ActorCodeTable.h"
#include "tools/forge/LegibleText.h"

#include <algorithm>

namespace PagePictures {

namespace {

// The plate that keeps a backdrop's chunk colour and number in its top-left corner: 3 x 5
// digits, a column apart, inside a one-pixel margin.
constexpr uint32_t PlateWidth = 15;
constexpr uint32_t PlateHeight = 9;

} // namespace

uint8_t LabelBackdrop(int32_t groundColour)
{
    // Red stands out from white (light cyan on a white ground); light red, written on a red
    // ground, from black only.
    if (groundColour == 4)
        return 0;
    return groundColour == 15 ? 11 : 15;
}

uint8_t ValueBackdrop(int32_t groundColour)
{
    // White stands out from blue (black on a blue ground); dark grey, written on a yellow or
    // white ground, from white (light cyan on a white ground).
    if (groundColour == 14)
        return 15;
    if (groundColour == 15)
        return 11;
    return groundColour == 1 ? 0 : 1;
}

IndexedImage BackdropPicture(uint16_t chunk, uint8_t colour)
{
    const uint8_t own = FittedGraphicsWriter::ChunkColour(chunk);
    IndexedImage plate = IndexedImage::Filled(PlateWidth, PlateHeight, own);
    LegibleText::DrawNumber(plate, chunk, LegibleText::Contrast(own));
    return IndexedImage::Make(64, 64, [&](uint32_t x, uint32_t y) {
        return x < PlateWidth && y < PlateHeight ? plate.At(x, y) : colour;
    });
}

void AddBackdrops(FittedGraphicsWriter::SmallPictures& small, const MapArchiveLayout& map)
{
    const ActorCodeTable* codes = ActorCodeTable::ForMapFile(map.fileName);
    if (!codes)
        return;
    for (const auto& [colour, wall] : codes->backdropWalls) {
        const uint16_t chunk = map.wallInfos.at(wall).texturesY.at(0);
        small.designed[chunk] = {BackdropPicture(chunk, colour)};
    }
}

} // namespace PagePictures
