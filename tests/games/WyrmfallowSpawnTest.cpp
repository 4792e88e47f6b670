// Wyrmfallow's actor spawning: every object code on its tile, the start tile, the start-value
// rules A to E replayed from a seeded random source, the floor-clearing marker and the
// neighbours some codes read.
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

TEST_F(WyrmfallowSpawn, StartTilesAndValuesThatPlaceNothing)
{
    auto empty = MakeLevel(4, 4, {});
    game.SpawnActors(*empty, 0);
    EXPECT_EQ(empty->GetPlayer()->GetX(), 0.0f);
    EXPECT_EQ(empty->GetPlayer()->GetY(), 0.0f);
    EXPECT_EQ(empty->GetPlayer()->GetAngle(), 0.0f);

    auto level = MakeLevel(6, 12, {{3, 4, 2}, {1, 9, 4}, {2, 2, 0x0105}, {4, 2, 0x0101}, {0, 0, 72}, {1, 0, 64001}});
    game.SpawnActors(*level, 1);
    EXPECT_EQ(level->GetPlayer()->GetX(), 1.5f);
    EXPECT_EQ(level->GetPlayer()->GetY(), 9.5f);
    EXPECT_EQ(level->GetPlayer()->GetAngle(), 270.0f);
    EXPECT_EQ(CountBlockingActors(*level), 0u);
}

TEST_F(WyrmfallowSpawn, MarkerClearsTheFloorEastOfItBeforeTheScanGetsThere)
{
    auto level = MakeLevel(4, 3, {{1, 1, 64000}, {2, 1, 5}, {2, 2, 6}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(level->GetFloorTile(2, 1), 0u);
    EXPECT_EQ(ActorAt(*level, 2, 1), nullptr);
    EXPECT_EQ(level->GetFloorTile(1, 1), 64000u); // the marker itself stays
    EXPECT_NE(ActorAt(*level, 2, 2), nullptr);
    EXPECT_EQ(CountBlockingActors(*level), 1u);
}

TEST_F(WyrmfallowSpawn, RuleAIsTheTileBelowOrTheCarriedDelay)
{
    for (const auto& [below, delay] : {std::pair<uint16_t, uint16_t>{0x0400, 120}, {0x0007, 0}}) {
        for (uint16_t code : {21, 36, 50}) {
            auto level = MakeLevel(3, 3, {{1, 1, code}, {1, 2, below}});
            game.SpawnActors(*level, 0);
            EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), delay) << code;
        }
    }
    EXPECT_EQ(game.StartDelayTotal(), 0u);

    // Codes 21, 36, 50 and the wall changer 38 on open floor draw carried delays, in scan
    // order, on through a second level.
    constexpr uint32_t seed = 2024;
    const std::vector<TileValue> codes{{1, 1, 36}, {3, 1, 21}, {5, 1, 38}, {7, 1, 50}, {9, 1, 36}, {11, 1, 36}};
    const std::vector<TileValue> walls{{5, 0, 67}};
    Random::Seed(seed);
    auto first = MakeLevel(13, 3, codes, walls);
    auto second = MakeLevel(13, 3, codes, walls);
    game.SpawnActors(*first, 0);
    game.SpawnActors(*second, 0);
    const CarriedDelays expected = DrawCarriedDelays(seed, 2 * codes.size());
    size_t drawn = 0;
    for (Level* level : {first.get(), second.get()})
        for (const TileValue& tile : codes)
            EXPECT_EQ(ActorAt(*level, tile.x, tile.y)->GetScratch2(), expected.delays[drawn++]) << tile.x;
    EXPECT_TRUE(expected.restarted);
    EXPECT_EQ(game.StartDelayTotal(), expected.total);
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

TEST_F(WyrmfallowSpawn, RuleDTakesTheNeighboursEastAndSouth)
{
    const int16_t initialHealth = static_cast<int16_t>(game.GetActorDefinitions().at(62).initialHealth);
    const NeighbourParameters cases[] = {
        {0x0100, 0x0200, 35, 6, 20},
        {0, 0, 0, 0, initialHealth},
        {0x0200, 0x0007, 0, 0, initialHealth}, // low bytes are no parameters
        // 3 x 255 does not fit the damage byte a missile takes it into: held at 255.
        {0x0100, 0xFF00, 35, 255, 2550},
        {0, 0x5500, 0, 255, 850},
        {0, 0x5400, 0, 252, 840},
    };
    for (const NeighbourParameters& c : cases)
        ExpectNeighbourParameters(game, 28, 62, c);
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

TEST_F(WyrmfallowSpawn, ChestByGroundColour)
{
    EXPECT_EQ(KindPlacedOnGround(game, 49, 1), 25);
    EXPECT_EQ(KindPlacedOnGround(game, 49, 7), 24);
}

TEST_F(WyrmfallowSpawn, CodesThatReadANeighbourOutsideTheLevelEndInTheFatalError)
{
    const auto fatal = [&](const std::vector<TileValue>& floor) { return SpawnFatalError(game, floor); };
    for (uint16_t code : {21, 28, 30, 36, 50, 65})
        EXPECT_EQ(fatal({{1, 2, code}}).rfind("GetFloorTile(", 0), 0u) << code;
    EXPECT_EQ(fatal({{2, 1, 28}}).rfind("GetFloorTile(3,1)", 0), 0u);
    EXPECT_EQ(fatal({{2, 1, 64000}}).rfind("SetFloorTile(3,1,0)", 0), 0u);
    EXPECT_EQ(fatal({{1, 0, 38}}).rfind("GetWallTile(1,65535)", 0), 0u);
    EXPECT_EQ(fatal({{1, 2, 24}}), ""); // reads nothing
}

} // namespace
