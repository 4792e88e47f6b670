/*
 * Holds one level's wall and floor planes, its per-tile explored bytes and sight, the player, a
 * grid of blocking actors with at most one per tile, and a fixed array of non-blocking slots. Tile
 * accessors check bounds and report any coordinate outside the level through OutOfBounds; the
 * sight and explored queries instead answer false. Movement helpers turn a Direction into a
 * one-tile step from directionSteps and refuse walls and occupied cells. Area labels are built
 * lazily from wall values above AreaWallValueBase and then kept, which is why SetWallTile builds
 * them before a change that could move them. Saving writes planes, player, grid actors, slot
 * actors and fog; loading reads the actors and the fog through two separate calls, each refusing
 * damaged data with a message.
 */
#include "engine/Level.h"

#include "data/SavedLevelPlanes.h"
#include "engine/ActorKindLookup.h"
#include "platform/ByteReader.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// One tile's offset for a direction; y grows southward, since north is {0, -1}.
struct Step {
    int32_t dx;
    int32_t dy;
};

// Indexed by Direction 0-7.
constexpr std::array<Step, 8> directionSteps = {{
    {0, -1}, // north
    {1, 0},  // east
    {0, 1},  // south
    {-1, 0}, // west
    {1, -1}, // north-east
    {1, 1},  // south-east
    {-1, 1}, // south-west
    {-1, -1}, // north-west
}};

// Only values 0-7 have a step, so callers test this before indexing directionSteps and never read
// past the table.
bool HasStep(Direction direction)
{
    const auto n = static_cast<int32_t>(direction);
    return n >= 0 && n < static_cast<int32_t>(directionSteps.size());
}

// Any value without an opposite, None included, gives None, which the chase code treats as no
// direction to avoid.
Direction Opposite(Direction direction)
{
    switch (direction) {
    case Direction::North: return Direction::South;
    case Direction::South: return Direction::North;
    case Direction::East: return Direction::West;
    case Direction::West: return Direction::East;
    case Direction::NorthEast: return Direction::SouthWest;
    case Direction::SouthWest: return Direction::NorthEast;
    case Direction::SouthEast: return Direction::NorthWest;
    case Direction::NorthWest: return Direction::SouthEast;
    default: return Direction::None;
    }
}

// Truncated toward zero, kept inside the range of the tile arithmetic for any float.
int32_t Truncate(float value)
{
    // The negated test also catches NaN, which fails both comparisons and gives -1000000, and
    // keeps the cast from overflowing: 2e9 gives 1000000, -3.7 gives -3.
    if (!(value > -1e6f && value < 1e6f))
        return value > 0 ? 1000000 : -1000000;
    return static_cast<int32_t>(value);
}

// A shared empty default, built on first call, so levelInfo never holds null and no reader needs a
// null check.
const LevelInfo& NoLevelInfo()
{
    static const LevelInfo info{};
    return info;
}

// The same for wallInfos: an empty list, so every wall tile looks up no WallInfo.
const std::vector<WallInfo>& NoWallInfos()
{
    static const std::vector<WallInfo> infos;
    return infos;
}

}

// Null infos are replaced by the empty defaults before any use.
Level::Level(LevelPlanes planes)
    : width(planes.width), height(planes.height), wallPlane(std::move(planes.wallPlane)),
      floorPlane(std::move(planes.floorPlane)), levelInfo(planes.levelInfo ? planes.levelInfo : &NoLevelInfo()),
      wallInfos(planes.wallInfos ? planes.wallInfos : &NoWallInfos()),
      lightningStartTimestamp(planes.lightningStartTimestamp), levelIndex(planes.levelIndex),
      mapFileName(planes.mapFileName), blockingActors(static_cast<size_t>(width) * height)
{
    const size_t tiles = static_cast<size_t>(width) * height;
    // Both planes are forced to width * height tiles: a short plane is padded with 0 and a long
    // one is cut, so Cell never indexes past the end.
    wallPlane.resize(tiles, 0);
    floorPlane.resize(tiles, 0);
    explored.assign(tiles, 0);
}

Level::~Level() = default;

// Builds, for example, "SetWallTile(70,3,5) is outside of bounds (64,64)" and hands it to the
// log's fatal error; `extra` carries the written value for setters.
void Level::OutOfBounds(const char* operation, uint16_t x, uint16_t y, const std::string& extra) const
{
    Log::Instance().FatalError(std::string(operation) + "(" + std::to_string(x) + "," + std::to_string(y) + extra +
                               ") is outside of bounds (" + std::to_string(width) + "," + std::to_string(height) + ")");
}

