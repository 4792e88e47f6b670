/*
 * Builds a map archive from levels whose wall and floor planes follow fixed formulas of the level
 * number and cell position. Each plane is run-length coded by RlewWriter and then passed through
 * WordCopyWriter. Write puts every level's header at the layout's offset and first-fits the planes
 * into the bytes left free. Forge works out a layout that packs each level's header and planes
 * back to back, fills in the level and wall tables, and then calls Write. The offsets it records
 * must therefore match what Write later places.
 */
#include "tools/forge/MapArchiveWriter.h"

#include "platform/ByteReader.h"
#include "tools/forge/RlewWriter.h"
#include "tools/forge/WordCopyWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

uint16_t MapArchiveWriter::WallValue(uint16_t level, uint16_t width, uint16_t height, uint16_t x, uint16_t y)
{
    // Every edge cell of a level is 1, whatever the formulas below give.
    if (x == 0 || y == 0 || x + 1 == width || y + 1 == height)
        return 1;
    // Example: level 0, x 2, y 3 gives 2 + 9 + 0 = 11, so 181 + 2 % 3 = 183.
    if ((x + 3 * y + level) % 11 == 0)
        return static_cast<uint16_t>(181 + (x + level) % 3); // area values
    if ((2 * x + y + level) % 13 == 0)
        return static_cast<uint16_t>(2 + (x + y) % 8);
    // Cells hit by neither formula are 0; example for the second: level 0, x 5, y 3 gives 13, so 2
    // + 8 % 8 = 2.
    return 0;
}

uint16_t MapArchiveWriter::FloorValue(uint16_t level, uint16_t width, uint16_t x, uint16_t y)
{
    // Each cell of a level gets its own value, level * 1000 plus its row-major index, wrapping
    // modulo 65536 in uint16. Example: level 2, width 10, cell (3, 4) gives 2000 + 43 = 2043.
    return static_cast<uint16_t>(level * 1000u + static_cast<uint32_t>(y) * width + x);
}

MapArchiveWriter::Level MapArchiveWriter::MakeLevel(uint16_t level, uint16_t width, uint16_t height)
{
    Level out;
    out.width = width;
    out.height = height;
    // Rows outer and columns inner, so a cell's plane index is y * width + x, the same index
    // FloorValue adds.
    for (uint16_t y = 0; y < height; y++) {
        for (uint16_t x = 0; x < width; x++) {
            out.wallPlane.push_back(WallValue(level, width, height, x, y));
            out.floorPlane.push_back(FloorValue(level, width, x, y));
        }
    }
    return out;
}

MapArchiveWriter::Level MapArchiveWriter::MakeLevel(uint16_t level, bool fullSize)
{
    if (fullSize)
        return MakeLevel(level, 64, 64);
    // Small levels vary with the level number: widths 8 to 26, heights 5 to 13; level 9 gives 14 x
    // 13.
    return MakeLevel(level, static_cast<uint16_t>(8 + 3 * (level % 7)), static_cast<uint16_t>(5 + 2 * (level % 5)));
}

std::vector<uint8_t> MapArchiveWriter::CompressPlane(const std::vector<uint16_t>& plane)
{
    // Forge and Write both compress the same plane, and Write only finds room if both calls give
    // the same size.
    return WordCopyWriter::Write(RlewWriter::Write(plane, RlewWriter::MapTag));
}

