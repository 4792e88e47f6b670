/*
 * Checks the level statistics in three parts. First, secret areas are counted as 4-connected
 * regions of secret inner tiles. Second, Init takes the monster, item and secret totals once, and
 * the Update methods or Recount later count what is left. Third, play time is formatted as
 * two-digit hours, minutes and seconds. A fixture places fake actor kinds on the grid, SecretLevel
 * builds levels from '*' pictures, and SecretAreasByFilling gives a separate breadth-first count
 * that CountSecretAreas is compared against over random levels and wall tables.
 */
#include "engine/LevelStatistics.h"

#include "engine/Level.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A fresh map of fake kinds for each test; Place looks kinds up in it by id.
class LevelStatisticsTest : public ::testing::Test {
protected:
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();

    // Centres an actor of `kind` on tile (x, y). The reference is taken before ownership moves
    // into the level and stays valid while the level keeps the actor.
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
    // The width comes from the first row, and every row must be that wide, since `i` fills the
    // wall plane one row after another.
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
    // Each level's rows are its whole grid, edge included, and only tiles from 1 to size − 2 in
    // both directions count. In the corner case, for instance, the secrets at (1, 1) and (2, 2)
    // share no side and so make two areas.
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
    // Both floors have the high byte 0xFC whatever their low byte, and (2, 1) and (2, 2) share a
    // side, so they make one area.
    floorSecrets.SetFloorTile(2, 1, 0xFC00);
    floorSecrets.SetFloorTile(2, 2, 0xFC07);
    EXPECT_EQ(LevelStatistics::CountSecretAreas(floorSecrets), 1);
}

TEST_F(LevelStatisticsTest, AWholeLevelOfSecretsIsOneAreaWithoutDeepRecursion)
{
    // With every cell secret, 126 × 126 = 15876 inner tiles form one region.
    LevelPlanes planes = TestLevels::Walled(128, 128);
    std::fill(planes.wallPlane.begin(), planes.wallPlane.end(), 9);
    const Level level(std::move(planes));
    EXPECT_EQ(LevelStatistics::CountSecretAreas(level), 1);

    // A serpentine of single-tile corridors: one region, the longest path through it.
    LevelPlanes serpentine = TestLevels::Walled(128, 128);
    // Odd rows are secret from x 1 to 126. Even rows join them at one end only: x 126 when y mod 4
    // is 2, and x 1 when it is 0. The 8001 secret tiles therefore form a single winding chain.
    for (uint16_t y = 1; y < 127; y++)
        for (uint16_t x = 1; x < 127; x++)
            serpentine.wallPlane[y * 128u + x] = (y % 2 == 1 || x == (y % 4 == 0 ? 1 : 126)) ? 9 : 0;
    EXPECT_EQ(LevelStatistics::CountSecretAreas(Level(std::move(serpentine))), 1);
}

TEST_F(LevelStatisticsTest, CountsTotalsOnceAndWhatIsLeftOnEachUpdate)
{
    Level level(TestLevels::Walled(10, 10));
    // Expected totals: three monsters at (2, 2), (3, 2) and (4, 2); three items at (5, 5), (6, 5)
    // and the slot; one secret wall at (7, 7). The actors at (0, 5), (9, 9) and (9, 5) lie on the
    // ring of the 10 by 10 grid.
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
    // The found counts start at zero and change only when an Update method recounts.
    EXPECT_EQ(statistics.GetMonstersFound(), 0);

    // A killed monster (health 0) no longer counts once recounted.
    chaser.SetHealth(0);
    EXPECT_EQ(statistics.GetMonstersFound(), 0);
    statistics.UpdateMonsters(level);
    // Found is what has gone: 3 monsters in total and 2 still alive after the recount, so 1.
    EXPECT_EQ(statistics.GetMonstersFound(), 1);
    level.RemoveActor(&key);
    statistics.UpdateItems(level);
    // The key was one of three items, and removing it leaves two, so one is found.
    EXPECT_EQ(statistics.GetItemsFound(), 1);
    level.SetWallTile(7, 7, 0);
    statistics.UpdateSecrets(level);
    // Opening the secret wall counts it as found without lowering the total.
    EXPECT_EQ(statistics.GetSecretsFound(), 1);
    EXPECT_EQ(statistics.GetSecretsTotal(), 1);
}

