/*
 * Checks that a Level's saved-game record survives storing and loading. StoreToFile writes the
 * whole record; a load reads it back in the same order: GetLevelFromSavedGame from the archive,
 * then LoadActorsFromSavedGame, then LoadFogOfWar. A full 64 x 64 round trip must give the same
 * bytes again. Small stored levels are cut short or patched at offsets that SmallRecord computes,
 * and each damaged record must be refused with a fixed message and without a fatal error.
 */
#include "engine/Level.h"

#include "platform/ByteReader.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The actor is placed at angle 0; kinds.at throws std::out_of_range for a kind the map lacks, so
// an unknown kind fails the test instead of building an actor.
std::unique_ptr<Actor> Make(const ActorDefinitionMap& kinds, uint16_t kind, float x, float y)
{
    return std::make_unique<Actor>(x, y, 0, kinds.at(kind));
}

// The level part of a saved game of a w x h level with n grid and m slot actors: index, size,
// both planes, lightning time, the player, n, the grid actors, m, the slot actors, fog.
size_t LevelRecordSize(size_t tiles, size_t n, size_t m)
{
    // The leading 1 + 2 + 2 and the 4 after the planes are the 9 bytes SmallRecord::playerAt adds
    // to 4 * tiles. The two planes take 2 bytes per tile each, and the fog takes 1. With the total
    // checked below, 22176 - 55 = 22121 = 20493 + 44 * Actor::RecordSize, so an actor record is 37
    // bytes.
    return 1 + 2 + 2 + 4 * tiles + 4 + Actor::RecordSize + 2 + Actor::RecordSize * n + 2 + Actor::RecordSize * m + tiles;
}

}

TEST(LevelSavedGameTest, ALevelWithItsActorsAndFogIsStoredAndLoadedBackByteForByte)
{
    FakeGame game;
    game.SetMapLevels({MapArchiveWriter::MakeLevel(0, true)});
    MapArchive& archive = *game.GetMapArchive();
    const ActorDefinitionMap& kinds = game.GetActorDefinitions();

    Level level(std::move(*archive.GetLevelFromStart(0)));
    ASSERT_EQ(level.GetWidth(), 64);
    level.SetLightningStartTimestamp(98765);
    level.SetFloorTile(9, 9, 0xFC21);
    auto player = Make(kinds, FakeKind::Player, 5.25f, 6.75f);
    player->SetAngle(135.0f);
    player->SetHealth(42);
    level.SetPlayer(std::move(player));
    // The kinds cycle by i % 8, so actor 1 at (1 + 7, 1 + 11) = (8, 12) is a RangedShooter, as
    // checked after loading.
    const uint16_t gridKinds[] = {FakeKind::MeleeChaser, FakeKind::RangedShooter, FakeKind::Item, FakeKind::Key,
                                  FakeKind::WallChanger, FakeKind::Teleporter, FakeKind::Exit, FakeKind::StillObject};
    for (uint16_t i = 0; i < 40; i++) {
        // Steps of 7 and 11 modulo 62 keep each tile between 1 and 62, inside the walls; the
        // assert requires SetBlockingActor to return null for every one of the 40 tiles.
        const uint16_t x = static_cast<uint16_t>(1 + (i * 7) % 62);
        const uint16_t y = static_cast<uint16_t>(1 + (i * 11) % 62);
        auto actor = Make(kinds, gridKinds[i % 8], x + 0.5f, y + 0.5f);
        // Each saved field gets a value that changes with i, so a field dropped or swapped in the
        // record would change the second store's bytes.
        actor->SetScratch1(static_cast<int16_t>(-i));
        actor->SetScratch2(static_cast<uint16_t>(1000 * i));
        actor->SetDirection(static_cast<Direction>(i % 9));
        actor->SetActive(i % 3 == 0);
        actor->SetTimer(static_cast<int32_t>(i * 977));
        actor->SetState(ActorState::Pain, 5000 + i);
        ASSERT_EQ(level.SetBlockingActor(x, y, std::move(actor)), nullptr) << i;
    }
    level.AddNonBlockingActor(Make(kinds, FakeKind::PlayerMissile, 5.5f, 6.0f));
    level.AddNonBlockingActor(Make(kinds, FakeKind::Explosion, 20.125f, 30.5f));
    level.AddNonBlockingActor(Make(kinds, FakeKind::Item, 40.5f, 41.5f));
    level.RemoveActor(level.GetNonBlockingActor(0)); // slots 1 and 2 remain...
    level.AddNonBlockingActor(Make(kinds, FakeKind::EnemyMissile, 7.0f, 8.0f)); // ...and 0 again
    std::vector<uint8_t> fog(64 * 64);
    // Every fifth tile is explored: in rows of 64, tile (5, 0) has index 5 and is explored, and
    // (6, 0) is not.
    for (size_t i = 0; i < fog.size(); i++)
        fog[i] = i % 5 == 0 ? 1 : 0;
    ByteReader fogReader(fog);
    std::string fogRefusal;
    level.LoadFogOfWar(fogReader, fogRefusal);

    std::vector<uint8_t> stored;
    ASSERT_TRUE(level.StoreToFile(stored));
    ASSERT_EQ(stored.size(), LevelRecordSize(4096, 40, 3));
    // With the saved game's header (39 bytes), timer (12) and score (4): the 22176 bytes of
    // such a saved game.
    EXPECT_EQ(stored.size() + 39 + 12 + 4, 22176u);

    ByteReader reader(stored);
    std::string refusal;
    // The reader carries on from where each step stopped, so the three loads must run in the order
    // the record was written; zero bytes remaining shows nothing was left unread.
    Level loaded(std::move(*archive.GetLevelFromSavedGame(reader, refusal)));
    EXPECT_TRUE(loaded.LoadActorsFromSavedGame(reader, kinds, refusal)) << refusal;
    EXPECT_TRUE(loaded.LoadFogOfWar(reader, refusal)) << refusal;
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(loaded.GetLightningStartTimestamp(), 98765u);
    EXPECT_TRUE(loaded.IsTileExplored(5, 0));
    EXPECT_FALSE(loaded.IsTileExplored(6, 0));
    EXPECT_EQ(loaded.GetFloorTile(9, 9), 0xFC21);
    EXPECT_EQ(CountNonBlockingActors(loaded), 3u);
    EXPECT_EQ(loaded.GetBlockingActor(8, 12)->GetDefinition().id, FakeKind::RangedShooter);

    std::vector<uint8_t> again;
    ASSERT_TRUE(loaded.StoreToFile(again));
    // Storing the loaded level again must repeat every byte, which covers the fields the spot
    // checks above skip.
    EXPECT_EQ(again, stored);
}

