/*
 * Builds the wall table and ground-colour level infos that the tests share, and walled rectangular
 * levels that point at them; also counts the occupied actor slots of a Level. Walled stores
 * pointers to function-local statics in the returned planes, so those pointers stay valid for the
 * rest of the program. The counting helpers only read the level's two actor lists.
 */
#include "tests/support/engine/TestLevels.h"

#include "engine/Level.h"

#include <array>

const std::vector<WallInfo>& TestLevels::WallTable()
{
    // Row n's third field is n, so a wall value indexes its own row directly; rows 0 and 8 share
    // the same first two fields.
    static const std::vector<WallInfo> table = {
        {{1}, {1}, 0},   {{10}, {11}, 1}, {{12}, {12}, 2}, {{13}, {13}, 3}, {{14}, {14}, 4},
        {{15}, {15}, 5}, {{16}, {16}, 6}, {{17}, {17}, 7}, {{1}, {1}, 8},   {{18}, {18}, 9},
    };
    return table;
}

const LevelInfo& TestLevels::Info(int32_t groundColour)
{
    // Built once on first call; all sixteen infos differ only in ground colour.
    static const std::array<LevelInfo, 16> infos = [] {
        std::array<LevelInfo, 16> made{};
        for (int32_t colour = 0; colour < 16; colour++)
            made[static_cast<size_t>(colour)] = {"Test level", 9, colour, 0, 0};
        return made;
    }();
    // Masking with 15 keeps any colour in range: 19 and -13 both give info 3.
    return infos[static_cast<size_t>(groundColour & 15)];
}

LevelPlanes TestLevels::Walled(uint16_t width, uint16_t height, int32_t groundColour, uint8_t levelIndex)
{
    LevelPlanes planes;
    planes.levelIndex = levelIndex;
    planes.width = width;
    planes.height = height;
    // The product is taken in size_t so that large widths and heights cannot overflow int.
    planes.floorPlane.assign(static_cast<size_t>(width) * height, 0);
    for (uint16_t y = 0; y < height; y++)
        for (uint16_t x = 0; x < width; x++)
            planes.wallPlane.push_back(x == 0 || y == 0 || x + 1 == width || y + 1 == height ? 1 : 0);
    planes.levelInfo = &Info(groundColour);
    planes.wallInfos = &WallTable();
    return planes;
}

size_t CountBlockingActors(const Level& level)
{
    size_t count = 0;
    for (const auto& actor : level.GetBlockingActors())
        count += actor != nullptr;
    return count;
}

size_t CountNonBlockingActors(const Level& level)
{
    size_t count = 0;
    for (const auto& actor : level.GetNonBlockingActors())
        count += actor != nullptr;
    return count;
}