TEST_F(LevelStatisticsTest, RecountingAllThreeAtOnceGivesWhatTheSingleUpdatesGive)
{
    Level level(TestLevels::Walled(12, 9));
    // Totals here are two monsters, at (2, 2) and (4, 3), and two items, (5, 5) and the slot,
    // since (11, 4) lies on the ring of the 12-wide grid; there is also one secret. One monster
    // dies and the secret opens before any recount.
    Actor& chaser = Place(level, FakeKind::MeleeChaser, 2, 2);
    Place(level, FakeKind::WallChanger, 4, 3);
    Place(level, FakeKind::Item, 5, 5);
    Place(level, FakeKind::Item, 11, 4); // the outer ring never counts
    level.AddNonBlockingActor(std::make_unique<Actor>(0.5f, 0.5f, 0, kinds.at(FakeKind::Item)));
    level.SetWallTile(7, 6, 9);
    LevelStatistics statistics;
    statistics.Init(level);
    chaser.SetHealth(0);
    level.SetWallTile(7, 6, 0);

    // The copy is taken before either recount, so both start from the same totals and found
    // counts.
    LevelStatistics single = statistics;
    single.UpdateMonsters(level);
    single.UpdateSecrets(level);
    single.UpdateItems(level);
    statistics.Recount(level);
    EXPECT_EQ(statistics.GetMonstersFound(), single.GetMonstersFound());
    EXPECT_EQ(statistics.GetMonstersFound(), 1);
    EXPECT_EQ(statistics.GetSecretsFound(), single.GetSecretsFound());
    EXPECT_EQ(statistics.GetSecretsFound(), 1);
    EXPECT_EQ(statistics.GetItemsFound(), single.GetItemsFound());
    EXPECT_EQ(statistics.GetItemsTotal(), 2);

    // Totals counted elsewhere are taken as they are; what is left stays.
    statistics.SetTotals(7, 8, 9);
    EXPECT_EQ(statistics.GetMonstersTotal(), 7);
    EXPECT_EQ(statistics.GetSecretsTotal(), 8);
    EXPECT_EQ(statistics.GetItemsTotal(), 9);
    EXPECT_EQ(statistics.GetMonstersFound(), 7 - 1);
}

