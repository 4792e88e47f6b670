#pragma once
#include "data/LevelInfo.h"
#include "data/WallInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The constant description of one game's map file (GAMEMAPS.<ext>); kept by reference by
// the MapArchive built from it.
struct MapArchiveLayout {
    std::string fileName;
    // Offset of each level's header, then one more entry: the size of the file, which is
    // exactly how many bytes the archive reads.
    std::vector<uint32_t> levelOffsets;
    std::vector<LevelInfo> levelInfos; // one per level; their number is the number of levels
    std::vector<WallInfo> wallInfos;   // indexed by wall-plane value
    // First frame of a blasted secret wall: entry 0 on levels whose ground colour is not 1,
    // entry 1 on those whose ground colour is 1.
    std::array<uint16_t, 2> explodingWallTiles;
};
