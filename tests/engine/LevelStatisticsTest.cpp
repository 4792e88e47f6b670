#include "engine/LevelStatistics.h"

#include "engine/Level.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class LevelStatisticsTest : public ::testing::Test {
protected:
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();

    Actor& Place(Level& level, uint16_t kind, uint16_t x, uint16_t y) const
    {
        auto actor = std::make_unique<Actor>(x + 0.5f, y + 0.5f, 0, kinds.at(kind));
        Actor& placed = *actor;
        level.SetBlockingActor(x, y, std::move(actor));
        return placed;
    }
};

// A level whose secret tiles are the '*' of the picture (secret walls), the rest open.
Level SecretLevel(std::initializer_list<const char*> rows)
{
    const auto height = static_cast<uint16_t>(rows.size());
    const auto width = static_cast<uint16_t>(std::strlen(*rows.begin()));
    LevelPlanes planes = TestLevels::Walled(width, height);
    size_t i = 0;
    for (const char* row : rows)
        for (const char* c = row; *c; c++)
            planes.wallPlane[i++] = *c == '*' ? 9 : 0;
    return Level(std::move(planes));
}

}

TEST_F(LevelStatisticsTest, SecretAreasAreFourConnectedRegionsOfInnerTiles)
{
    const struct {
        Level level;
        int32_t areas;
        const char* what;
    } cases[] = {
        {SecretLevel({"......", ".*....", "..*...", "......"}), 2, "touching at a corner only"},
        {SecretLevel({"*.....", "......", ".....*", "......"}), 0, "the outer ring never counts"},
        {SecretLevel({"**....", ".*....", "......", "......"}), 1, "reaching into the ring counts once"},
        {SecretLevel({"......", ".*.*..", ".***..", "......"}), 1, "joined from below"},
        {SecretLevel({".......", ".*.*.*.", ".*.*.*.", ".***.*.", ".....*.", "......."}), 2, "a maze of two"},
        {SecretLevel({"...", ".*.", "..."}), 1, "a single inner tile"},
        {SecretLevel({"**", "**"}), 0, "no inner tiles at all"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelStatistics::CountSecretAreas(c.level), c.areas) << c.what;

    // Secret by the floor's high byte as well.
    Level floorSecrets = SecretLevel({"......", "......", "......", "......"});
    floorSecrets.SetFloorTile(2, 1, 0xFC00);
    floorSecrets.SetFloorTile(2, 2, 0xFC07);
    EXPECT_EQ(LevelStatistics::CountSecretAreas(floorSecrets), 1);
}

TEST_F(LevelStatisticsTest, AWholeLevelOfSecretsIsOneAreaWithoutDeepRecursion)
{
    LevelPlanes planes = TestLevels::Walled(128, 128);
    std::fill(planes.wallPlane.begin(), planes.wallPlane.end(), 9);
    const Level level(std::move(planes));
    EXPECT_EQ(LevelStatistics::CountSecretAreas(level), 1);

    // A serpentine of single-tile corridors: one region, the longest path through it.
    LevelPlanes serpentine = TestLevels::Walled(128, 128);
    for (uint16_t y = 1; y < 127; y++)
        for (uint16_t x = 1; x < 127; x++)
            serpentine.wallPlane[y * 128u + x] = (y % 2 == 1 || x == (y % 4 == 0 ? 1 : 126)) ? 9 : 0;
    EXPECT_EQ(LevelStatistics::CountSecretAreas(Level(std::move(serpentine))), 1);
}

TEST_F(LevelStatisticsTest, CountsTotalsOnceAndWhatIsLeftOnEachUpdate)
{
    Level level(TestLevels::Walled(10, 10));
    Actor& chaser = Place(level, FakeKind::MeleeChaser, 2, 2);
    Place(level, FakeKind::RangedShooter, 3, 2);
    Place(level, FakeKind::WallChanger, 4, 2); // a wall changer counts as a monster
    Place(level, FakeKind::MeleeChaser, 0, 5);  // the outer ring never counts
    Place(level, FakeKind::MeleeChaser, 9, 9);
    Place(level, FakeKind::Item, 5, 5);
    Actor& key = Place(level, FakeKind::Key, 6, 5);
    Place(level, FakeKind::Item, 9, 5);
    level.AddNonBlockingActor(std::make_unique<Actor>(0.5f, 0.5f, 0, kinds.at(FakeKind::Item))); // slots: anywhere
    level.SetWallTile(7, 7, 9);

    LevelStatistics statistics;
    statistics.Init(level);
    EXPECT_EQ(statistics.GetMonstersTotal(), 3);
    EXPECT_EQ(statistics.GetItemsTotal(), 3);
    EXPECT_EQ(statistics.GetSecretsTotal(), 1);
    EXPECT_EQ(statistics.GetMonstersFound(), 0);

    // A killed monster (health 0) no longer counts once recounted.
    chaser.SetHealth(0);
    EXPECT_EQ(statistics.GetMonstersFound(), 0);
    statistics.UpdateMonsters(level);
    EXPECT_EQ(statistics.GetMonstersFound(), 1);
    level.RemoveActor(&key);
    statistics.UpdateItems(level);
    EXPECT_EQ(statistics.GetItemsFound(), 1);
    level.SetWallTile(7, 7, 0);
    statistics.UpdateSecrets(level);
    EXPECT_EQ(statistics.GetSecretsFound(), 1);
    EXPECT_EQ(statistics.GetSecretsTotal(), 1);
}

TEST(PlayTimeTextTest, HoursMinutesAndSecondsInTwoDigitsEach)
{
    const struct {
        uint32_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {3725000, "01:02:05"},
        {3725999, "01:02:05"},
        {59999, "00:00:59"},
        {100u * 3600000 + 61000, "00:01:01"}, // hours modulo 100
        {4294967295u, "93:02:47"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPlayTime(c.ms), c.text) << c.ms;
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(10), "10");
    EXPECT_EQ(TwoDigits(123), "23");
    EXPECT_EQ(TwoDigits(105), "05");
}