TEST_F(LevelStatisticsTest, MonstersAndItemsAreThoseEachActorsOwnTestsCount)
{
    // Every fake kind and many renumbered copies of them, more kinds than a count looks up at
    // once, in all states, alive or not, with or without a kind to release, on a grid whose
    // rows are not a multiple of eight cells wide, the outer ring included, and in the slots.
    std::deque<ActorDefinition> copies;
    std::vector<const ActorDefinition*> all;
    for (const auto& [id, kind] : kinds)
        all.push_back(&kind);
    // 150 copies cycle through the fake kinds with ids from 1000 upward, making far more kinds
    // than the originals.
    for (uint16_t copy = 0; copy < 150; copy++) {
        ActorDefinition& made = copies.emplace_back(*all[copy % kinds.size()]);
        made.id = static_cast<uint16_t>(1000 + copy);
        // Some release a kind when they die, some lose their touched state.
        const auto dying = made.animations.find(ActorState::Dying);
        // Every third copy from the second on has its last dying frame release a kind by value,
        // and every third copy from the third on loses its touched animation.
        if (copy % 3 == 1 && dying != made.animations.end() && !dying->second.frames.empty())
            dying->second.frames.back().action = ActorAction::SpawnActorByValue;
        if (copy % 3 == 2)
            made.animations.erase(ActorState::Touched);
        all.push_back(&made);
    }
    uint32_t seed = 99;
    // A fixed linear congruential generator, so the random level is the same on every run; each
    // call yields 15 bits.
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    const auto makeActor = [&](float x, float y) {
        auto actor = std::make_unique<Actor>(x, y, 0, *all[next() % all.size()]);
        // Each actor gets any of 16 states, health 0 to 2, and scratch1 of either 35 or 0, so the
        // counts meet every mix of these.
        actor->SetState(static_cast<ActorState>(next() % 16), 0);
        actor->SetHealth(static_cast<int16_t>(next() % 3));
        actor->SetScratch1(static_cast<int16_t>(next() % 2 ? 35 : 0));
        return actor;
    };
    Level level(TestLevels::Walled(37, 23));
    for (uint16_t y = 0; y < 23; y++)
        for (uint16_t x = 0; x < 37; x++)
            if (next() % 3 != 0)
                level.SetBlockingActor(x, y, makeActor(x + 0.5f, y + 0.5f));
    // 60 slot actors at one spot; slot items count wherever they are.
    for (int slot = 0; slot < 60; slot++)
        level.AddNonBlockingActor(makeActor(2.5f, 2.5f));

    int32_t monsters = 0;
    int32_t items = 0;
    // The expected counts use each actor's own tests over inner tiles only. The slots then add
    // items, and no monsters are expected from them.
    for (uint16_t y = 1; y < 22; y++)
        for (uint16_t x = 1; x < 36; x++)
            if (const Actor* actor = level.GetBlockingActor(x, y)) {
                monsters += actor->IsCountedAsMonster() ? 1 : 0;
                items += actor->IsCountedAsItem() ? 1 : 0;
            }
    const int32_t gridItems = items;
    for (const std::unique_ptr<Actor>& actor : level.GetNonBlockingActors())
        items += actor && actor->IsCountedAsItem() ? 1 : 0;
    // Ensures the random level produces monsters, grid items and slot items.
    ASSERT_GT(monsters, 0);
    ASSERT_GT(gridItems, 0);
    ASSERT_GT(items, gridItems);

    // A load counts each grid actor as it places it, the ring's among them.
    LevelStatistics::GridCount placed;
    for (uint16_t y = 0; y < 23; y++)
        for (uint16_t x = 0; x < 37; x++)
            if (const Actor* actor = level.GetBlockingActor(x, y))
                placed.Add(level, x, y, *actor);
    const LevelStatistics::GridCount walked = LevelStatistics::GridCount::Of(level);
    EXPECT_EQ(placed.GetMonsters(), monsters);
    EXPECT_EQ(placed.GetItems(), gridItems);
    EXPECT_EQ(walked.GetMonsters(), monsters);
    EXPECT_EQ(walked.GetItems(), gridItems);
    // CountMonsters matches the grid-only count, while CountItems includes the slots.
    EXPECT_EQ(LevelStatistics::CountMonsters(level), monsters);
    EXPECT_EQ(LevelStatistics::CountItems(level), items);
    LevelStatistics statistics;
    statistics.Init(level);
    EXPECT_EQ(statistics.GetMonstersTotal(), monsters);
    EXPECT_EQ(statistics.GetItemsTotal(), items);
}