std::vector<uint8_t> MapArchiveWriter::Write(const MapArchiveLayout& layout, const std::vector<Level>& levels)
{
    // The last offset is the file's size, so there is one more offset than there are levels.
    if (layout.levelOffsets.size() != levels.size() + 1)
        throw std::runtime_error("layout has " + std::to_string(layout.levelOffsets.size()) + " offsets for " +
                                 std::to_string(levels.size()) + " levels");
    const size_t fileSize = layout.levelOffsets.back();
    std::vector<uint8_t> file(fileSize, 0);
    std::vector<bool> used(fileSize, false);
    // Bytes never claimed by a header or a plane stay zero in the file.
    auto claim = [&](size_t at, size_t length) {
        for (size_t i = at; i < at + length; i++)
            used[i] = true;
    };
    for (size_t n = 0; n < levels.size(); n++) {
        const size_t at = layout.levelOffsets[n];
        if (at + headerSize > fileSize)
            throw std::runtime_error("header of level " + std::to_string(n) + " lies outside the file");
        // Headers are claimed before any plane is placed, so no plane can land on one.
        claim(at, headerSize);
    }
    // First fit: the lowest free run of bytes long enough.
    auto place = [&](size_t length, size_t level) {
        size_t run = 0;
        // run counts the free bytes ending at i. Example: bytes 0-21 used, length 5: run reaches 5
        // at i 26, giving 22.
        for (size_t i = 0; i < fileSize; i++) {
            run = used[i] ? 0 : run + 1;
            if (run == length) {
                claim(i + 1 - length, length);
                return i + 1 - length;
            }
        }
        throw std::runtime_error("no room for a plane of " + std::to_string(length) + " bytes of level " +
                                 std::to_string(level));
    };
    for (size_t n = 0; n < levels.size(); n++) {
        const std::vector<uint8_t> plane0 = CompressPlane(levels[n].wallPlane);
        const std::vector<uint8_t> plane2 = CompressPlane(levels[n].floorPlane);
        // The wall plane is placed before the floor plane, so in a packed layout the floor follows
        // the wall directly.
        const size_t offset0 = place(plane0.size(), n);
        const size_t offset2 = place(plane2.size(), n);
        std::copy(plane0.begin(), plane0.end(), file.begin() + static_cast<std::ptrdiff_t>(offset0));
        std::copy(plane2.begin(), plane2.end(), file.begin() + static_cast<std::ptrdiff_t>(offset2));
        // Three little-endian 32-bit offsets, three 16-bit lengths, then width and height; the
        // middle plane's offset and length are 0, and lengths are cut to 16 bits.
        std::vector<uint8_t> header;
        AppendU32LE(header, static_cast<uint32_t>(offset0));
        AppendU32LE(header, 0); // plane 1 is not used by the games
        AppendU32LE(header, static_cast<uint32_t>(offset2));
        AppendU16LE(header, static_cast<uint16_t>(plane0.size()));
        AppendU16LE(header, 0);
        AppendU16LE(header, static_cast<uint16_t>(plane2.size()));
        AppendU16LE(header, levels[n].width);
        AppendU16LE(header, levels[n].height);
        std::copy(header.begin(), header.end(), file.begin() + layout.levelOffsets[n]);
    }
    return file;
}

std::unique_ptr<MapArchiveWriter::Forged> MapArchiveWriter::Forge(const std::vector<Level>& levels,
                                                                 const std::string& fileName)
{
    auto forged = std::make_unique<Forged>();
    forged->levels = levels;
    MapArchiveLayout& layout = forged->layout;
    layout.fileName = fileName;
    uint32_t position = 0;
    for (size_t n = 0; n < levels.size(); n++) {
        layout.levelOffsets.push_back(position);
        // No gap between levels, so Write's first fit puts each plane right after its header and
        // the file ends exactly at the last offset.
        position += static_cast<uint32_t>(headerSize + CompressPlane(levels[n].wallPlane).size() +
                                          CompressPlane(levels[n].floorPlane).size());
        const int32_t n32 = static_cast<int32_t>(n);
        // Example: level 3 gives "Level 3", 3, 5, 1, 0; level 1 alone takes 1 for its third value.
        layout.levelInfos.push_back({"Level " + std::to_string(n), n32 % 16, n == 1 ? 1 : (n32 + 2) % 16,
                                     static_cast<uint8_t>(n % 2), static_cast<uint8_t>(n == 0)});
    }
    layout.levelOffsets.push_back(position);
    layout.wallInfos = {
        {{1}, {1}, 0},
        {{10}, {11}, 1},
        {{12, 13}, {14}, 2},
        {{20}, {20}, 3},
        {{21}, {21}, 4},
        {{22}, {22}, 8},
        {{23}, {23}, 9},
    };
    layout.explodingWallTiles = {15, 29};
    forged->file = Write(layout, levels);
    return forged;
}

std::unique_ptr<MapArchiveWriter::Forged> MapArchiveWriter::Forge(uint16_t levelCount, bool fullSize,
                                                                 const std::string& fileName)
{
    std::vector<Level> levels;
    for (uint16_t n = 0; n < levelCount; n++)
        levels.push_back(MakeLevel(n, fullSize));
    return Forge(levels, fileName);
}