uint16_t Level::GetWallTile(uint16_t x, uint16_t y) const
{
    if (!Contains(x, y))
        OutOfBounds("GetWallTile", x, y);
    return wallPlane[Cell(x, y)];
}

uint16_t Level::GetFloorTile(uint16_t x, uint16_t y) const
{
    if (!Contains(x, y))
        OutOfBounds("GetFloorTile", x, y);
    return floorPlane[Cell(x, y)];
}

void Level::SetWallTile(uint16_t x, uint16_t y, uint16_t value)
{
    if (!Contains(x, y))
        OutOfBounds("SetWallTile", x, y, "," + std::to_string(value));
    // A reference, so the old value can be compared with the new before it is overwritten.
    uint16_t& wall = wallPlane[Cell(x, y)];
    // The labels only look at area tiles and the runs of equal area values, so only a change
    // to or from an area value can move them: they are fixed first, from the walls as built.
    if (!areaLabelsBuilt && wall != value && (wall > AreaWallValueBase || value > AreaWallValueBase))
        BuildAreaLabels();
    wall = value;
}

void Level::SetFloorTile(uint16_t x, uint16_t y, uint16_t value)
{
    if (!Contains(x, y))
        OutOfBounds("SetFloorTile", x, y, "," + std::to_string(value));
    floorPlane[Cell(x, y)] = value;
}

// The level keeps ownership; the pointer stays valid until the cell is exchanged or its actor
// taken.
Actor* Level::GetBlockingActor(uint16_t x, uint16_t y) const
{
    if (!Contains(x, y))
        OutOfBounds("GetBlockingActor", x, y);
    return blockingActors[Cell(x, y)].get();
}

// Passing null empties the cell; whatever Exchange returns from the cell comes back to the caller.
std::unique_ptr<Actor> Level::SetBlockingActor(uint16_t x, uint16_t y, std::unique_ptr<Actor> actor)
{
    if (!Contains(x, y))
        OutOfBounds("SetBlockingActor", x, y);
    return blockingActors.Exchange(Cell(x, y), std::move(actor));
}

// An occupied cell is left as it is, so a wall that is already exploding is not exploded twice;
// the new actor sits on the tile's integer coordinates and is active at once.
void Level::ExplodeWall(uint16_t x, uint16_t y, uint32_t time, const ActorDefinition& definition)
{
    if (!Contains(x, y))
        OutOfBounds("ExplodeWall", x, y);
    if (blockingActors[Cell(x, y)])
        return;
    auto actor = std::make_unique<Actor>(static_cast<float>(x), static_cast<float>(y), time, definition);
    actor->SetActive(true);
    blockingActors.Exchange(Cell(x, y), std::move(actor));
}

// A tile value without a WallInfo counts as Open, so it neither blocks nor acts as a door.
int32_t Level::GetWallType(uint16_t x, uint16_t y) const
{
    const WallInfo* info = GetWallInfo(GetWallTile(x, y));
    return info ? info->wallType : WallType::Open;
}

bool Level::IsWallTile(uint16_t x, uint16_t y) const
{
    return GetWallType(x, y) != WallType::Open;
}

// Relies on Door through DoorKey3 forming one contiguous range of wall types.
bool Level::IsDoorTile(uint16_t x, uint16_t y) const
{
    const int32_t type = GetWallType(x, y);
    return type >= WallType::Door && type <= WallType::DoorKey3;
}

bool Level::IsEndingTile(uint16_t x, uint16_t y) const
{
    return GetWallType(x, y) == WallType::Ending;
}

// Whether a tile is secret depends on its wall and floor values together, judged by IsSecretValue.
bool Level::IsSecretTile(uint16_t x, uint16_t y) const
{
    const uint16_t wall = GetWallTile(x, y); // first, so a tile outside the level is reported as before
    return IsSecretValue(*wallInfos, wall, GetFloorTile(x, y));
}

// These three tests read only the floor tile's high byte: a floor value of 0xFE12 has the high
// byte 0xFE and so counts as an openable door.
bool Level::IsDoorBlocked(uint16_t x, uint16_t y) const
{
    return (GetFloorTile(x, y) >> 8) == 0xFD;
}

bool Level::IsOpenableDoor(uint16_t x, uint16_t y) const
{
    return (GetFloorTile(x, y) >> 8) == 0xFE;
}

