#include "tools/forge/FittedMapWriter.h"

#include "tools/forge/MapArchiveWriter.h"
#include "tools/forge/PagePictures.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Tile = FittedMapWriter::Tile;
using Role = ActorCodeTable::Role;
using Reads = ActorCodeTable::Reads;

constexpr uint16_t hallArea = 0;      // open floor
constexpr uint16_t galleryArea = 181; // named area 1
constexpr uint16_t zooArea = 182;     // named area 2
constexpr uint16_t divider = 8;       // the column between the start side and the zoo
constexpr uint16_t hallEnd = 8;       // the row between the hall and the gallery
constexpr uint16_t hallEast = 6;      // the wall between the hall and the side corridor
constexpr uint16_t corridor = 7;      // the side corridor, along the divider
constexpr uint16_t corridorEnd = 12;  // the row of the side corridor's south end

constexpr Tile startTile{4, 6};
constexpr Tile exitDoorTile{4, 0};
constexpr Tile exitGateTile{4, 1};
constexpr Tile spriteTile{3, 2};
constexpr Tile obstacleTile{2, 6};
// The automap opens on the start with the middle of row start - 4 at its top, 16 pixels a
// tile: the statistics' labels (y 12 to 39) stand on the west column's rows up to start - 2,
// the play time (y 48 to 56) on the rows below, and the values, right of the labels, reach
// the hall's east wall.
constexpr uint16_t lastLabelRow = startTile.y - 2;
// Backing up or strafing at the start must end nothing: the side door east of the start
// opens on the middle of a corridor whose far ends hold the gate and the ending.
constexpr Tile sideDoorTile{hallEast, 6};
constexpr Tile hallGateTile{corridor, 1};
constexpr Tile endingWallTile{corridor, corridorEnd};
constexpr Tile galleryOpening{1, hallEnd};
constexpr uint16_t galleryWalls = 4; // the column of the gallery's free-standing walls
constexpr Tile keyDoorTile{divider, 20};
constexpr Tile secretWallTile{1, 29};
constexpr Tile closetTile{1, 30};
constexpr Tile closetSide{2, 30};
// Wyrmfallow's level fix writes floor (29,24) and (2,19) of level 0, Ossel's clears (7,17)
// of level 5: no code or parameter of ours goes there.
constexpr Tile reservedTiles[] = {{29, 24}, {2, 19}, {7, 17}};

constexpr uint16_t openableDoor = 0xFE00;
constexpr uint16_t exitToNextLevel = 0xFF00;
constexpr uint16_t secretFloor = 0xFC00;
constexpr uint16_t keyZeroHint = 0x0100; // below a door of wall type 3: the door needs key 0

// The first wall value of each wall type in the table, by type.
std::map<int32_t, uint16_t> FirstWallOfEachType(const MapArchiveLayout& layout)
{
    std::map<int32_t, uint16_t> first;
    for (size_t value = 0; value < layout.wallInfos.size(); value++)
        first.emplace(layout.wallInfos[value].wallType, static_cast<uint16_t>(value));
    return first;
}

// The table's backdrop wall of `colour`, which must be a plain wall.
uint16_t BackdropWall(const MapArchiveLayout& layout, const ActorCodeTable& codes, uint8_t colour)
{
    const auto found = codes.backdropWalls.find(colour);
    if (found == codes.backdropWalls.end() || found->second >= layout.wallInfos.size() ||
        layout.wallInfos[found->second].wallType != 1)
        throw std::runtime_error(layout.fileName + " has no plain backdrop wall of colour " + std::to_string(colour));
    return found->second;
}

struct Planes {
    FittedMapWriter::Plan& plan;
    uint16_t& Wall(Tile t) { return plan.wallPlane[size_t{t.y} * plan.width + t.x]; }
    uint16_t& Floor(Tile t) { return plan.floorPlane[size_t{t.y} * plan.width + t.x]; }
    void Place(uint16_t code, Tile t)
    {
        Floor(t) = code;
        plan.codes.push_back({code, t});
    }
};

// The zoo's slots in scan order, less those whose tiles or parameter tiles are reserved.
std::vector<Tile> ZooSlots()
{
    std::vector<Tile> slots;
    for (uint16_t y = 2; y + 2 < FittedMapWriter::side; y += 2) {
        for (uint16_t x = divider + 2; x + 2 < FittedMapWriter::side; x += 2) {
            const Tile used[] = {{x, y}, {static_cast<uint16_t>(x + 1), y}, {x, static_cast<uint16_t>(y + 1)}};
            const bool reserved = std::any_of(std::begin(used), std::end(used), [](Tile t) {
                return std::find(std::begin(reservedTiles), std::end(reservedTiles), t) != std::end(reservedTiles);
            });
            if (!reserved)
                slots.push_back({x, y});
        }
    }
    return slots;
}

} // namespace

