#include "engine/LevelStatistics.h"

#include "engine/Level.h"

#include <vector>

void LevelStatistics::Init(const Level& level)
{
    monstersTotal = monstersLeft = CountMonsters(level);
    secretsTotal = secretsLeft = CountSecretAreas(level);
    itemsTotal = itemsLeft = CountItems(level);
}

namespace {

template <typename Test> int32_t CountInnerBlockingActors(const Level& level, Test test)
{
    int32_t count = 0;
    for (uint16_t y = 1; y + 1 < level.GetHeight(); y++)
        for (uint16_t x = 1; x + 1 < level.GetWidth(); x++)
            if (const Actor* actor = level.GetBlockingActor(x, y); actor && test(*actor))
                count++;
    return count;
}

}

int32_t LevelStatistics::CountMonsters(const Level& level)
{
    return CountInnerBlockingActors(level, [](const Actor& actor) { return actor.IsCountedAsMonster(); });
}

int32_t LevelStatistics::CountItems(const Level& level)
{
    int32_t count = CountInnerBlockingActors(level, [](const Actor& actor) { return actor.IsCountedAsItem(); });
    for (const std::unique_ptr<Actor>& actor : level.GetNonBlockingActors())
        if (actor && actor->IsCountedAsItem())
            count++;
    return count;
}

int32_t LevelStatistics::CountSecretAreas(const Level& level)
{
    const int32_t width = level.GetWidth();
    const int32_t height = level.GetHeight();
    if (width < 3 || height < 3)
        return 0;
    // 0 not secret, 1 secret and not yet reached, 2 reached.
    std::vector<uint8_t> marks(static_cast<size_t>(width) * height, 0);
    const auto at = [width](int32_t x, int32_t y) { return static_cast<size_t>(y) * width + x; };
    for (int32_t y = 1; y < height - 1; y++)
        for (int32_t x = 1; x < width - 1; x++)
            marks[at(x, y)] = level.IsSecretTile(static_cast<uint16_t>(x), static_cast<uint16_t>(y)) ? 1 : 0;

    // An explicit stack: an all-secret 128 x 128 level would recurse 16384 deep.
    int32_t regions = 0;
    std::vector<size_t> pending;
    for (int32_t y = 1; y < height - 1; y++) {
        for (int32_t x = 1; x < width - 1; x++) {
            if (marks[at(x, y)] != 1)
                continue;
            regions++;
            marks[at(x, y)] = 2;
            pending.push_back(at(x, y));
            while (!pending.empty()) {
                const size_t cell = pending.back();
                pending.pop_back();
                const int32_t cx = static_cast<int32_t>(cell % width);
                const int32_t cy = static_cast<int32_t>(cell / width);
                const bool inner[4] = {cx > 1, cx < width - 2, cy > 1, cy < height - 2};
                const size_t neighbours[4] = {cell - 1, cell + 1, cell - width, cell + width};
                for (int i = 0; i < 4; i++) {
                    if (inner[i] && marks[neighbours[i]] == 1) {
                        marks[neighbours[i]] = 2;
                        pending.push_back(neighbours[i]);
                    }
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
