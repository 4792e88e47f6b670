// Thornreach's actor placement: the 46 codes to kinds whatever the difficulty, the start tile,
// the floor-clearing marker, the random draws and the neighbour parameters some codes read.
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

TEST_F(ThornreachSpawn, StartTilesMarkerAndValuesThatPlaceNothing)
{
    auto level = MakeLevel(6, 6, {{4, 1, 3}, {2, 3, 2}, {1, 1, 0x0101}, {3, 4, 0x0105}, {0, 5, 54}, {5, 5, 0xFA01}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(level->GetPlayer()->GetX(), 2.5f);
    EXPECT_EQ(level->GetPlayer()->GetY(), 3.5f);
    EXPECT_EQ(level->GetPlayer()->GetAngle(), 90.0f);
    EXPECT_EQ(CountBlockingActors(*level), 0u);

    level = MakeLevel(6, 6, {});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(level->GetPlayer()->GetX(), 0.0f);
    EXPECT_EQ(level->GetPlayer()->GetAngle(), 0.0f);

    // The marker clears the tile east of it before the scan reaches it.
    level = MakeLevel(4, 2, {{1, 0, 0xFA00}, {2, 0, 5}, {3, 0, 6}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(level->GetFloorTile(2, 0), 0u);
    EXPECT_EQ(ActorAt(*level, 2, 0), nullptr);
    EXPECT_NE(ActorAt(*level, 3, 0), nullptr);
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

TEST_F(ThornreachSpawn, NeighbourParametersOfTheStrongMonster)
{
    const NeighbourParameters cases[] = {
        {0, 0, 0, 0, 100},
        {0x0200, 0x0700, 0, 21, 70},
        {0x0100, 0, 35, 0, 100},
        {0x0105, 0x0001, 35, 0, 100},
        // 3 x 200 does not fit the damage byte: held at 255.
        {0, 0xC800, 0, 255, 2000},
    };
    for (const NeighbourParameters& c : cases)
        ExpectNeighbourParameters(game, 26, 52, c);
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

TEST_F(ThornreachSpawn, ChestByGroundColour)
{
    EXPECT_EQ(KindPlacedOnGround(game, 49, 1), 25);
    EXPECT_EQ(KindPlacedOnGround(game, 49, 6), 24);
    EXPECT_EQ(KindPlacedOnGround(game, 48, 1), 27);
}

TEST_F(ThornreachSpawn, CodesThatReadANeighbourOutsideTheLevelEndInTheFatalError)
{
    const auto fatal = [&](const std::vector<TileValue>& floor) { return SpawnFatalError(game, floor); };
    EXPECT_EQ(fatal({{2, 1, 26}}).rfind("GetFloorTile(3,1)", 0), 0u);
    EXPECT_EQ(fatal({{2, 1, 38}}).rfind("GetFloorTile(3,1)", 0), 0u);
    EXPECT_EQ(fatal({{2, 1, 0xFA00}}).rfind("SetFloorTile(3,1,0)", 0), 0u);
    EXPECT_EQ(fatal({{1, 2, 26}}).rfind("GetFloorTile(1,3)", 0), 0u);
    EXPECT_EQ(fatal({{1, 2, 27}}).rfind("GetFloorTile(1,3)", 0), 0u);
    EXPECT_EQ(fatal({{2, 2, 32}}), ""); // its own tile only
}

} // namespace
