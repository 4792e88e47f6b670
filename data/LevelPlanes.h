#pragma once
#include "data/LevelInfo.h"
#include "data/WallInfo.h"

#include <cstdint>
#include <string>
#include <vector>

// One level as the map archive decodes it: its size, its wall and floor planes and the
// constant records it goes with. The running game builds its Level from this.
struct LevelPlanes {
    uint8_t levelIndex = 0;
    uint16_t width = 0;  // at most 128
    uint16_t height = 0; // at most 128
    std::vector<uint16_t> wallPlane;  // width x height values, tile (x, y) at y x width + x
    std::vector<uint16_t> floorPlane; // the same for the floor plane
    const LevelInfo* levelInfo = nullptr;              // the layout's row of this level
    const std::vector<WallInfo>* wallInfos = nullptr; // the layout's whole wall table
    uint32_t lightningStartTimestamp = 0; // 0 for a level from the map file
    // The layout's file name when the planes are the map file's own level (from its start);
    // null for planes from a saved game or made in memory, which no map file holds.
    const std::string* mapFileName = nullptr;
};
