#include "tools/forge/PagePictures.h"

#include "tools/forge/ActorCodeTable.h"
#include "tools/forge/LegibleText.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace PagePictures {

namespace {

// The forms of the title's caption, richest first: which lines are in the 10-pixel face (the
// others in the 7-pixel one), and whether the file's name is written.
struct TitleForm {
    bool largeName;
    bool largeRoles;
    bool fileName;
};
constexpr TitleForm TitleForms[] = {
    {true, true, true}, {true, false, true}, {true, false, false}, {false, false, false}};

// The plate that keeps a backdrop's chunk colour and number in its top-left corner: 3 x 5
// digits, a column apart, inside a one-pixel margin.
constexpr uint32_t PlateWidth = 15;
constexpr uint32_t PlateHeight = 9;

} // namespace

Title WriteTitle(uint32_t fileSize, FittedGraphicsWriter::Size room, const std::vector<std::string>& caption)
{
    for (const TitleForm& form : TitleForms) {
        std::vector<FittedShapeWriter::CaptionLine> lines;
        const size_t count = form.fileName || caption.size() < 2 ? caption.size() : caption.size() - 1;
        int textWidth = 0;
        int textHeight = -2;
        for (size_t i = 0; i < count; i++) {
            const bool large = i == 0 ? form.largeName : form.largeRoles;
            // The edition's name in capitals, as a title: at this size the face's small
            // letters run together for a reader ("yr" and "fa" in Wyrmfallow).
            std::string text = caption[i];
            if (i == 0)
                std::transform(text.begin(), text.end(), text.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            textWidth = std::max(textWidth, LegibleText::Width(text, large, 1));
            textHeight += LegibleText::Height(large, 1) + 2;
            lines.push_back({std::move(text), large, 1, 0, 0});
        }
        // A box round the lines, a whole number of bytes wide, no larger than the room.
        const int width = std::min<int>(room.width, (textWidth + 12 + 7) / 8 * 8);
        const int height = std::min<int>(room.height, textHeight + 10);
        if (lines.empty() || textWidth + 8 > width || textHeight + 6 > height)
            continue;
        IndexedImage image = IndexedImage::Make(width, height, [&](uint32_t x, uint32_t y) {
            const bool frame = x == 0 || y == 0 || x + 1 == static_cast<uint32_t>(width) ||
                               y + 1 == static_cast<uint32_t>(height);
            return frame ? uint8_t{15} : uint8_t{0};
        });
        int y = (height - textHeight) / 2;
        for (FittedShapeWriter::CaptionLine& line : lines) {
            line.x = width / 2 - LegibleText::Width(line.text, line.large, 1) / 2;
            line.y = y;
            LegibleText::Draw(image, line.text, line.x, line.y, 15, line.large, 1);
            y += LegibleText::Height(line.large, 1) + 2;
        }
        FittedShapeWriter::Result file = FittedShapeWriter::Pack(image, fileSize);
        if (!file.file.empty())
            return {std::move(file), std::move(lines)};
    }
    throw std::runtime_error("no title picture fits an SHP file of " + std::to_string(fileSize) + " bytes");
}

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