namespace {

// A small level's record with its pieces' offsets, for damaging it at chosen places.
struct SmallRecord {
    static constexpr uint16_t width = 8;
    static constexpr uint16_t height = 6;
    static constexpr size_t tiles = width * height;
    // With 48 tiles and 37-byte actor records, the offsets are player 201, grid count 238, grid
    // 240, slot count 388, slots 390 and fog 464, for 512 bytes in all.
    static constexpr size_t playerAt = 9 + 4 * tiles;
    static constexpr size_t gridCountAt = playerAt + Actor::RecordSize;
    static constexpr size_t gridAt = gridCountAt + 2;
    static constexpr size_t gridActors = 4;
    static constexpr size_t slotCountAt = gridAt + Actor::RecordSize * gridActors;
    static constexpr size_t slotsAt = slotCountAt + 2;
    static constexpr size_t slotActors = 2;
    static constexpr size_t fogAt = slotsAt + Actor::RecordSize * slotActors;

    std::vector<uint8_t> bytes;

    explicit SmallRecord(const ActorDefinitionMap& kinds)
    {
        // The record holds four chasers on (2, 3) to (5, 3) and two missiles in slots 0 and 1.
        Level level(TestLevels::Walled(width, height));
        level.SetPlayer(Make(kinds, FakeKind::Player, 1.5f, 1.5f));
        for (uint16_t x = 2; x < 2 + gridActors; x++)
            level.SetBlockingActor(x, 3, Make(kinds, FakeKind::MeleeChaser, x + 0.5f, 3.5f));
        for (size_t i = 0; i < slotActors; i++)
            level.AddNonBlockingActor(Make(kinds, FakeKind::PlayerMissile, 2.0f, 2.0f));
        level.StoreToFile(bytes);
    }

    // Loads the actors and the fog into a fresh level, as a saved game's load does after the
    // planes: what is wrong with them, or the empty text.
    static std::string Load(const std::vector<uint8_t>& bytes, const ActorDefinitionMap& kinds,
                            Level* into = nullptr)
    {
        // When into is given, fresh is still built but unused, and the caller's level receives the
        // load so it can be inspected afterwards.
        Level fresh(TestLevels::Walled(width, height));
        Level& level = into ? *into : fresh;
        ByteReader reader(bytes);
        // Skips the 201 bytes before the player's record; the level already has its planes from
        // TestLevels::Walled.
        reader.Seek(playerAt);
        std::string refusal;
        // LoadFogOfWar runs only if the actors loaded; success must come with an empty refusal and
        // failure with a message.
        if (level.LoadActorsFromSavedGame(reader, kinds, refusal) && level.LoadFogOfWar(reader, refusal))
            EXPECT_EQ(refusal, "");
        else
            EXPECT_NE(refusal, "");
        return refusal;
    }
};

}

