// Ossel's own actor spawning: its code table by difficulty, the start delays A to C replayed
// from a seeded random source, the wall changer's neighbours and the key-leaving monster.
// What the three games spawn alike is in ActorSpawnTest.
#include "games/ossel/GameOssel.h"
#include "platform/Random.h"
#include "tests/games/GameObjectKit.h"

#include <gtest/gtest.h>

namespace {

struct Placed {
    uint16_t code;
    uint16_t kind;
    int32_t fromDifficulty;
};

// The game's code table, written out from its description.
const Placed codeTable[] = {
    {5, 21, 0},  {6, 22, 0},  {7, 23, 0},  {8, 35, 0},  {9, 36, 0},  {10, 37, 0}, {11, 38, 0}, {12, 27, 0},
    {13, 28, 0}, {14, 29, 0}, {15, 30, 0}, {16, 31, 0}, {17, 32, 0}, {18, 33, 0}, {19, 34, 0}, {20, 56, 0},
    {21, 24, 0}, {22, 54, 0}, {23, 53, 0}, {24, 56, 1}, {25, 58, 0}, {26, 55, 0}, {27, 59, 0}, {28, 62, 0},
    {29, 39, 0}, {30, 56, 2}, {31, 6, 0},  {32, 7, 0},  {33, 8, 0},  {34, 9, 0},  {35, 10, 0}, {36, 54, 1},
    {37, 53, 1}, {38, 58, 1}, {39, 55, 1}, {40, 59, 1}, {41, 54, 2}, {42, 53, 2}, {43, 58, 2}, {44, 55, 2},
    {45, 59, 2}, {46, 1, 0},  {47, 2, 0},  {48, 3, 0},  {49, 57, 0}, {50, 57, 1}, {51, 57, 2}, {52, 50, 0},
    {53, 50, 1}, {54, 5, 0},  {55, 51, 0}, {56, 51, 1}, {57, 26, 0}, {58, 40, 0}, {59, 41, 0}, {60, 42, 0},
    {61, 43, 0}, {62, 44, 0}, {63, 61, 0}, {64, 61, 1}, {65, 61, 2}, {66, 60, 0}, {67, 60, 1}, {68, 60, 2},
    {69, 52, 0}, {70, 52, 1}, {71, 52, 2},
};

class OsselSpawn : public ::testing::Test {
protected:
    Listening<GameOssel> game{Edition(GameId::OsselV124), "/nowhere", nullptr};
};

TEST_F(OsselSpawn, EveryCodePlacesItsKindFromItsDifficulty)
{
    ASSERT_EQ(std::size(codeTable), 67u); // every code from 5 to 71 has a meaning
    for (const Placed& row : codeTable) {
        for (int32_t difficulty = 0; difficulty <= 2; difficulty++) {
            SCOPED_TRACE("code " + std::to_string(row.code) + " at difficulty " + std::to_string(difficulty));
            // A changing wall to the north, so the wall changer has something to change.
            auto level = MakeLevel(3, 3, {{1, 1, row.code}}, {{1, 0, 6}});
            game.SpawnActors(*level, difficulty);
            ASSERT_NE(level->GetPlayer(), nullptr);
            EXPECT_EQ(CountNonBlockingActors(*level), 0u);
            if (difficulty < row.fromDifficulty) {
                EXPECT_EQ(CountBlockingActors(*level), 0u);
                continue;
            }
            ASSERT_EQ(CountBlockingActors(*level), 1u);
            const Actor* actor = ActorAt(*level, 1, 1);
            ASSERT_NE(actor, nullptr);
            EXPECT_EQ(actor->GetDefinition().id, row.kind);
            EXPECT_EQ(actor->GetX(), 1.5f);
            EXPECT_EQ(actor->GetY(), 1.5f);
            EXPECT_EQ(actor->GetFrameStartTime(), 0u);
        }
    }
}

TEST_F(OsselSpawn, DelayAIsTheTileBelowOrRandom)
{
    // The tile below gives its high byte in units of 30 tics; a low byte alone gives 0.
    for (const auto& [below, delay] : {std::pair<uint16_t, uint16_t>{0x0300, 90}, {0x0005, 0}, {0xFF00, 7650}}) {
        auto level = MakeLevel(3, 3, {{1, 1, 49}, {1, 2, below}});
        game.SpawnActors(*level, 0);
        EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), delay) << below;
    }
    Random::Seed(1234);
    auto level = MakeLevel(3, 3, {{1, 1, 49}});
    game.SpawnActors(*level, 0);
    Random::Seed(1234);
    const uint16_t expected = static_cast<uint16_t>(Random::Next() % 300 + 120);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), expected);
    EXPECT_GE(expected, 120);
    EXPECT_LE(expected, 419);
    EXPECT_EQ(game.StartDelayTotal(), 0u); // delay A carries nothing
}

TEST_F(OsselSpawn, DelayBTakesTheTileBelowWithoutTouchingTheTotal)
{
    auto level = MakeLevel(3, 3, {{1, 1, 52}, {1, 2, 0x0400}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), 120);
    EXPECT_EQ(game.StartDelayTotal(), 0u);
}

TEST_F(OsselSpawn, DelayCIsAlwaysRandom)
{
    Random::Seed(5);
    auto level = MakeLevel(3, 3, {{1, 1, 63}, {1, 2, 0x0300}});
    game.SpawnActors(*level, 0);
    Random::Seed(5);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), Random::Next() % 300 + 300);
}

TEST_F(OsselSpawn, WallChangerReadsTheFirstChangingWallNorthSouthWestEast)
{
    // Wall 43 to the west and 42 to the north: the north is looked at first.
    auto level = MakeLevel(3, 3, {{1, 1, 69}, {1, 0, 0x0200}, {0, 1, 0x0500}}, {{1, 0, 42}, {0, 1, 43}});
    game.SpawnActors(*level, 0);
    ASSERT_NE(ActorAt(*level, 1, 1), nullptr);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), 60);

    // A changing wall's floor of 5 has no high byte: delay 0.
    level = MakeLevel(3, 3, {{1, 1, 70}, {2, 1, 0x0005}}, {{2, 1, 8}});
    game.SpawnActors(*level, 1);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch2(), 0);

    // Without a wall among 6, 7, 8 and 41 to 44 beside it nothing is placed and nothing drawn.
    Random::Seed(3);
    level = MakeLevel(3, 3, {{1, 1, 69}}, {{1, 0, 9}, {1, 2, 21}, {0, 1, 45}, {2, 1, 5}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(CountBlockingActors(*level), 0u);
    const int next = Random::Next();
    Random::Seed(3);
    EXPECT_EQ(next, Random::Next());
}

TEST_F(OsselSpawn, TheKeyLeavingMonsterCarriesKind35)
{
    auto level = MakeLevel(3, 3, {{1, 1, 28}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetDefinition().id, 62);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetScratch1(), 35);
}

} // namespace