bool Level::IsExitToNextLevel(uint16_t x, uint16_t y) const
{
    return (GetFloorTile(x, y) >> 8) == 0xFF;
}

// The key comes first from the wall type (DoorKey2 gives 2); failing that, from the high byte 1-4
// of the floor tile one row below (a high byte of 3 gives 2). On the bottom row nothing below is
// read.
uint8_t Level::GetDoorKeyIndex(uint16_t x, uint16_t y) const
{
    const WallInfo* info = GetWallInfo(GetWallTile(x, y));
    if (!info)
        return NoDoorKey;
    if (info->wallType >= WallType::DoorKey0 && info->wallType <= WallType::DoorKey3)
        return static_cast<uint8_t>(info->wallType - WallType::DoorKey0);
    if (y + 1 < height) {
        const int32_t high = GetFloorTile(x, static_cast<uint16_t>(y + 1)) >> 8;
        if (high >= 1 && high <= 4)
            return static_cast<uint8_t>(high - 1);
    }
    return NoDoorKey;
}

// Without sight, visibleFloor is not read at all; outside the level the answer is false, with no
// report.
bool Level::IsTileVisible(uint16_t x, uint16_t y) const
{
    return Contains(x, y) && HasSight() && visibleFloor[Cell(x, y)] != 0;
}

// PrepareSight runs first so that visibleFloor exists before it is written; a tile outside the
// level is ignored.
void Level::MarkTileVisible(uint16_t x, uint16_t y)
{
    if (!Contains(x, y))
        return;
    PrepareSight();
    visibleFloor[Cell(x, y)] = 1;
}

// Tests every tile touched by the actor's square of half-width `size`, clipped to the level. An
// actor at (10.5, 4.2) with size 0.6 covers rows 3-4 and columns 9-11; one wholly off the map
// gives an empty range and false.
bool Level::IsActorInView(const Actor& actor) const
{
    if (!HasSight())
        return false;
    const float size = actor.GetDefinition().size;
    const int32_t top = std::max(Truncate(actor.GetY() - size), 0);
    const int32_t bottom = std::min(Truncate(actor.GetY() + size), static_cast<int32_t>(height) - 1);
    const int32_t left = std::max(Truncate(actor.GetX() - size), 0);
    const int32_t right = std::min(Truncate(actor.GetX() + size), static_cast<int32_t>(width) - 1);
    for (int32_t y = top; y <= bottom; y++)
        for (int32_t x = left; x <= right; x++)
            if (visibleFloor[Cell(static_cast<uint16_t>(x), static_cast<uint16_t>(y))] != 0)
                return true;
    return false;
}

bool Level::IsTileExplored(uint16_t x, uint16_t y) const
{
    return Contains(x, y) && explored[Cell(x, y)] != 0;
}

void Level::SetPlayer(std::unique_ptr<Actor> actor)
{
    player = std::move(actor);
}

// A slot number outside the array gives null rather than a report.
Actor* Level::GetNonBlockingActor(uint16_t slot) const
{
    return slot < MaxNonBlockingActors ? nonBlockingActors[slot].get() : nullptr;
}

// Waiting items may use every slot, flying missiles the slots below MissileSlotLimit, and all
// other kinds those below OtherSlotLimit, so a kind only ever takes slots counted from 0 up to its
// limit.
uint16_t Level::SlotLimit(const ActorDefinition& definition)
{
    const ActorState initial = definition.initialState;
    return initial == ActorState::WaitingItem     ? MaxNonBlockingActors
           : initial == ActorState::FlyingMissile ? MissileSlotLimit
                                                  : OtherSlotLimit;
}

// The same search AddNonBlockingActor makes, without placing anything.
bool Level::HasFreeNonBlockingSlot(const ActorDefinition& definition) const
{
    const uint16_t limit = SlotLimit(definition);
    for (uint16_t slot = 0; slot < limit; slot++)
        if (!nonBlockingActors[slot])
            return true;
    return false;
}

// On success the result is a slot below the kind's limit; a full range returns the limit itself,
// and a null actor returns MaxNonBlockingActors.
uint16_t Level::AddNonBlockingActor(std::unique_ptr<Actor> actor)
{
    if (!actor)
        return MaxNonBlockingActors;
    const uint16_t limit = SlotLimit(actor->GetDefinition());
    for (uint16_t slot = 0; slot < limit; slot++) {
        if (!nonBlockingActors[slot]) {
            nonBlockingActors[slot] = std::move(actor);
            return slot;
        }
    }
    return limit; // the refused actor goes with `actor`
}

