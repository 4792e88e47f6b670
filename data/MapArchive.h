#pragma once
#include "data/LevelPlanes.h"
#include "data/MapArchiveLayout.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ByteReader;

// The map file of the running game (GAMEMAPS.<ext>), read whole when made. Hands out each
// level's decoded planes on request, from the map file or from a saved game's level
// record. A damaged size or offset in the map file ends the program with its message; a
// damaged saved game is refused with its message and changes nothing.
class MapArchive {
public:
    // The games' levels are at most this many tiles wide and high.
    static constexpr uint16_t maxLevelSide = 128;

    MapArchive(const MapArchiveLayout& layout, const std::filesystem::path& gameFolder);
    // The same for a file already read (`bytes` is cut to the layout's size).
    MapArchive(const MapArchiveLayout& layout, std::vector<uint8_t> bytes);
    ~MapArchive();

    // The level as it starts, and the log says so.
    std::unique_ptr<LevelPlanes> GetLevelFromStart(uint8_t levelIndex) const;
    // The same planes, read only to count what the level holds at its start (a loaded game's
    // statistics): nothing starts, so nothing is logged.
    std::unique_ptr<LevelPlanes> GetStartCopyOfLevel(uint8_t levelIndex) const;
    // Reads a saved level record (index byte, width and height, both planes, lightning time)
    // from `stream` and leaves the stream after it. Null, with what is wrong in `refusal`,
    // for a damaged record.
    std::unique_ptr<LevelPlanes> GetLevelFromSavedGame(ByteReader& stream, std::string& refusal) const;
    // A level with the planes of a DOS saved game: the low byte of `levelIndex` picks the
    // level header whose width and height are used. Planes shorter than the level are
    // filled with 0; longer ones are cut.
    std::unique_ptr<LevelPlanes> GetLevelFromDosSavedGame(uint16_t levelIndex, const std::string& savedGameName,
                                                          const std::vector<uint16_t>& wallPlane,
                                                          const std::vector<uint16_t>& floorPlane) const;

    // A number no other archive made in this run has, so that what is worked out from one
    // archive's levels is never taken for another's.
    uint64_t GetSerialNumber() const { return serialNumber; }
    uint16_t GetNumberOfLevels() const { return static_cast<uint16_t>(layout.levelInfos.size()); }
    const std::string& GetFileName() const { return layout.fileName; }
    uint16_t GetExplodedWallTile(bool groundColourIsOne) const
    {
        return layout.explodingWallTiles[groundColourIsOne ? 1 : 0];
    }

private:
    struct Header {
        uint32_t plane0Offset, plane2Offset;
        uint16_t plane0Length, plane2Length;
        uint16_t width, height;
    };
    Header ReadHeader(uint8_t levelIndex) const;
    std::unique_ptr<LevelPlanes> ReadLevelFromMap(uint8_t levelIndex) const;
    std::vector<uint16_t> ExpandPlane(uint8_t levelIndex, int plane, uint32_t offset, uint16_t length,
                                      uint16_t width, uint16_t height) const;

    const MapArchiveLayout& layout;
    std::vector<uint8_t> fileData; // exactly the layout's file size
    uint64_t serialNumber;
};
