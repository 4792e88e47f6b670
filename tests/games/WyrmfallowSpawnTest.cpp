// Wyrmfallow's own actor spawning: every object code on its tile and the start-value rules
// replayed from a seeded random source. What the three games spawn alike (the carried delays
// of rule A and the neighbours of rule D among it) is in ActorSpawnTest.
#include "games/wyrmfallow/GameWyrmfallow.h"
#include "platform/Random.h"
#include "tests/games/GameObjectKit.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Code to kind, written out from the game's description; 0 places nothing.
const std::map<uint16_t, uint16_t> kindOfCode{
    {5, 21},  {6, 22},  {7, 23},  {8, 35},  {9, 36},  {10, 37}, {11, 38}, {12, 0},  {13, 0},  {14, 0},
    {15, 0},  {16, 0},  {17, 0},  {18, 0},  {19, 0},  {20, 56}, {21, 57}, {22, 55}, {23, 64}, {24, 61},
    {25, 58}, {26, 60}, {27, 59}, {28, 62}, {29, 0},  {30, 63}, {31, 6},  {32, 7},  {33, 8},  {34, 9},
    {35, 10}, {36, 50}, {37, 51}, {38, 52}, {39, 26}, {40, 40}, {41, 42}, {42, 43}, {43, 41}, {44, 44},
    {45, 1},  {46, 2},  {47, 3},  {48, 0},  {49, 24}, {50, 53}, {51, 54}, {52, 80}, {53, 5},  {54, 12},
    {55, 13}, {56, 14}, {57, 92}, {58, 15}, {59, 93}, {60, 81}, {61, 82}, {62, 83}, {63, 84}, {64, 85},
    {65, 65}, {66, 91}, {67, 86}, {68, 87}, {69, 88}, {70, 89}, {71, 90},
};

class WyrmfallowSpawn : public ::testing::Test {
protected:
    Listening<GameWyrmfallow> game{Edition(GameId::Wyrmfallow), "/nowhere", nullptr};
};

TEST_F(WyrmfallowSpawn, EveryCodeOnItsTileAtEveryDifficulty)
{
    ASSERT_EQ(kindOfCode.size(), 67u);
    // A changing wall (66) north of each code, so the wall changer finds its wall.
    ExpectEveryCodeOnItsTile(game, kindOfCode, 66);
}

// Rule A takes the tile below; on open floor it draws a carried delay (ActorSpawn's
// CarriedDelaySpawn).
TEST_F(WyrmfallowSpawn, RuleAIsTheTileBelow)
{
    for (const auto& [below, delay] : {std::pair<uint16_t, uint16_t>{0x0400, 120}, {0x0007, 0}}) {
        for (uint16_t code : {21, 36, 50}) {
            auto level = MakeLevel(3, 3, {{1, 1, code}, {1, 2, below}});
            game.SpawnActors(*level, 0);
            EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), delay) << code;
        }
    }
    EXPECT_EQ(game.StartDelayTotal(), 0u);
}

TEST_F(WyrmfallowSpawn, RandomRulesReplayFromTheSeededSource)
{
    struct Case {
        uint16_t code;
        uint16_t below;
        int base;
        int range; // 0: the tile below decides
        uint16_t belowDelay;
    };
    const Case cases[] = {
        {24, 0, 300, 300, 0},     // always random
        {24, 0x0200, 300, 300, 0}, // the tile below is not read
        {51, 0, 0, 600, 0},
        {30, 0, 120, 300, 0},     // rule B
        {30, 0x0300, 0, 0, 90},
        {65, 0, 180, 240, 0},     // rule C
        {65, 0x0100, 0, 0, 30},
    };
    for (const Case& c : cases) {
        Random::Seed(c.code * 7u + c.below);
        auto level = MakeLevel(3, 3, {{1, 1, c.code}, {1, 2, c.below}});
        game.SpawnActors(*level, 0);
        Random::Seed(c.code * 7u + c.below);
        const uint16_t expected = c.range ? static_cast<uint16_t>(Random::Next() % c.range + c.base) : c.belowDelay;
        EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), expected) << c.code << " over " << c.below;
    }
    EXPECT_EQ(game.StartDelayTotal(), 0u); // none of them carries
}

TEST_F(WyrmfallowSpawn, RuleENeedsAChangingWallBesideIt)
{
    // Its only qualifying neighbour is to the west: wall 68, floor 0x0300 there.
    auto level = MakeLevel(3, 3, {{1, 1, 38}, {0, 1, 0x0300}}, {{0, 1, 68}, {1, 0, 21}, {1, 2, 65}});
    game.SpawnActors(*level, 0);
    ASSERT_NE(ActorAt(*level, 1, 1), nullptr);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), 90);

    // Walls 21 and 65 to 70 other than 66 to 69 do not qualify: no actor, the cell stays empty.
    level = MakeLevel(3, 3, {{1, 1, 38}}, {{1, 0, 21}, {1, 2, 65}, {0, 1, 70}, {2, 1, 6}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(CountBlockingActors(*level), 0u);
}

} // namespace
