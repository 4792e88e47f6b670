#include "tools/forge/FittedMapWriter.h"

#include "platform/ByteReader.h"
#include "tools/forge/RlewWriter.h"
#include "tools/forge/WordCopyWriter.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr uint32_t HeaderSize = 22;

// The first wall value of each wall type in the table, by type.
std::map<int32_t, uint16_t> FirstWallOfEachType(const MapArchiveLayout& layout)
{
    std::map<int32_t, uint16_t> first;
    for (size_t value = 0; value < layout.wallInfos.size(); value++)
        first.emplace(layout.wallInfos[value].wallType, static_cast<uint16_t>(value));
    return first;
}

std::vector<uint8_t> CodePlane(const std::vector<uint16_t>& plane)
{
    const std::vector<uint8_t> rlew = RlewWriter::Write(plane, RlewWriter::MapTag);
    return WordCopyWriter::Write(rlew);
}

struct Region {
    uint32_t begin;
    uint32_t end;
};

} // namespace

FittedMapWriter::Plan FittedMapWriter::MakeLevel(const MapArchiveLayout& layout, uint16_t width, uint16_t height)
{
    const std::map<int32_t, uint16_t> walls = FirstWallOfEachType(layout);
    const auto wallOf = [&walls](int32_t type, uint16_t otherwise) {
        const auto it = walls.find(type);
        return it == walls.end() ? otherwise : it->second;
    };
    const uint16_t plain = wallOf(1, 1);
    Plan plan{width, height, std::vector<uint16_t>(size_t{width} * height, 0),
              std::vector<uint16_t>(size_t{width} * height, 0), 2, static_cast<uint16_t>(height / 2), 0, 0, 0, 0};
    const auto at = [width](uint32_t x, uint32_t y) { return static_cast<size_t>(y) * width + x; };
    const uint16_t divider = static_cast<uint16_t>(width / 2);
    for (uint32_t y = 0; y < height; y++) {
        for (uint32_t x = 0; x < width; x++) {
            const bool border = x == 0 || y == 0 || x + 1 == width || y + 1 == height;
            // Open floor (0) in the north strip, the two named areas south of it.
            uint16_t value = y < 4 ? 0 : (x < divider ? 181 : 182);
            if (border || (x == divider && y >= 4))
                value = plain;
            plan.wallPlane[at(x, y)] = value;
        }
    }
    // One wall of every type, standing free along the north side.
    uint32_t x = 2;
    for (const auto& [type, value] : walls) {
        if (type == 0 || x + 2 >= width)
            continue;
        plan.wallPlane[at(x, 2)] = value;
        if (type == 3)
            plan.floorPlane[at(x, 2)] = 0xFE00; // an ordinary door that opens
        x += 2;
    }
    // The door through the dividing wall needs key 0: a plain door takes its key from the
    // floor of the tile below; without plain doors the game's key-0 door type says it.
    plan.keyDoorX = divider;
    plan.keyDoorY = static_cast<uint16_t>(height / 2);
    if (walls.count(3)) {
        plan.wallPlane[at(divider, plan.keyDoorY)] = walls.at(3);
        plan.floorPlane[at(divider, plan.keyDoorY)] = 0xFE00;
        plan.floorPlane[at(divider, plan.keyDoorY + 1u)] = 0x0100;
    } else {
        plan.wallPlane[at(divider, plan.keyDoorY)] = wallOf(4, plain);
    }
    // The way out: a door in the east wall leading to the next level.
    plan.exitX = static_cast<uint16_t>(width - 1);
    plan.exitY = static_cast<uint16_t>(height / 2);
    plan.wallPlane[at(plan.exitX, plan.exitY)] = wallOf(3, wallOf(4, plain));
    plan.floorPlane[at(plan.exitX, plan.exitY)] = 0xFF00;
    // A secret wall in the west part of the dividing wall's line, marked in the floor.
    plan.floorPlane[at(divider, 5)] = 0xFC00;
    // The player starts on the west side.
    plan.floorPlane[at(plan.startX, plan.startY)] = 0x0001;
    return plan;
}

FittedMapWriter::Result FittedMapWriter::Write(const MapArchiveLayout& layout)
{
    const std::vector<uint32_t>& offsets = layout.levelOffsets;
    if (offsets.size() < 2)
        throw std::runtime_error("map layout without levels");
    const uint32_t fileSize = offsets.back();
    const size_t levelCount = offsets.size() - 1;
    // Free room: before the first header and after each header up to the next one.
    std::vector<Region> free{{0, offsets[0]}};
    for (size_t level = 0; level < levelCount; level++)
        free.push_back({offsets[level] + HeaderSize, offsets[level + 1]});

    Result result;
    result.file.assign(fileSize, 0);
    for (size_t level = 0; level < levelCount; level++) {
        bool placed = false;
        for (uint16_t side : {32, 24, 16, 12}) {
            Plan plan = MakeLevel(layout, side, side);
            const std::vector<uint8_t> walls = CodePlane(plan.wallPlane);
            const std::vector<uint8_t> floor = CodePlane(plan.floorPlane);
            // First fit for both planes, into the room left over by the levels before.
            std::vector<Region> trial = free;
            uint32_t where[2] = {0, 0};
            bool fits = true;
            for (int p = 0; p < 2 && fits; p++) {
                const size_t length = p == 0 ? walls.size() : floor.size();
                fits = false;
                for (Region& r : trial) {
                    if (r.end >= r.begin && r.end - r.begin >= length) {
                        where[p] = r.begin;
                        r.begin += static_cast<uint32_t>(length);
                        fits = true;
                        break;
                    }
                }
            }
            if (!fits)
                continue;
            free = trial;
            std::copy(walls.begin(), walls.end(), result.file.begin() + where[0]);
            std::copy(floor.begin(), floor.end(), result.file.begin() + where[1]);
            std::vector<uint8_t> header;
            AppendU32LE(header, where[0]);
            AppendU32LE(header, 0); // plane 1 is not read
            AppendU32LE(header, where[1]);
            AppendU16LE(header, static_cast<uint16_t>(walls.size()));
            AppendU16LE(header, 0);
            AppendU16LE(header, static_cast<uint16_t>(floor.size()));
            AppendU16LE(header, plan.width);
            AppendU16LE(header, plan.height);
            std::copy(header.begin(), header.end(), result.file.begin() + offsets[level]);
            result.levels.push_back(std::move(plan));
            placed = true;
            break;
        }
        if (!placed)
            throw std::runtime_error("level " + std::to_string(level) + " does not fit the map file");
    }
    return result;
}
