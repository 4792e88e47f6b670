#include "engine/LevelStatistics.h"

#include "engine/Level.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

// Marks the inner tiles whose wall is one of `walls` or whose floor holds the secret mark
// with 1, and returns whether it marked any. A fixed number of comparisons lets the pass test
// many tiles at once.
template <size_t Compared>
uint8_t MarkSecretTilesComparing(const Level& level, const std::array<uint16_t, Compared>& walls,
                                 std::vector<uint8_t>& marks)
{
    const size_t width = level.GetWidth();
    const size_t height = level.GetHeight();
    const uint16_t* wallPlane = level.GetWallPlane().data();
    const uint16_t* floorPlane = level.GetFloorPlane().data();
    uint8_t any = 0;
    for (size_t y = 1; y + 1 < height; y++) {
        for (size_t cell = y * width + 1, end = (y + 1) * width - 1; cell < end; cell++) {
            uint8_t mark = static_cast<uint8_t>((floorPlane[cell] >> 8) == Level::SecretFloorMark);
            for (size_t i = 0; i < Compared; i++)
                mark |= static_cast<uint8_t>(wallPlane[cell] == walls[i]);
            marks[cell] = mark;
            any |= mark;
        }
    }
    return any;
}

// The secret wall values, the last repeated up to the number the pass above compares.
template <size_t Compared> std::array<uint16_t, Compared> PaddedWalls(const std::vector<uint16_t>& secretWalls)
{
    std::array<uint16_t, Compared> walls{};
    for (size_t i = 0; i < Compared; i++)
        walls[i] = secretWalls[std::min(i, secretWalls.size() - 1)];
    return walls;
}

// Marks the level's secret inner tiles with 1 and returns whether it marked any. A game's
// wall table names a handful of secret walls: up to eight are compared directly; a longer
// list is looked up tile by tile.
uint8_t MarkSecretTiles(const Level& level, std::vector<uint8_t>& marks)
{
    const std::span<const WallInfo> wallInfos = level.GetWallInfos();
    std::vector<uint16_t> secretWalls;
    for (size_t value = 0; value < wallInfos.size(); value++)
        if (Level::IsSecretValue(wallInfos, static_cast<uint16_t>(value), 0))
            secretWalls.push_back(static_cast<uint16_t>(value));
    switch (secretWalls.size()) {
    case 0: return MarkSecretTilesComparing<0>(level, {}, marks);
    case 1: return MarkSecretTilesComparing<1>(level, PaddedWalls<1>(secretWalls), marks);
    case 2: return MarkSecretTilesComparing<2>(level, PaddedWalls<2>(secretWalls), marks);
    case 3:
    case 4: return MarkSecretTilesComparing<4>(level, PaddedWalls<4>(secretWalls), marks);
    case 5:
    case 6:
    case 7:
    case 8: return MarkSecretTilesComparing<8>(level, PaddedWalls<8>(secretWalls), marks);
    default: break;
    }
    // Every value past the wall table's end shares its last entry, which is never secret.
    const size_t width = level.GetWidth();
    const size_t height = level.GetHeight();
    const uint16_t* walls = level.GetWallPlane().data();
    const uint16_t* floors = level.GetFloorPlane().data();
    std::vector<uint8_t> secretWall(wallInfos.size() + 1, 0);
    for (const uint16_t value : secretWalls)
        secretWall[value] = 1;
    const size_t pastTable = wallInfos.size();
    uint8_t any = 0;
    for (size_t y = 1; y + 1 < height; y++) {
        for (size_t cell = y * width + 1, end = (y + 1) * width - 1; cell < end; cell++) {
            const uint8_t mark = static_cast<uint8_t>(secretWall[std::min<size_t>(walls[cell], pastTable)] |
                                                      ((floors[cell] >> 8) == Level::SecretFloorMark));
            marks[cell] = mark;
            any |= mark;
        }
    }
    return any;
}

int32_t CountSlotItems(const Level& level, LevelStatistics::KindTraits& traits)
{
    int32_t count = 0;
    for (const std::unique_ptr<Actor>& actor : level.GetNonBlockingActors())
        if (actor && actor->IsCountedAsItem(traits.Of(*actor)))
            count++;
    return count;
}

}

