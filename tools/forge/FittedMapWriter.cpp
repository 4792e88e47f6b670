#include "tools/forge/FittedMapWriter.h"

#include "platform/ByteReader.h"
#include "tools/forge/MapArchiveWriter.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// The first wall value of each wall type in the table, by type.
std::map<int32_t, uint16_t> FirstWallOfEachType(const MapArchiveLayout& layout)
{
    std::map<int32_t, uint16_t> first;
    for (size_t value = 0; value < layout.wallInfos.size(); value++)
        first.emplace(layout.wallInfos[value].wallType, static_cast<uint16_t>(value));
    return first;
}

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
    if (layout.levelOffsets.size() < 2)
        throw std::runtime_error("map layout without levels");
    const size_t levelCount = layout.levelOffsets.size() - 1;
    // The largest levels whose planes all find room between the fixed headers.
    for (uint16_t side : {32, 24, 16, 12}) {
        Result result;
        std::vector<MapArchiveWriter::Level> levels;
        for (size_t level = 0; level < levelCount; level++) {
            result.levels.push_back(MakeLevel(layout, side, side));
            const Plan& plan = result.levels.back();
            levels.push_back({plan.width, plan.height, plan.wallPlane, plan.floorPlane});
        }
        try {
            result.file = MapArchiveWriter::Write(layout, levels);
            return result;
        } catch (const std::runtime_error&) {
            // too big for the room between the headers: smaller levels
        }
    }
    throw std::runtime_error("the levels do not fit " + layout.fileName);
}