// Searches cheapest first: the actor's own cell, then the slots, then every occupied grid cell. An
// actor found nowhere stays where it is, and null comes back.
std::unique_ptr<Actor> Level::TakeActor(const Actor* actor)
{
    if (!actor)
        return nullptr;
    // A grid actor as a rule stands in the cell of its own tile.
    if (Contains(actor->GetTileX(), actor->GetTileY())) {
        const size_t own = Cell(actor->GetTileX(), actor->GetTileY());
        if (blockingActors[own].get() == actor)
            return blockingActors.Take(own);
    }
    for (std::unique_ptr<Actor>& slot : nonBlockingActors)
        if (slot.get() == actor)
            return std::move(slot);
    size_t found = blockingActors.size();
    blockingActors.ForEachOccupied([&](size_t cell) {
        if (blockingActors[cell].get() == actor)
            found = cell;
    });
    return found < blockingActors.size() ? blockingActors.Take(found) : nullptr;
}

// scratch2 is set before the actor is added, so it holds the value from its first frame; the
// result is AddNonBlockingActor's.
uint16_t Level::SpawnNonBlockingActor(float x, float y, uint16_t scratch2, uint32_t time,
                                      const ActorDefinition& definition)
{
    auto actor = std::make_unique<Actor>(x, y, time, definition);
    actor->SetScratch2(scratch2);
    return AddNonBlockingActor(std::move(actor));
}

// Spawns four actors, one towards each diagonal quadrant. The spread is counted in 1/65536 of a
// tile, so a spread of 32768 places each within half a tile on each axis. Each actor draws its own
// delay below delayRange into scratch2.
void Level::SpawnScatteredActors(float x, float y, uint16_t delayRange, uint32_t spread, uint32_t time,
                                 const ActorDefinition& definition)
{
    // A range of 0 would divide by zero: it gives 0.
    const auto draw = [](uint32_t range) { return range == 0 ? 0u : static_cast<uint32_t>(Random::Next()) % range; };
    const float signs[4][2] = {{-1, 1}, {1, -1}, {-1, -1}, {1, 1}};
    for (const auto& sign : signs) {
        const auto delay = static_cast<uint16_t>(draw(delayRange));
        const float offsetY = static_cast<float>(draw(spread)) / 65536.0f;
        const float offsetX = static_cast<float>(draw(spread)) / 65536.0f;
        SpawnNonBlockingActor(x + sign[0] * offsetX, y + sign[1] * offsetY, delay, time, definition);
    }
}

// There is no wall or actor check here. A diagonal moves `distance` on both axes, which is farther
// than a straight step.
void Level::MoveInDirection(Actor& actor, float distance) const
{
    if (!HasStep(actor.GetDirection()))
        return;
    const Step step = directionSteps[static_cast<size_t>(actor.GetDirection())];
    actor.SetX(actor.GetX() + static_cast<float>(step.dx) * distance);
    actor.SetY(actor.GetY() + static_cast<float>(step.dy) * distance);
}

// Only the tile the actor claims changes; its coordinates and the grid cell it is stored in stay
// as they were. A diagonal step looks only at the target tile, not at the two tiles beside it.
bool Level::TryWalk(Actor& actor) const
{
    if (!HasStep(actor.GetDirection()))
        return false;
    const Step step = directionSteps[static_cast<size_t>(actor.GetDirection())];
    // Computed in int32_t, so a step off the top or left edge becomes -1 and fails Contains
    // instead of wrapping.
    const int32_t x = actor.GetTileX() + step.dx;
    const int32_t y = actor.GetTileY() + step.dy;
    // Levels are walled in; a tile beyond the edge is never free.
    if (!Contains(x, y))
        return false;
    const auto tx = static_cast<uint16_t>(x);
    const auto ty = static_cast<uint16_t>(y);
    if (blockingActors[Cell(tx, ty)] || IsWallTile(tx, ty))
        return false;
    actor.SetTile(static_cast<uint8_t>(tx), static_cast<uint8_t>(ty));
    return true;
}

// The direction is set even when the walk fails, so after a run of failures the actor faces the
// last candidate tried.
bool Level::TryDirection(Actor& actor, Direction direction) const
{
    actor.SetDirection(direction);
    return TryWalk(actor);
}