const Actor::CountingTraits& LevelStatistics::KindTraits::Of(const Actor& actor)
{
    const ActorDefinition* kind = &actor.GetDefinition();
    const auto address = reinterpret_cast<uintptr_t>(kind);
    Entry& entry = entries[((address >> 4) * 0x9E3779B97F4A7C15ull >> 32) % entries.size()];
    if (entry.kind != kind) {
        entry.kind = kind;
        entry.traits = Actor::GetCountingTraits(*kind);
    }
    return entry.traits;
}

void LevelStatistics::GridCount::Add(const Level& level, uint16_t x, uint16_t y, const Actor& actor)
{
    if (x == 0 || y == 0 || x + 1 >= level.GetWidth() || y + 1 >= level.GetHeight())
        return;
    const Actor::CountingTraits& kind = traits.Of(actor);
    monsters += actor.IsCountedAsMonster(kind) ? 1 : 0;
    items += actor.IsCountedAsItem(kind) ? 1 : 0;
}

LevelStatistics::GridCount LevelStatistics::GridCount::Of(const Level& level)
{
    GridCount count;
    level.ForEachBlockingActor([&](uint16_t x, uint16_t y, const Actor& actor) { count.Add(level, x, y, actor); });
    return count;
}

void LevelStatistics::Init(const Level& level)
{
    Recount(level);
    monstersTotal = monstersLeft;
    secretsTotal = secretsLeft;
    itemsTotal = itemsLeft;
}

void LevelStatistics::SetTotals(int32_t monsters, int32_t secrets, int32_t items)
{
    monstersTotal = monsters;
    secretsTotal = secrets;
    itemsTotal = items;
}

void LevelStatistics::Recount(const Level& level) { Recount(level, GridCount::Of(level)); }

void LevelStatistics::Recount(const Level& level, const GridCount& grid)
{
    monstersLeft = grid.GetMonsters();
    secretsLeft = CountSecretAreas(level);
    KindTraits traits;
    itemsLeft = grid.GetItems() + CountSlotItems(level, traits);
}

int32_t LevelStatistics::CountMonsters(const Level& level) { return GridCount::Of(level).GetMonsters(); }

int32_t LevelStatistics::CountItems(const Level& level)
{
    KindTraits traits;
    return GridCount::Of(level).GetItems() + CountSlotItems(level, traits);
}

int32_t LevelStatistics::CountSecretAreas(const Level& level)
{
    const size_t width = level.GetWidth();
    const size_t height = level.GetHeight();
    if (width < 3 || height < 3)
        return 0;
    // 1 for a secret inner tile, 2 once a region reached it; the outer ring stays 0, so a
    // region never spreads into it.
    std::vector<uint8_t> marks(width * height, 0);
    const uint8_t any = MarkSecretTiles(level, marks);
    if (!any)
        return 0;

    // Each secret tile not yet reached, in reading order, starts a region, filled with an
    // explicit stack (an all-secret 128 x 128 level would recurse 16384 deep).
    int32_t regions = 0;
    std::vector<size_t> pending;
    uint8_t* const first = marks.data();
    const size_t size = marks.size();
    // The library's search for a byte looks at many marks at a time.
    const auto find = [first, size](size_t from) {
        const void* found = std::memchr(first + from, 1, size - from);
        return found ? static_cast<size_t>(static_cast<const uint8_t*>(found) - first) : size;
    };
    for (size_t start = find(0); start < size; start = find(start + 1)) {
        regions++;
        first[start] = 2;
        pending.push_back(start);
        while (!pending.empty()) {
            const size_t cell = pending.back();
            pending.pop_back();
            for (const size_t neighbour : {cell - 1, cell + 1, cell - width, cell + width}) {
                if (marks[neighbour] == 1) {
                    marks[neighbour] = 2;
                    pending.push_back(neighbour);
                }
            }
        }
    }
    return regions;
}

std::string TwoDigits(uint32_t n)
{
    const uint32_t value = n % 100;
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string FormatPlayTime(uint32_t ms)
{
    return TwoDigits(ms / 3600000) + ":" + TwoDigits(ms % 3600000 / 60000) + ":" + TwoDigits(ms % 60000 / 1000);
}
