// Thornreach's own actor placement: the 46 codes to kinds whatever the difficulty, the random
// draws and the values some codes take from their tile and neighbours. What the three games
// spawn alike is in ActorSpawnTest.
#include "games/thornreach/GameThornreach.h"
#include "platform/Random.h"
#include "tests/games/GameObjectKit.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Code to kind, written out from the game's description; 0 places nothing.
const std::map<uint16_t, uint16_t> kindOfCode{
    {5, 21},  {6, 22},  {7, 23},  {8, 35},  {9, 36},  {10, 37}, {11, 38}, {12, 63}, {13, 54}, {14, 60},
    {15, 57}, {16, 68}, {17, 56}, {18, 69}, {19, 67}, {20, 66}, {21, 58}, {22, 64}, {23, 59}, {24, 53},
    {25, 53}, {26, 52}, {27, 61}, {28, 65}, {29, 55}, {30, 62}, {31, 94}, {32, 95}, {33, 0},  {34, 0},
    {35, 0},  {36, 90}, {37, 96}, {38, 5},  {39, 26}, {40, 40}, {41, 42}, {42, 43}, {43, 41}, {44, 44},
    {45, 91}, {46, 92}, {47, 98}, {48, 27}, {49, 24}, {50, 93}, {51, 97}, {52, 1},  {53, 2},
};

class ThornreachSpawn : public ::testing::Test {
protected:
    Listening<GameThornreach> game{Edition(GameId::Thornreach), "/nowhere", nullptr};
};

TEST_F(ThornreachSpawn, TheCodesPlaceTheirKindsTheSameAtEveryDifficulty)
{
    size_t codes = 0;
    for (const auto& [code, kind] : kindOfCode)
        codes += kind != 0;
    ASSERT_EQ(codes, 46u);
    ExpectEveryCodeOnItsTile(game, kindOfCode);
}

TEST_F(ThornreachSpawn, RandomDrawsReplayFromTheSeededSource)
{
    constexpr uint32_t seed = 77;
    // Scan order: 12, 13, 28, 29.
    Random::Seed(seed);
    auto level = MakeLevel(9, 3, {{1, 1, 12}, {3, 1, 13}, {5, 1, 28}, {7, 1, 29}});
    game.SpawnActors(*level, 1);
    Random::Seed(seed);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), Random::Next() % 180 + 240);
    for (uint16_t x : {3, 5, 7}) {
        const int a = Random::Next() % 100; // drawn first
        const int b = Random::Next() % 60;
        EXPECT_EQ(ActorAt(*level, x, 1)->GetScratch2(), a + b) << x;
    }
}

TEST_F(ThornreachSpawn, ValuesTakenFromTheTileAndItsNeighbours)
{
    auto level = MakeLevel(8, 4,
                           {{1, 1, 27}, {1, 2, 0x0301},         // hint from the south: 3
                            {3, 1, 32},                         // door: its own wall value
                            {5, 1, 38}, {6, 1, 0x0500},         // gate: 70 x the east high byte
                            {5, 2, 38},                         // with 0 east of it: at once
                            {1, 3, 24}, {3, 3, 25}},            // bouncers north and west
                           {{3, 1, 17}});
    game.SpawnActors(*level, 2);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), 3);
    const Actor* door = ActorAt(*level, 3, 1);
    EXPECT_EQ(door->GetScratch1(), 17);
    EXPECT_TRUE(door->IsActive());
    EXPECT_FALSE(ActorAt(*level, 1, 1)->IsActive());
    EXPECT_EQ(ActorAt(*level, 5, 1)->GetScratch2(), 350);
    EXPECT_EQ(ActorAt(*level, 5, 2)->GetScratch2(), 0);
    EXPECT_EQ(ActorAt(*level, 1, 3)->GetDirection(), Direction::North);
    EXPECT_EQ(ActorAt(*level, 3, 3)->GetDirection(), Direction::West);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetDirection(), Direction::None);
}

} // namespace