// Tries, in order: the primary and secondary axis towards the target, never straight back; the
// current direction; the four straight directions in random ascending or descending order,
// skipping the reverse; and last the reverse. Actor at (5,5) facing West, player at (9,7): dx 4,
// dy 2, so x is primary, but East is the reverse and is dropped, leaving South as the first try.
void Level::ChooseChaseDirection(Actor& actor, bool primaryFirst, ChaseTarget target) const
{
    const Direction current = actor.GetDirection();
    const Direction turnaround = Opposite(current);

    int32_t tx = 0;
    int32_t ty = 0;
    switch (target) {
    case ChaseTarget::NorthWestCorner: break;
    // The corners use width and height, one past the last tile; only the signs of dx and dy are
    // used, so this is enough.
    case ChaseTarget::SouthWestCorner: ty = height; break;
    case ChaseTarget::NorthEastCorner: tx = width; break;
    case ChaseTarget::SouthEastCorner: tx = width, ty = height; break;
    default:
        // Without a player there is nothing to chase: the actor's own tile.
        tx = player ? Truncate(player->GetX()) : actor.GetTileX();
        ty = player ? Truncate(player->GetY()) : actor.GetTileY();
        break;
    }
    const int32_t dx = tx - actor.GetTileX();
    const int32_t dy = ty - actor.GetTileY();
    const Direction xDir = dx > 0 ? Direction::East : dx < 0 ? Direction::West : Direction::None;
    const Direction yDir = dy > 0 ? Direction::South : dy < 0 ? Direction::North : Direction::None;
    // A tie goes to the x axis: dx 3 and dy -3 make East or West primary.
    const bool xPrimary = std::abs(dx) >= std::abs(dy);
    Direction primary = xPrimary ? xDir : yDir;
    Direction secondary = xPrimary ? yDir : xDir;
    if (primary == turnaround)
        primary = Direction::None;
    if (secondary == turnaround)
        secondary = Direction::None;

    const Direction first = primaryFirst ? primary : secondary;
    const Direction second = primaryFirst ? secondary : primary;
    for (Direction candidate : {first, second})
        if (candidate != Direction::None && TryDirection(actor, candidate))
            return;
    if (TryDirection(actor, current))
        return;
    // One random bit picks order 0-3 or 3-0, so neither side is always favoured when blocked.
    const bool descending = (Random::Next() & 1) != 0;
    for (int32_t i = 0; i < 4; i++) {
        const auto candidate = static_cast<Direction>(descending ? 3 - i : i);
        if (candidate != turnaround && TryDirection(actor, candidate))
            return;
    }
    // If even the reverse fails, the actor is left facing the reverse.
    TryDirection(actor, turnaround);
}

// Unlike chasing, fleeing may turn straight back and has no final reverse step; if every try
// fails, the actor faces the last direction tried: 3 in ascending order, 0 in descending.
void Level::ChooseFleeDirection(Actor& actor) const
{
    const Direction current = actor.GetDirection();
    const int32_t tx = player ? Truncate(player->GetX()) : actor.GetTileX();
    const int32_t ty = player ? Truncate(player->GetY()) : actor.GetTileY();
    const int32_t dx = tx - actor.GetTileX();
    const int32_t dy = ty - actor.GetTileY();
    // Away from the player on both axes.
    const Direction xDir = dx > 0 ? Direction::West : dx < 0 ? Direction::East : Direction::None;
    const Direction yDir = dy > 0 ? Direction::North : dy < 0 ? Direction::South : Direction::None;
    const bool xPrimary = std::abs(dx) >= std::abs(dy);
    for (Direction candidate : {xPrimary ? xDir : yDir, xPrimary ? yDir : xDir})
        if (candidate != Direction::None && TryDirection(actor, candidate))
            return;
    if (TryDirection(actor, current))
        return;
    const bool descending = (Random::Next() & 1) != 0;
    for (int32_t i = 0; i < 4; i++)
        if (TryDirection(actor, static_cast<Direction>(descending ? 3 - i : i)))
            return;
}

// Degrees clockwise from north, for a player along an axis within half a tile or along a diagonal
// within one tile. dx 3.2 and dy -3.0 give |3.2 - 3.0| = 0.2 < 1 with dx > 0 and dy < 0, so 45; a
// player nearly on the actor's tile with dy = 0 gives 180.
uint16_t Level::GetLineOfFireAngle(const Actor& actor) const
{
    if (!player)
        return NoLineOfFire;
    const float dx = player->GetX() - actor.GetX();
    const float dy = player->GetY() - actor.GetY();
    if (std::fabs(dx) < 0.5f)
        return dy < 0 ? 0 : 180;
    if (std::fabs(dy) < 0.5f)
        return dx < 0 ? 270 : 90;
    if (std::fabs(std::fabs(dx) - std::fabs(dy)) < 1.0f) {
        if (dx > 0)
            return dy > 0 ? 135 : 45;
        return dy > 0 ? 225 : 315;
    }
    return NoLineOfFire;
}