FittedMapWriter::Plan FittedMapWriter::MakeLevel(const MapArchiveLayout& layout, const ActorCodeTable& codes,
                                                 uint16_t level, uint16_t levelCount, uint16_t spread)
{
    const std::map<int32_t, uint16_t> walls = FirstWallOfEachType(layout);
    const auto wallOf = [&walls](int32_t type) -> std::optional<uint16_t> {
        const auto it = walls.find(type);
        return it == walls.end() ? std::nullopt : std::optional<uint16_t>(it->second);
    };
    const uint16_t plain = wallOf(1).value_or(1);
    const std::optional<uint16_t> door = wallOf(3);
    const std::optional<uint16_t> ending = wallOf(2);
    if (!door && !wallOf(4))
        throw std::runtime_error(layout.fileName + " has no door for the zoo");
    if (!door && !codes.exitIsGate)
        throw std::runtime_error(layout.fileName + " has no door for the exit");
    spread = std::max<uint16_t>(spread, 1);
    const bool last = level + 1 >= levelCount;
    const uint16_t nextLevel = static_cast<uint16_t>((level + 1) << 8);

    Plan plan;
    plan.width = side;
    plan.height = side;
    plan.wallPlane.assign(size_t{side} * side, 0);
    plan.floorPlane.assign(size_t{side} * side, 0);
    Planes planes{plan};
    for (uint16_t y = 0; y < side; y++) {
        for (uint16_t x = 0; x < side; x++) {
            uint16_t value = x > divider ? zooArea : (y < hallEnd ? hallArea : galleryArea);
            if (x == 0 || y == 0 || x + 1 == side || y + 1 == side || x == divider || (y == hallEnd && x < divider))
                value = plain;
            planes.Wall({x, y}) = value;
        }
    }
    if (codes.westWall != 0) {
        if (codes.westWall >= layout.wallInfos.size() || layout.wallInfos[codes.westWall].wallType != 1)
            throw std::runtime_error(layout.fileName + " has no plain wall " + std::to_string(codes.westWall));
        for (uint16_t y = 0; y < side; y++)
            planes.Wall({0, y}) = codes.westWall;
    }
    for (uint16_t y = 1; y <= corridorEnd; y++) {
        planes.Wall({hallEast, y}) = plain;
        planes.Wall({corridor, y}) = y < corridorEnd ? hallArea : plain;
    }
    // A door that needs no key where the game has one, else an opening.
    plan.sideDoor = sideDoorTile;
    if (door) {
        planes.Wall(sideDoorTile) = *door;
        planes.Floor(sideDoorTile) = openableDoor;
    } else {
        planes.Wall(sideDoorTile) = hallArea;
    }
    planes.Wall(galleryOpening) = galleryArea;
    if (!codes.backdropWalls.empty()) {
        const int32_t ground = level < layout.levelInfos.size() ? layout.levelInfos[level].groundColour : 0;
        const uint16_t labels = BackdropWall(layout, codes, PagePictures::LabelBackdrop(ground));
        const uint16_t values = BackdropWall(layout, codes, PagePictures::ValueBackdrop(ground));
        for (uint16_t y = 0; y < side; y++)
            planes.Wall({0, y}) = y <= lastLabelRow ? labels : values;
        for (uint16_t y = 1; y <= corridorEnd; y++)
            if (y != sideDoorTile.y)
                planes.Wall({hallEast, y}) = values;
    }

    // The hall: the start, the way out straight ahead, a picture in sight and an obstacle to
    // the west; the side corridor's gate at its north end and the ending at its south end.
    const auto firstOf = [&codes](Role role) {
        return std::find_if(codes.codes.begin(), codes.codes.end(),
                            [role](const ActorCodeTable::Code& c) { return c.role == role; });
    };
    const auto gate = firstOf(Role::Gate);
    const auto goal = firstOf(Role::Goal);
    plan.start = startTile;
    plan.startAngle = 0;
    planes.Place(1, startTile);
    plan.exitToNextLevel = !last;
    if (codes.exitIsGate) {
        plan.exit = exitGateTile;
        if (!last && gate != codes.codes.end())
            planes.Place(gate->code, exitGateTile);
        else if (last && goal != codes.codes.end())
            planes.Place(goal->code, exitGateTile);
    } else {
        plan.exit = exitDoorTile;
        if (!last) {
            planes.Wall(exitDoorTile) = *door;
            planes.Floor(exitDoorTile) = exitToNextLevel;
        } else {
            planes.Wall(exitDoorTile) = ending.value_or(plain);
        }
    }
    plan.sprite = spriteTile;
    planes.Place(codes.spriteCode, spriteTile);
    if (codes.obstacleCode != 0) {
        plan.obstacle = obstacleTile;
        planes.Place(codes.obstacleCode, obstacleTile);
    }
    if (!codes.exitIsGate && !last && gate != codes.codes.end()) {
        plan.gate = hallGateTile;
        planes.Place(gate->code, hallGateTile);
        planes.Floor({hallGateTile.x, static_cast<uint16_t>(hallGateTile.y + 1)}) = nextLevel;
    }
    if (ending) {
        plan.endingWall = endingWallTile;
        planes.Wall(endingWallTile) = *ending;
    }

    // The gallery: the keys, one wall of every other type, the zoo's door and a secret closet.
    uint16_t keyY = 10;
    for (const ActorCodeTable::Code& code : codes.codes) {
        if (code.role == Role::Key) {
            planes.Place(code.code, {2, keyY});
            keyY = static_cast<uint16_t>(keyY + 2);
        }
    }
    uint16_t wallY = 10;
    for (const auto& [type, value] : walls) {
        if (type == 0 || type == 2)
            continue;
        planes.Wall({galleryWalls, wallY}) = value;
        if (type >= 3 && type <= 7)
            planes.Floor({galleryWalls, wallY}) = openableDoor;
        wallY = static_cast<uint16_t>(wallY + 2);
    }
    plan.keyDoor = keyDoorTile;
    planes.Floor(keyDoorTile) = openableDoor;
    if (door) {
        planes.Wall(keyDoorTile) = *door;
        planes.Floor({keyDoorTile.x, static_cast<uint16_t>(keyDoorTile.y + 1)}) = keyZeroHint;
    } else {
        planes.Wall(keyDoorTile) = *wallOf(4);
    }
    plan.secretWall = secretWallTile;
    planes.Wall(secretWallTile) = wallOf(9).value_or(plain);
    planes.Floor(secretWallTile) = secretFloor;
    planes.Wall(closetSide) = plain;
    planes.Place(codes.closetCode, closetTile);

    // The zoo: the other start tiles first, then this level's share of the rest.
    std::vector<const ActorCodeTable::Code*> zoo;
    size_t shared = 0;
    for (const ActorCodeTable::Code& code : codes.codes) {
        if (code.role == Role::Start) {
            zoo.push_back(&code);
        } else if (code.role != Role::Key && code.role != Role::Goal) {
            const bool ours = shared++ % spread == level % spread;
            if (ours && !(code.role == Role::Gate && last))
                zoo.push_back(&code);
        }
    }
    const std::vector<Tile> slots = ZooSlots();
    size_t slot = 0;
    const auto nextSlot = [&]() {
        if (slot >= slots.size())
            throw std::runtime_error("the zoo of " + layout.fileName + " has no room for its codes");
        return slots[slot++];
    };
    std::vector<uint16_t> partners;
    for (const ActorCodeTable::Code* code : zoo) {
        const Tile at = nextSlot();
        const Tile east{static_cast<uint16_t>(at.x + 1), at.y};
        const Tile below{at.x, static_cast<uint16_t>(at.y + 1)};
        planes.Place(code->code, at);
        if (code->reads == Reads::East || code->reads == Reads::EastAndBelow || code->reads == Reads::ChangingWall)
            planes.Floor(east) = code->east;
        if (code->reads == Reads::Below || code->reads == Reads::EastAndBelow)
            planes.Floor(below) = code->below;
        switch (code->role) {
        case Role::Gate:
            planes.Wall(at) = hallArea; // a gate reading its own wall goes to the next level from 0
            if (!codes.gateReadsOwnWall)
                planes.Floor(below) = nextLevel;
            break;
        case Role::Teleporter:
            partners.push_back(code->code);
            break;
        default:
            break;
        }
        if (code->reads == Reads::OwnWall)
            planes.Wall(at) = code->wall;
        if (code->reads == Reads::ChangingWall) {
            planes.Wall(east) = code->wall;
            // The next slot's west neighbour is this changing wall: leave it empty, so each
            // changer finds its own wall first.
            slot++;
        }
    }
    // The other teleporter of each pair after everything else, far enough away that the step
    // a teleported player takes never brings him back onto the first.
    for (const uint16_t code : partners)
        planes.Place(code, nextSlot());
    return plan;
}