namespace {

// The secret areas as the rule reads, through the bounds-testing tile test: regions of
// 4-connected secret inner tiles, each found by a breadth-first fill.
int32_t SecretAreasByFilling(const Level& level)
{
    const int32_t width = level.GetWidth();
    const int32_t height = level.GetHeight();
    std::vector<bool> seen(static_cast<size_t>(width) * height, false);
    const auto secret = [&](int32_t x, int32_t y) {
        // The bounds check lets a neighbour step off the inner area without IsSecretTile being
        // asked about it.
        return x >= 1 && y >= 1 && x <= width - 2 && y <= height - 2 &&
               level.IsSecretTile(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    };
    int32_t regions = 0;
    for (int32_t y = 1; y < height - 1; y++)
        for (int32_t x = 1; x < width - 1; x++) {
            if (seen[static_cast<size_t>(y) * width + x] || !secret(x, y))
                continue;
            regions++;
            // The vector serves as the queue: `next` walks it while new tiles are appended, and
            // marking each tile when it is queued keeps it in the queue at most once.
            std::vector<std::pair<int32_t, int32_t>> queue{{x, y}};
            seen[static_cast<size_t>(y) * width + x] = true;
            for (size_t next = 0; next < queue.size(); next++) {
                const auto [cx, cy] = queue[next];
                for (const auto& [nx, ny] : {std::pair{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}}) {
                    if (secret(nx, ny) && !seen[static_cast<size_t>(ny) * width + nx]) {
                        seen[static_cast<size_t>(ny) * width + nx] = true;
                        queue.emplace_back(nx, ny);
                    }
                }
            }
        }
    return regions;
}

}

TEST_F(LevelStatisticsTest, SecretAreasMatchAFillOverEveryTileWhateverTheWallTable)
{
    // The test table has one secret wall value; tables of up to eight are compared in groups of
    // one, two, four or eight, and a table with more is looked up another way.
    std::vector<WallInfo> manySecrets(40);
    // Values 0, 3, …, 39 are secret, 14 of the 40.
    for (size_t value = 0; value < manySecrets.size(); value++)
        manySecrets[value].wallType = value % 3 == 0 ? WallType::Secret : value % 3 == 1 ? WallType::Plain : WallType::Open;
    std::vector<WallInfo> noSecrets(12);
    for (WallInfo& info : noSecrets)
        info.wallType = WallType::Plain;
    // Tables of two, three, five and eight secret values among others.
    std::vector<std::vector<WallInfo>> fewSecrets;
    for (const size_t secrets : {2u, 3u, 5u, 8u}) {
        // The secrets sit at 3, 6, 9 and so on; with eight of them the last is at 24.
        std::vector<WallInfo>& table = fewSecrets.emplace_back(30);
        for (size_t i = 0; i < secrets; i++)
            table[3 + 3 * i].wallType = WallType::Secret;
    }
    // The test table, the 40-entry and 12-entry tables, and the four sparse ones.
    const std::vector<WallInfo>* tables[] = {&TestLevels::WallTable(), &manySecrets, &noSecrets,     &fewSecrets[0],
                                             &fewSecrets[1],           &fewSecrets[2], &fewSecrets[3]};
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    const struct {
        uint16_t width;
        uint16_t height;
        uint32_t secretOneIn;
    } shapes[] = {{128, 128, 3}, {128, 128, 40}, {70, 9, 2}, {3, 3, 1}, {5, 40, 4}, {100, 3, 2}};
    for (const std::vector<WallInfo>* table : tables) {
        for (const auto& shape : shapes) {
            LevelPlanes planes = TestLevels::Walled(shape.width, shape.height);
            planes.wallInfos = table;
            for (size_t cell = 0; cell < planes.wallPlane.size(); cell++) {
                // Walls of every value, some past the table's end; secret floor marks now and then.
                planes.wallPlane[cell] = static_cast<uint16_t>(next() % 50);
                if (next() % shape.secretOneIn == 0)
                    planes.floorPlane[cell] = static_cast<uint16_t>(0xFC00 | (next() & 0xFF));
                else
                    planes.floorPlane[cell] = static_cast<uint16_t>(next() % 0xFC00);
            }
            const Level level(std::move(planes));
            EXPECT_EQ(LevelStatistics::CountSecretAreas(level), SecretAreasByFilling(level))
                << shape.width << " x " << shape.height << ", table of " << table->size();
        }
    }
}

TEST(PlayTimeTextTest, HoursMinutesAndSecondsInTwoDigitsEach)
{
    // 3725000 ms is 1 h 2 min 5 s, and the extra 999 ms are dropped. The largest value, 4294967295
    // ms, is 1193 h 2 min 47 s, shown as 93 hours after the modulo 100.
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
    // TwoDigits keeps the last two decimal digits with a leading zero, so 123 gives 23 and 105
    // gives 05.
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(10), "10");
    EXPECT_EQ(TwoDigits(123), "23");
    EXPECT_EQ(TwoDigits(105), "05");
}