// Twice the shorter side plus one, so the run is symmetric about x. In a stretch over x = 2-8, x =
// 4 has 2 to the left and 4 to the right, giving 5; the centre x = 5 gives 7.
uint16_t Level::GetHorizontalRun(uint16_t x, uint16_t y) const
{
    const uint16_t value = GetWallTile(x, y);
    uint16_t left = 0;
    while (left < x && wallPlane[Cell(static_cast<uint16_t>(x - left - 1), y)] == value)
        left++;
    uint16_t right = 0;
    while (x + right + 1 < width && wallPlane[Cell(static_cast<uint16_t>(x + right + 1), y)] == value)
        right++;
    return static_cast<uint16_t>(2 * std::min(left, right) + 1);
}

const std::map<uint8_t, AreaLabel>& Level::GetAreaLabels() const
{
    // Built on the first call, even through a const Level; later calls return the kept map.
    if (!areaLabelsBuilt)
        BuildAreaLabels();
    return areaLabels;
}

void Level::BuildAreaLabels() const
{
    areaLabelsBuilt = true;
    areaLabels.clear();
    // An area's label goes to its tile with the longest horizontal run, of those the one with
    // the longest vertical run, and of those the first in reading order. Along a horizontal
    // stretch of equal values the run is longest at the stretch's centre (both centre tiles
    // of an even stretch) and shorter everywhere else, so only centre tiles can hold a label
    // and only they are measured.
    const auto isArea = [](uint16_t value) { return value > AreaWallValueBase; };
    // Indexed by the area key, value - AreaWallValueBase; `found` tells a real entry from the
    // zeroed default.
    std::array<AreaLabel, 256> best{};
    std::array<bool, 256> found{};
    // The vertical stretch of equal values last measured in each column, rows [start, end).
    // Rows are visited from the top down, so each stretch is walked at most once.
    std::vector<uint32_t> columnStretches;
    const uint32_t w = width;
    const uint16_t* walls = wallPlane.data();
    // Reuses the column's last stretch when y falls inside it. Rows 3-9 give start 3 and end 10,
    // and y = 5 gives min(2, 4) = 2, so 5.
    const auto verticalRun = [&](uint32_t x, uint32_t y, uint16_t value) {
        uint32_t& start = columnStretches[2 * x];
        uint32_t& end = columnStretches[2 * x + 1];
        if (y < start || y >= end) {
            start = y;
            while (start > 0 && walls[(start - 1) * w + x] == value)
                start--;
            end = y + 1;
            while (end < height && walls[end * w + x] == value)
                end++;
        }
        return static_cast<uint16_t>(2 * std::min(y - start, end - 1 - y) + 1);
    };
    // Each row's area tiles as bits, 64 tiles to a word, built without a branch per tile
    // (where walls and areas alternate, a branch per tile is mostly mispredicted): a byte
    // per tile first, then eight bytes of 0 or 1 at a time gathered into eight bits by one
    // multiplication (byte i lands on bit 56 + i; no two products meet, so nothing carries).
    // The stretches are then found from bit to bit.
    const size_t words = (w + 63) / 64;
    std::vector<uint64_t> areaBits(words);
    // Rounded up to whole words and zeroed once; each row writes only its first w bytes, so the
    // padding stays 0 and sets no bits past the row.
    std::vector<uint8_t> areaBytes(words * 64, 0);
    for (uint32_t y = 0; y < height; y++) {
        const uint16_t* row = walls + y * w;
        uint8_t anyArea = 0;
        for (size_t x = 0; x < w; x++) {
            areaBytes[x] = static_cast<uint8_t>(isArea(row[x]));
            anyArea |= areaBytes[x];
        }
        // A row without area tiles skips the packing and the search.
        if (anyArea == 0)
            continue;
        for (size_t word = 0; word < words; word++) {
            uint64_t bits = 0;
            for (size_t part = 0; part < 8; part++) {
                const uint8_t* bytes = &areaBytes[word * 64 + part * 8];
                uint64_t eight = 0;
                for (size_t b = 0; b < 8; b++)
                    eight |= static_cast<uint64_t>(bytes[b]) << (8 * b);
                bits |= ((eight * 0x0102040810204080ull) >> 56) << (part * 8);
            }
            areaBits[word] = bits;
        }
        // Allocated at the first row holding an area; the zeroed pairs are empty stretches [0, 0),
        // so the first query in each column measures.
        if (columnStretches.empty())
            columnStretches.assign(2 * static_cast<size_t>(w), 0);
        // The next area tile at or after x, or w.
        const auto nextArea = [&](uint32_t x) -> uint32_t {
            for (size_t word = x / 64; word < areaBits.size(); word++) {
                // In the first word, the bits below x are masked off, so the search starts at x
                // itself.
                const uint64_t bits = word == x / 64 ? areaBits[word] & (~uint64_t{0} << (x % 64)) : areaBits[word];
                if (bits != 0)
                    return static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
            }
            return w;
        };
        for (uint32_t x = nextArea(0); x < w; x = nextArea(x)) {
            const uint16_t value = row[x];
            uint32_t end = x + 1;
            while (end < w && row[end] == value)
                end++;
            const uint32_t length = end - x;
            const auto key = static_cast<uint8_t>(value - AreaWallValueBase);
            // Odd-rounded, as GetHorizontalRun measures at a centre: a length of 7 gives 7 and 6
            // gives 5. A stretch of 6 from x has its centres at x + 2 and x + 3.
            const auto horizontalRun = static_cast<uint16_t>(2 * ((length - 1) / 2) + 1);
            const uint32_t firstCentre = x + (length - 1) / 2;
            const uint32_t lastCentre = x + length / 2;
            for (uint32_t centre = firstCentre; centre <= lastCentre; centre++) {
                const AreaLabel candidate{horizontalRun, verticalRun(centre, y, value), static_cast<uint16_t>(centre),
                                          static_cast<uint16_t>(y)};
                AreaLabel& held = best[key];
                // Strict comparisons keep the held label on a tie; rows run top down and stretches
                // left to right, so the earlier tile in reading order wins.
                if (!found[key] || held.horizontalRun < candidate.horizontalRun ||
                    (held.horizontalRun == candidate.horizontalRun && held.verticalRun < candidate.verticalRun))
                    held = candidate;
                found[key] = true;
            }
            // The search resumes at the stretch's end, so a stretch with another area value that
            // follows at once is found next.
            x = end;
            if (x >= w)
                break;
        }
    }
    // Keys ascend, so each label is placed at the map's end.
    for (size_t key = 0; key < best.size(); key++)
        if (found[key])
            areaLabels.emplace_hint(areaLabels.end(), static_cast<uint8_t>(key), best[key]);
}