FittedMapWriter::Result FittedMapWriter::Write(const MapArchiveLayout& layout)
{
    const ActorCodeTable* codes = ActorCodeTable::ForMapFile(layout.fileName);
    if (!codes)
        throw std::runtime_error("no object codes known for " + layout.fileName);
    return Write(layout, *codes);
}

FittedMapWriter::Result FittedMapWriter::Write(const MapArchiveLayout& layout, const ActorCodeTable& codes)
{
    if (layout.levelOffsets.size() < 2)
        throw std::runtime_error("map layout without levels");
    const uint16_t levelCount = static_cast<uint16_t>(layout.levelOffsets.size() - 1);
    // Every code on every level when the file has room, else the zoo spread ever thinner.
    std::string reason;
    for (uint16_t spread = 1; spread <= levelCount; spread++) {
        Result result;
        result.spread = spread;
        std::vector<MapArchiveWriter::Level> levels;
        try {
            for (uint16_t level = 0; level < levelCount; level++) {
                result.levels.push_back(MakeLevel(layout, codes, level, levelCount, spread));
                const Plan& plan = result.levels.back();
                levels.push_back({plan.width, plan.height, plan.wallPlane, plan.floorPlane});
            }
            result.file = MapArchiveWriter::Write(layout, levels);
            return result;
        } catch (const std::runtime_error& e) {
            reason = e.what();
        }
    }
    throw std::runtime_error("the levels do not fit " + layout.fileName + ": " + reason);
}
