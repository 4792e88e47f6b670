#pragma once
#include "data/MapArchiveLayout.h"

#include <cstdint>
#include <memory>
#include <vector>

// Writes map files (GAMEMAPS) for a MapArchiveLayout: each level's header at its fixed
// offset, its wall and floor planes (word-copy over RLEW with the tag 0xABCD) wherever the
// file has room. The generator's levels are recognisable: walls border every level, area
// values above 180 and open floor fill the inside, and every floor value names its level and
// tile.
class MapArchiveWriter {
public:
    struct Level {
        uint16_t width = 0;
        uint16_t height = 0;
        std::vector<uint16_t> wallPlane;  // width x height
        std::vector<uint16_t> floorPlane; // width x height
    };
    static constexpr size_t headerSize = 22;

    static uint16_t WallValue(uint16_t level, uint16_t width, uint16_t height, uint16_t x, uint16_t y);
    static uint16_t FloorValue(uint16_t level, uint16_t width, uint16_t x, uint16_t y);
    // A level of the generator's content: small levels that differ in size, or 64 x 64.
    static Level MakeLevel(uint16_t level, bool fullSize);
    static Level MakeLevel(uint16_t level, uint16_t width, uint16_t height);

    // One compressed plane: word-copy over RLEW.
    static std::vector<uint8_t> CompressPlane(const std::vector<uint16_t>& plane);

    // The file for `layout` holding `levels` (one per level offset). Throws
    // std::runtime_error when a header or a plane does not fit.
    static std::vector<uint8_t> Write(const MapArchiveLayout& layout, const std::vector<Level>& levels);

    // A layout of `levels` with offsets fitted to them (each level's header followed by its
    // planes, so the last plane ends the file), level infos "Level n" and a small wall table.
    struct Forged {
        MapArchiveLayout layout;
        std::vector<Level> levels;
        std::vector<uint8_t> file;
    };
    static std::unique_ptr<Forged> Forge(const std::vector<Level>& levels, const std::string& fileName);
    static std::unique_ptr<Forged> Forge(uint16_t levelCount, bool fullSize, const std::string& fileName);
};