// The level's part of a saved game: its planes (described with the map archive, which reads
// them back), the player, the grid's actors in reading order and the slots' actors in slot
// order, each group after its count; then, from version 0.5 on, the fog of war. The actors
// are written here and read by LoadActorsFromSavedGame below, which checks what it reads.
bool Level::StoreToFile(std::vector<uint8_t>& out) const
{
    // With no player it returns false before writing anything.
    SavedGameWriter writer(out);
    if (!SavePlanesAndActors(writer))
        return false;
    SyncFogOfWar(writer);
    return true;
}

bool Level::SavePlanesAndActors(SavedGameWriter& out) const
{
    if (!player)
        return false;
    const SavedLevelPlanesSource planes{levelIndex, width, height, wallPlane, floorPlane, lightningStartTimestamp};
    // The limits and the file name are the reading side's; writing never fails.
    std::string unused;
    // The zeros, the empty argument and `unused` serve only the reading side.
    SyncSavedLevelPlanes(out, planes, 0, 0, {}, unused);
    player->Store(out);
    out.U16(static_cast<uint16_t>(blockingActors.CountOccupied()));
    // In reading order, which LoadActorsFromSavedGame reads back in the same order.
    ForEachBlockingActor([&out](uint16_t, uint16_t, const Actor& actor) { actor.Store(out); });
    out.U16(static_cast<uint16_t>(std::count_if(nonBlockingActors.begin(), nonBlockingActors.end(),
                                                [](const auto& actor) { return actor != nullptr; })));
    for (const std::unique_ptr<Actor>& actor : nonBlockingActors)
        if (actor)
            actor->Store(out);
    return true;
}

