#pragma once
#include "data/GraphicsArchive.h"
#include "data/LevelPlanes.h"
#include "tools/forge/HuffmanEncoder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IRenderer;

// Levels drawn as text for the sight and automap tests, over a wall table whose textures are
// pictures of ForgedGraphics.
namespace SightTestLevels {

// Wall value n has wall type n for n = 0 to 9, like TestLevels' table, and its own two
// pictures: texturesX {200 + 2n}, texturesY {201 + 2n}; values 0 and 8 (see-through) show no
// face. Value 10 is a plain wall whose north/south faces animate through 230, 231, 232;
// value 11 a plain wall without north/south faces. Values from 12 on have no row.
const std::vector<WallInfo>& WallTable();
uint16_t WestEastTexture(uint16_t wallValue);
uint16_t NorthSouthTexture(uint16_t wallValue);

// One string per row, one character per tile: '#' wall value 1, '.' or ' ' open floor 0,
// a digit its own wall value, 'a' 10, 'b' 11, 'A' to 'E' the named areas 181 to 185. The
// floor plane is all 0 and the level uses `info` (ground colour 3 when null).
LevelPlanes FromRows(const std::vector<std::string>& rows, const LevelInfo* info = nullptr, uint8_t levelIndex = 0);

// A 3 x 3 room (tiles 3-5) inside a ring of walls, inside a corridor, inside the level's
// border; `ringEast` stands at (6, 4), the middle of the ring's east side.
std::vector<std::string> RoomInRing(char ringEast = '#');

} // namespace SightTestLevels

// A graphics archive forged in memory in the second game's shape: fonts from chunk 3,
// pictures 4 to 312 (64 x 64, some 320 x 200), 215 16x16 tiles and 71 masked ones, 20 level
// texts; texts given replace those of the first levels, one line per area number.
class ForgedGraphics {
public:
    explicit ForgedGraphics(IRenderer& renderer, const std::vector<std::string>& levelTexts = {});
    ~ForgedGraphics();
    ForgedGraphics(const ForgedGraphics&) = delete;
    ForgedGraphics& operator=(const ForgedGraphics&) = delete;

    GraphicsArchive& Archive() { return *archive; }

private:
    HuffmanDictionary dictionary{};
    std::vector<int32_t> offsets;
    GraphicsArchiveLayout layout{};
    std::unique_ptr<GraphicsArchive> archive; // keeps a reference to `layout`
};
