#pragma once
#include "data/SavedGameArchive.h"
#include "platform/Log.h"

#include <cstdint>
#include <string>
#include <vector>

// A running level's planes as the writer reads them: references to its own fields, so
// writing copies nothing.
struct SavedLevelPlanesSource {
    const uint8_t& levelIndex;
    const uint16_t& width;
    const uint16_t& height;
    const std::vector<uint16_t>& wallPlane;
    const std::vector<uint16_t>& floorPlane;
    const uint32_t& lightningStartTimestamp;
};

// The first part of a saved game's level record: the level's index byte, its width and
// height, the wall plane and the floor plane row by row, and the lightning time. The
// running level writes it (Level, from its own planes) and the map archive reads it into
// LevelPlanes, both through this one description. `planes` is anything with the fields of
// LevelPlanes by those names (const when writing). Reading checks each value before the
// next is read and refuses a damaged one with what is wrong in `refusal`: an index past the
// map file's `numberOfLevels` (its file named `mapFileName`), a side of 0 or past
// `maxSide`, planes or a lightning time cut short.
template <typename Archive, typename Planes>
bool SyncSavedLevelPlanes(Archive& archive, Planes& planes, size_t numberOfLevels, uint16_t maxSide,
                          const std::string& mapFileName, std::string& refusal)
{
    const auto refuse = [&refusal](std::string message) {
        refusal = std::move(message);
        return false;
    };
    if (!archive.U8(planes.levelIndex))
        return refuse("Failed to read level index from saved game");
    if constexpr (Archive::Loading) {
        if (planes.levelIndex >= numberOfLevels)
            return refuse("Read level index " + std::to_string(planes.levelIndex) + " from saved game, but " +
                          mapFileName + " contains only " + std::to_string(numberOfLevels) + " levels");
        Log::Instance().Append("Loading map " + std::to_string(planes.levelIndex) + " from saved game");
    }
    if (!archive.U16(planes.width) || !archive.U16(planes.height))
        return refuse("Failed to read level width and height from saved game");
    if constexpr (Archive::Loading) {
        if (planes.width > maxSide)
            return refuse("Map width (" + std::to_string(planes.width) + ") too large for saved game");
        if (planes.height > maxSide)
            return refuse("Map height (" + std::to_string(planes.height) + ") too large for saved game");
        // A level without tiles has no place for its player.
        if (planes.width == 0 || planes.height == 0)
            return refuse("Damaged saved game: the level is " + std::to_string(planes.width) + " by " +
                          std::to_string(planes.height) + " tiles");
    }
    const size_t tiles = static_cast<size_t>(planes.width) * planes.height; // at most 128 x 128 when read
    if (!archive.U16Values(planes.wallPlane, tiles) || !archive.U16Values(planes.floorPlane, tiles))
        return refuse("Failed to read plane info from saved game");
    if (!archive.U32(planes.lightningStartTimestamp))
        return refuse("Failed to lightningStartTimestamp from saved game");
    return true;
}