// An index of -1 names the record without a number; otherwise the name is, for example, "blocking
// actor 3".
std::unique_ptr<Actor> Level::LoadActor(ByteReader& stream, ActorKindLookup& kinds, const char* what, int32_t index,
                                        std::string& refusal) const
{
    std::unique_ptr<Actor> actor = Actor::LoadFromStream(stream, kinds);
    if (actor)
        return actor;
    // Named only on failure, so that a load builds no text per actor.
    const std::string named = index < 0 ? std::string(what) : what + std::string(" ") + std::to_string(index);
    // Only two causes are told apart: no kinds to load with, or a record cut short.
    if (kinds.IsEmpty())
        refusal = "No actor kinds to load " + named + " of the saved game with";
    else
        refusal = "Damaged saved game: " + named + " is cut short";
    return nullptr;
}

// The reading order must match SavePlanesAndActors: player, count, grid actors, count, slot
// actors. On a refusal, whatever was already read stays in the level, the player included.
bool Level::LoadActorsFromSavedGame(ByteReader& stream, const ActorDefinitionMap& definitions, std::string& refusal,
                                    const PlacingGridActor& placing)
{
    const auto refuse = [&refusal](std::string message) {
        refusal = std::move(message);
        return false;
    };
    ActorKindLookup kinds(definitions);
    std::unique_ptr<Actor> loadedPlayer = LoadActor(stream, kinds, "the player's record", -1, refusal);
    if (!loadedPlayer)
        return false;
    SetPlayer(std::move(loadedPlayer));

    uint16_t blockingCount = 0;
    if (!stream.U16LE(blockingCount))
        return refuse("Failed to read number of blocking actors from saved game");
    for (uint16_t i = 0; i < blockingCount; i++) {
        std::unique_ptr<Actor> actor = LoadActor(stream, kinds, "blocking actor", i, refusal);
        if (!actor)
            return false;
        const uint16_t x = actor->GetTileX();
        const uint16_t y = actor->GetTileY();
        // The cell comes from the actor's own stored tile, so a stored tile outside the level or a
        // tile held twice refuses the load.
        if (!Contains(x, y))
            return refuse("Damaged saved game: blocking actor " + std::to_string(i) + " stands on tile (" +
                          std::to_string(x) + "," + std::to_string(y) + "), outside the level");
        if (blockingActors[Cell(x, y)])
            return refuse("Damaged saved game: two blocking actors on tile (" + std::to_string(x) + "," +
                          std::to_string(y) + ")");
        // The optional callback may refuse a placement, filling in `refusal` itself.
        if (placing && !placing(x, y, *actor, refusal))
            return false;
        SetBlockingActor(x, y, std::move(actor));
    }

    uint16_t nonBlockingCount = 0;
    if (!stream.U16LE(nonBlockingCount))
        return refuse("Failed to read number of non-blocking actors from saved game");
    // The count is checked before any record is read, so at most MaxNonBlockingActors actors are
    // loaded.
    if (nonBlockingCount > MaxNonBlockingActors)
        return refuse("Saved game contains " + std::to_string(nonBlockingCount) + " non-blocking actors, while " +
                      std::to_string(MaxNonBlockingActors) + " is the maximum");
    for (uint16_t i = 0; i < nonBlockingCount; i++) {
        std::unique_ptr<Actor> actor = LoadActor(stream, kinds, "non-blocking actor", i, refusal);
        if (!actor)
            return false;
        // Slots are handed out again from slot 0 up within each kind's limit; since empty slots
        // were not stored, the actors end up packed together.
        AddNonBlockingActor(std::move(actor));
    }
    return true;
}

// One body serves both directions: with a writer it stores `explored` and with a reader it fills
// it, which keeps the two layouts alike.
template <typename Self, typename Archive> bool Level::SyncFogOfWar(Self& level, Archive& archive)
{
    // A byte per tile, all or nothing.
    return archive.Bytes(level.explored);
}

bool Level::SyncFogOfWar(SavedGameWriter& out) const { return SyncFogOfWar(*this, out); }

bool Level::SyncFogOfWar(SavedGameReader& in) { return SyncFogOfWar(*this, in); }

// Wraps the stream in a SavedGameReader and turns a failed read into the refusal text.
bool Level::LoadFogOfWar(ByteReader& stream, std::string& refusal)
{
    SavedGameReader in(stream);
    if (SyncFogOfWar(in))
        return true;
    refusal = "Failed to read fog of war map from saved game";
    return false;
}
