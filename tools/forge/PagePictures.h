#pragma once
#include "data/MapArchiveLayout.h"
#include "tools/forge/FittedGraphicsWriter.h"
#include "tools/forge/FittedShapeWriter.h"
#include "tools/forge/IndexedImage.h"

#include <cstdint>
#include <string>
#include <vector>

// Pictures of Ossel, Wyrmfallow and Thornreach drawn for the pages a player reads on or
// beside them, so that every word stands out from what is under it:
// - the intro's title picture, which the games draw at a fixed place from a file far smaller
//   than the other intro pictures: a black box with the caption's lines, as large as the
//   file's size allows;
// - backdrops for the automap's statistics: the level's west column and the hall's east wall
//   are plain walls drawn in one colour each (white, light cyan, blue or black), chosen per
//   level for the label and value colours the automap writes over them at the start.
namespace PagePictures {

// The title picture, no larger than `room`, whose caption lines are `caption` (the edition's
// name, written in capitals, its role's lines, the file's name; the file's name is left out
// where the file is too small for it). `lines` are where the picture writes them, white on
// black.
struct Title {
    FittedShapeWriter::Result file;
    std::vector<FittedShapeWriter::CaptionLine> lines;
};
// Throws std::runtime_error when not even the plainest form fits `fileSize`.
Title WriteTitle(uint32_t fileSize, FittedGraphicsWriter::Size room, const std::vector<std::string>& caption);

// The colour of the wall behind the statistics' labels (red, or light red on a red ground) and
// behind their values and the play time (white, or dark grey on a yellow or white ground), on
// a level of `groundColour`: one that stands out from the text and from the ground.
uint8_t LabelBackdrop(int32_t groundColour);
uint8_t ValueBackdrop(int32_t groundColour);

// The north/south picture of a backdrop wall: 64 x 64 in `colour` but for a plate of the
// chunk's own colour in its top-left corner with the chunk's number, where the statistics
// never reach.
IndexedImage BackdropPicture(uint16_t chunk, uint8_t colour);

// The backdrop walls' pictures of the game whose map file `map` describes, for the
// generator's small pictures record; nothing for a game without backdrop walls.
void AddBackdrops(FittedGraphicsWriter::SmallPictures& small, const MapArchiveLayout& map);

} // namespace PagePictures