// Each damaged part is refused with what is wrong in the player's terms; the level, only fit
// to be destroyed then, frees what it had read.
TEST(LevelSavedGameTest, DamagedActorPartsAreRefusedWithTheirMessagesAndLeakNothing)
{
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    const SmallRecord record(kinds);
    ASSERT_EQ(record.bytes.size(), LevelRecordSize(SmallRecord::tiles, 4, 2));
    ASSERT_EQ(record.bytes.size(), SmallRecord::fogAt + SmallRecord::tiles);

    const auto cut = [&](size_t size) { return std::vector<uint8_t>(record.bytes.begin(), record.bytes.begin() + size); };
    // Works on a copy, so each case damages only its own bytes and record.bytes stays intact for
    // the others.
    const auto patched = [&](size_t at, std::vector<uint8_t> values) {
        std::vector<uint8_t> bytes = record.bytes;
        std::copy(values.begin(), values.end(), bytes.begin() + at);
        return bytes;
    };
    // The second grid record starts at byte 277. Its bytes 10 and 11 hold a tile, x then y, as the
    // expected messages show: (70, 2) lies past width 8, and (2, 6) lies past the last row 5.
    const size_t secondGridActor = SmallRecord::gridAt + Actor::RecordSize;
    const struct {
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {cut(SmallRecord::gridCountAt), "Failed to read number of blocking actors from saved game"},
        {cut(SmallRecord::gridCountAt + 1), "Failed to read number of blocking actors from saved game"},
        {cut(SmallRecord::slotCountAt), "Failed to read number of non-blocking actors from saved game"},
        {patched(SmallRecord::slotCountAt, {120, 0}),
         "Saved game contains 120 non-blocking actors, while 100 is the maximum"},
        {cut(SmallRecord::fogAt + SmallRecord::tiles - 1), "Failed to read fog of war map from saved game"},
        {cut(SmallRecord::playerAt + 20), "Damaged saved game: the player's record is cut short"},
        {cut(secondGridActor + 36), "Damaged saved game: blocking actor 1 is cut short"},
        {cut(SmallRecord::slotsAt + 40), "Damaged saved game: non-blocking actor 1 is cut short"},
        // The second grid record moved onto the first one's tile (2, 3).
        {patched(secondGridActor + 10, {2, 3}), "Damaged saved game: two blocking actors on tile (2,3)"},
        {patched(secondGridActor + 10, {70, 2}),
         "Damaged saved game: blocking actor 1 stands on tile (70,2), outside the level"},
        {patched(secondGridActor + 10, {2, 6}),
         "Damaged saved game: blocking actor 1 stands on tile (2,6), outside the level"},
    };
    // The outer check requires CatchFatal to report nothing, so every kind of damage must end in a
    // refusal text rather than a fatal error.
    for (const auto& c : cases) {
        EXPECT_EQ(CatchFatal([&] { EXPECT_EQ(SmallRecord::Load(c.bytes, kinds), c.message); }), "") << c.message;
    }
    // With no actor kinds, even the undamaged record is refused, already at the player's record.
    EXPECT_EQ(SmallRecord::Load(record.bytes, ActorDefinitionMap{}),
              "No actor kinds to load the player's record of the saved game with");
    EXPECT_EQ(CatchFatal([&] { EXPECT_EQ(SmallRecord::Load(record.bytes, kinds), ""); }), "");
}

TEST(LevelSavedGameTest, SlotActorsBeyondTheirKindsLimitAreFreed)
{
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    Level source(TestLevels::Walled(SmallRecord::width, SmallRecord::height));
    source.SetPlayer(Make(kinds, FakeKind::Player, 1.5f, 1.5f));
    for (int i = 0; i < 100; i++)
        source.AddNonBlockingActor(Make(kinds, FakeKind::Item, 2.5f, 2.5f));
    std::vector<uint8_t> bytes;
    source.StoreToFile(bytes);

    // Kind 21 turned into a missile kind: only 85 of the 100 find room.
    const size_t slotsAt = SmallRecord::gridCountAt + 2 + 2;
    // With no grid actors, the slot records start right after the two 2-byte counts; the first
    // byte of each 37-byte record is overwritten with the missile kind.
    for (size_t i = 0; i < 100; i++)
        bytes[slotsAt + i * Actor::RecordSize] = FakeKind::PlayerMissile;
    Level loaded(TestLevels::Walled(SmallRecord::width, SmallRecord::height));
    SmallRecord::Load(bytes, kinds, &loaded);
    // Slots 0 to 84 are filled, and the other 15 records are dropped.
    EXPECT_EQ(CountNonBlockingActors(loaded), 85u);
    EXPECT_EQ(loaded.GetNonBlockingActor(84)->GetDefinition().id, FakeKind::PlayerMissile);
}

TEST(LevelSavedGameTest, ALevelWithoutAPlayerIsNotStored)
{
    const Level level(TestLevels::Walled(4, 4));
    std::vector<uint8_t> bytes{7};
    // StoreToFile refuses a level with no player and leaves the buffer's existing byte in place
    // rather than clearing it or appending to it.
    EXPECT_FALSE(level.StoreToFile(bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>{7});
}
