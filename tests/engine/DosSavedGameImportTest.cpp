// The import of a DOS program's saved game: 80-byte object records built in memory, read
// as the records are, converted by the fake converter (class = kind, 16-bit state word =
// state, low half of the 32-bit one = frame, class 12 non-blocking) and placed by the loader.
#include "data/MapArchive.h"
#include "engine/ActiveGame.h"
#include "engine/DosSavedGame.h"
#include "tests/support/LogMessages.h"
#include "tests/support/engine/DosObjectRecord.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Records of this class must end in the GetNonBlockingActor slots and never on a cell, as the
// first test checks with Cell(7, 7).
constexpr uint16_t NonBlockingKind = 12; // the class the fake converter sends to the slots

// The fake converter reads state16 as the state and state32 as the frame.
using Record = DosObjectRecord;

// A non-blocking kind for class 12: the item's animations under id 12.
void AddNonBlockingKind(FakeGame& game)
{
    // The item's definition is copied, so the item keeps its own id; the copy's id is set to match
    // the key it is stored under, so an actor built from it reports 12 from GetDefinition().id.
    ActorDefinition slotKind = game.Definitions().at(FakeKind::Item);
    slotKind.id = NonBlockingKind;
    game.Definitions().emplace(NonBlockingKind, slotKind);
}

// Each test builds a save with Save, possibly edits it, and hands it to Load, which registers it
// under its name and then loads it by that name.
class DosSavedGameImportTest : public ::testing::Test {
protected:
    // A save of the hall with the player at (3.5, 4.5) and the given other records.
    std::unique_ptr<DosSavedGame> Save(const std::vector<Record>& others, const std::string& name = "GAME1")
    {
        auto save = std::make_unique<DosSavedGame>();
        save->name = name;
        // The saved difficulty counts from one, so this 2 loads as difficulty 1.
        save->difficulty = 2;
        save->playerHealth = 77;
        // The planes come from the same hall the harness plays, so the cases that skip records
        // find tile x 16 or tile y 12 outside it.
        const MapArchiveWriter::Level hall = HandMadeLevels::HallWithChasersAndItem();
        save->wallPlane = hall.wallPlane;
        save->floorPlane = hall.floorPlane;
        // The leading record becomes the player: its health 5 loses to playerHealth 77, and its
        // angle -30 comes out as 330.
        save->objects.push_back(MakeDosSavedGameObject({1, 3.5f, 4.5f, 3, 4, 1, 0, 0, -30, 5}));
        for (const Record& record : others)
            save->objects.push_back(MakeDosSavedGameObject(record));
        return save;
    }
    void Load(std::unique_ptr<DosSavedGame> save)
    {
        // The name is read first: once save is moved into Add, this function cannot count on it
        // still pointing at the save.
        const std::string name = save->name;
        active->GetDosSavedGames().Add(std::move(save));
        active->LoadDosSavedGame(name);
    }
    const Actor* Cell(uint16_t x, uint16_t y) const { return active->GetLevel()->GetBlockingActor(x, y); }
    // The player is not among what this counts: in the first test the six records besides the
    // player's give 6.
    size_t Count() const
    {
        return CountBlockingActors(*active->GetLevel()) + CountNonBlockingActors(*active->GetLevel());
    }

    // Two chasers and an item on both levels when the game starts them.
    RunningGameHarness play{
        {.levels = {HandMadeLevels::HallWithChasersAndItem(), HandMadeLevels::HallWithChasersAndItem()},
         .prepare = AddNonBlockingKind,
         .startTicks = 30000}};
    // These two are initialised from play, which works only because play is declared above them;
    // members are initialised in declaration order.
    FakeGame& game = play.Game();
    ActiveGame* const active = &play.Active();
};

TEST_F(DosSavedGameImportTest, RecordsBecomeActorsWhereThePartPutsThem)
{
    using S = ActorState;
    // The fields are kind, x, y, tile x, tile y, active, state word, frame word, angle, health and
    // the two scratch values; 0xFFFE read as a signed 16-bit value gives scratch1 -2.
    Record chaser{FakeKind::MeleeChaser, 8.5f, 5.5f, 8, 5, 1, uint16_t(S::Pain), 0, 90, 13, 0xFFFE, 4000};
    // Active 0 gives a sleeping actor, and the angle 370 is brought into range as 370 - 360 = 10.
    Record sleeper{FakeKind::RangedShooter, 10.25f, 3.75f, 10, 3, 0, uint16_t(S::Dying), 1, 370, 9, 3, 4};
    // Only the low byte of the tile x 0x0704 counts, giving x 4; the chaser has no flying
    // animation, so its state stays the constructor's.
    Record stateless{FakeKind::MeleeChaser, 4.5f, 8.5f, 0x0704, 8, 1, uint16_t(S::FlyingMissile), 0, 0, 20};
    // Frame 7 lies past the item's waiting animation, so the frame stays 0.
    Record pastFrames{FakeKind::Item, 6.5f, 9.5f, 6, 9, 1, uint16_t(S::WaitingItem), 7, 0, 1};
    Record missile{FakeKind::PlayerMissile, 5.0f, 6.0f, 5, 6, 1, uint16_t(S::FlyingMissile), 1, 45};
    Record slotClass{NonBlockingKind, 7.5f, 7.5f, 7, 7, 1, uint16_t(S::WaitingItem), 1};
    // The missile comes before the class-12 record, so it takes slot 0 and the other takes slot 1.
    Load(Save({chaser, sleeper, stateless, pastFrames, missile, slotClass}));
    ASSERT_NE(active->GetLevel(), nullptr);

    const Actor* a = Cell(8, 5);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetDefinition().id, FakeKind::MeleeChaser);
    EXPECT_EQ(a->GetX(), 8.5f);
    EXPECT_EQ(a->GetY(), 5.5f);
    EXPECT_EQ(a->GetAngle(), 90.0f);
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(a->GetHealth(), 13);
    EXPECT_EQ(a->GetScratch1(), -2);
    EXPECT_EQ(a->GetScratch2(), 4000);
    EXPECT_EQ(a->GetState(), S::Pain);
    EXPECT_EQ(a->GetFrameIndex(), 0);
    // None of the frame start time, timer or direction is taken from the record; each starts from
    // zero or None.
    EXPECT_EQ(a->GetFrameStartTime(), 0u);
    EXPECT_EQ(a->GetTimer(), 0);
    EXPECT_EQ(a->GetDirection(), Direction::None);

    const Actor* b = Cell(10, 3);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(b->GetAngle(), 10.0f);
    EXPECT_EQ(b->GetState(), S::Dying);
    EXPECT_EQ(b->GetFrameIndex(), 1);

    const Actor* c = Cell(4, 8);
    ASSERT_NE(c, nullptr) << "the low byte of the tile x";
    EXPECT_EQ(c->GetTileX(), 4);
    EXPECT_EQ(c->GetState(), S::Walking) << "a state the kind lacks leaves the constructor's";

    const Actor* d = Cell(6, 9);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetState(), S::WaitingItem);
    EXPECT_EQ(d->GetFrameIndex(), 0) << "a frame past the state's animation leaves frame 0";

    const Actor* slot0 = active->GetLevel()->GetNonBlockingActor(0);
    const Actor* slot1 = active->GetLevel()->GetNonBlockingActor(1);
    ASSERT_NE(slot0, nullptr);
    ASSERT_NE(slot1, nullptr);
    EXPECT_EQ(slot0->GetDefinition().id, FakeKind::PlayerMissile) << "a kind that starts flying";
    EXPECT_EQ(slot0->GetFrameIndex(), 1);
    EXPECT_EQ(slot1->GetDefinition().id, NonBlockingKind) << "a class the converter calls non-blocking";
    // Neither slot actor occupies its tile, although their records name (5, 6) and (7, 7).
    EXPECT_EQ(Cell(5, 6), nullptr);
    EXPECT_EQ(Cell(7, 7), nullptr);
    EXPECT_EQ(Count(), 6u);
}

TEST_F(DosSavedGameImportTest, ThePlayerTakesTheSavesHealthNotTheRecords)
{
    Load(Save({}));
    const Actor* player = active->GetLevel()->GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetDefinition().id, FakeKind::Player);
    EXPECT_EQ(player->GetHealth(), 77);
    EXPECT_EQ(player->GetX(), 3.5f);
    EXPECT_EQ(player->GetY(), 4.5f);
    EXPECT_EQ(player->GetTileX(), 3);
    EXPECT_EQ(player->GetTileY(), 4);
    // The player record's angle -30 loads as -30 + 360 = 330.
    EXPECT_EQ(player->GetAngle(), 330.0f);
    EXPECT_EQ(player->GetFrameStartTime(), 0u);
    // The camera is placed on the loaded player.
    EXPECT_EQ(active->GetScene().GetCameraX(), 3.5f);
}

TEST_F(DosSavedGameImportTest, RecordsThatCannotBePlacedAreSkipped)
{
    // Each of these has one field that makes it unplaceable; the load still succeeds and leaves
    // only the chaser placed before them.
    const Record cases[] = {
        {0, 5.5f, 5.5f, 5, 5},                               // kind 0: no actor
        {99, 5.5f, 5.5f, 5, 5},                              // a kind the game lacks
        {FakeKind::MeleeChaser, 16.5f, 5.5f, 16, 5},         // east of the level
        {FakeKind::MeleeChaser, 5.5f, 12.5f, 5, 12},         // south of it
        {FakeKind::MeleeChaser, -0.5f, 5.5f, 5, 5},          // its place west of the level
        {FakeKind::MeleeChaser, 5.5f, 5.5f, 5, 0x0100 + 12}, // tile y 12 in the low byte
        {FakeKind::PlayerMissile, 99.0f, 5.0f, 5, 5},        // a missile outside, bound for a slot
        {FakeKind::Item, 8.5f, 5.5f, 8, 5},                  // a second actor on the chaser's cell
    };
    // The chaser comes first, so the later item on (8, 5) is the one dropped.
    std::vector<Record> records{{FakeKind::MeleeChaser, 8.5f, 5.5f, 8, 5}};
    records.insert(records.end(), std::begin(cases), std::end(cases));
    Load(Save(records));
    ASSERT_NE(active->GetLevel(), nullptr);
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Cell(8, 5)->GetDefinition().id, FakeKind::MeleeChaser) << "the first on a cell keeps it";
}

TEST_F(DosSavedGameImportTest, TheSlotsStopAtTheirHundred)
{
    // 130 missiles are offered to 100 slots; the load still succeeds, and the 30 left over are
    // dropped.
    std::vector<Record> missiles(130, Record{FakeKind::PlayerMissile, 5.0f, 6.0f, 5, 6, 1, 9});
    Load(Save(missiles));
    ASSERT_NE(active->GetLevel(), nullptr);
    EXPECT_EQ(Count(), 100u);
    // The slots fill from 0 up with no gap.
    for (uint16_t slot = 0; slot < 100; slot++)
        ASSERT_NE(active->GetLevel()->GetNonBlockingActor(slot), nullptr) << slot;
}

TEST_F(DosSavedGameImportTest, TheSavedDifficultyCountsFromOne)
{
    // Saved values 1 to 3 load as 0 to 2, while 0 and 0xFFFF both come out as 2.
    const std::pair<uint16_t, int32_t> cases[] = {{0, 2}, {1, 0}, {2, 1}, {3, 2}, {0xFFFF, 2}};
    for (const auto& [saved, expected] : cases) {
        // Each case gets its own name, so its save does not meet one registered by an earlier
        // case.
        auto save = Save({}, "D" + std::to_string(saved));
        save->difficulty = saved;
        // The difficulty is set to 7 first, so a load that left it alone would show.
        active->GetProgress().difficulty = 7;
        Load(std::move(save));
        EXPECT_EQ(active->GetProgress().difficulty, expected) << saved;
    }
}

TEST_F(DosSavedGameImportTest, TheGameContinuesWithTheSavesItemsScoreAndAFreshClock)
{
    auto save = Save({{FakeKind::MeleeChaser, 8.5f, 5.5f, 8, 5, 1, 0, 0, 0, 10}});
    save->levelIndex = 0x0101; // the low byte picks the level
    // Counts keep the low byte: 0x0105 gives 5 zappers, 0x00FF gives 255 potions and a key of
    // 0x0202 gives 2.
    save->zappers = 0x0105;
    save->xterminators = 3;
    save->potions = 0x00FF;
    save->keys = {1, 0, 0x0202, 0};
    // Scrolls and gems become 1 for any nonzero word: 9 and even 0x0100, whose low byte is 0, both
    // give 1.
    save->scrolls = {0, 9, 0, 0, 0, 0, 0, 0x0100};
    save->gems = {0x0100, 0, 0, 1, 0};
    save->score = 123456;
    save->difficulty = 1;

    // Each of these lines sets some state the load must clear: god mode, 999 pending points, 5000
    // ms of clock, a time stop, an open menu and a status message.
    active->GetProgress().godMode = true;
    active->GetScore().AddPoints(999);
    play.Advance(5000);
    active->GetTimer().StartTimeStop();
    game.GetMenu()->SetActive(true);
    game.GetMenu()->ClearCalls();
    active->GetProgress().statusMessage = "Curing";
    active->GetProgress().statusMessageEnd = 999999;
    Load(std::move(save));

    ASSERT_NE(active->GetLevel(), nullptr);
    EXPECT_EQ(active->GetLevel()->GetLevelIndex(), 1);
    EXPECT_EQ(active->GetProgress().targetLevel, 1);
    const PlayerInventory& inventory = active->GetInventory();
    EXPECT_EQ(inventory.GetZappers(), 5);
    EXPECT_EQ(inventory.GetXterminators(), 3);
    EXPECT_EQ(inventory.GetPotions(), 255);
    EXPECT_EQ((std::array<uint8_t, 4>{inventory.GetKey(0), inventory.GetKey(1), inventory.GetKey(2), inventory.GetKey(3)}),
              (std::array<uint8_t, 4>{1, 0, 2, 0}));
    for (uint8_t i = 0; i < 8; i++)
        EXPECT_EQ(inventory.GetScroll(i), i == 1 || i == 7 ? 1 : 0) << "scroll " << int(i);
    for (uint8_t i = 0; i < 5; i++)
        EXPECT_EQ(inventory.GetGem(i), i == 0 || i == 3 ? 1 : 0) << "gem " << int(i);
    EXPECT_EQ(active->GetScore().GetScore(), 123456u);
    EXPECT_EQ(active->GetScore().GetPendingPoints(), 0u);
    EXPECT_EQ(active->GetProgress().difficulty, 0);
    EXPECT_FALSE(active->GetProgress().godMode);
    EXPECT_EQ(active->GetTimer().GetActualTime(), 0u);
    EXPECT_EQ(active->GetTimer().GetRemainingTimeStop(), 0);
    EXPECT_EQ(active->GetState(), ActiveGameState::Playing);
    EXPECT_EQ(active->GetProgress().statusMessage, nullptr);
    EXPECT_EQ(game.GetMenu()->GetCalls(), std::vector<std::string>{"SetActive(0)"});
    // The hall starts with two chasers and an item; the save holds one chaser.
    EXPECT_EQ(active->GetStatistics().GetMonstersTotal(), 2);
    // Each found count equals the hall's total less what the save still holds: monsters 2 - 1 = 1,
    // items 1 - 0 = 1.
    EXPECT_EQ(active->GetStatistics().GetMonstersFound(), 1);
    EXPECT_EQ(active->GetStatistics().GetItemsTotal(), 1);
    EXPECT_EQ(active->GetStatistics().GetItemsFound(), 1);
}

// A name no entry carries, and saves the import cannot use, change nothing but the log.
TEST_F(DosSavedGameImportTest, UnusableSavesAreRefusedWithTheErrorLine)
{
    // No game is started in this fixture, so every refused load must still leave no level.
    const Level* before = nullptr;
    auto withoutRecords = Save({}, "EMPTY");
    // Not even the player's record is left.
    withoutRecords->objects.clear();
    auto outside = Save({}, "OUTSIDE");
    // The player record's x 30.5 lies outside the hall.
    outside->objects[0] = MakeDosSavedGameObject({1, 30.5f, 4.5f, 30, 4});
    auto pastTheLevels = Save({}, "PAST");
    // The harness has two levels, indices 0 and 1, so index 2 names none.
    pastTheLevels->levelIndex = 2;
    active->GetDosSavedGames().Add(std::move(withoutRecords));
    active->GetDosSavedGames().Add(std::move(outside));
    active->GetDosSavedGames().Add(std::move(pastTheLevels));
    active->SetState(ActiveGameState::IntroTitle);
    active->GetProgress().difficulty = 1;

    // "NOSUCH" and the empty name were never registered, while the other three were registered and
    // are refused on load.
    for (const std::string name : {"NOSUCH", "", "EMPTY", "OUTSIDE", "PAST"}) {
        const size_t count = MessageCount();
        active->LoadDosSavedGame(name);
        const std::vector<std::string> messages = MessagesSince(count);
        ASSERT_FALSE(messages.empty()) << name;
        // The error is the last line logged, and it carries the name asked for.
        EXPECT_EQ(messages.back(), "ERROR: Unable to load DOS saved game " + name);
        EXPECT_EQ(active->GetLevel(), before) << name;
        EXPECT_EQ(active->GetState(), ActiveGameState::IntroTitle) << name;
        EXPECT_EQ(active->GetProgress().difficulty, 1) << name;
    }

    // A game without the player's kind cannot load any.
    game.Definitions().erase(FakeKind::Player);
    // The messages are counted first, so only the lines this load adds are looked at.
    const size_t count = MessageCount();
    Load(Save({}, "GAME1"));
    EXPECT_EQ(MessagesSince(count).back(), "ERROR: Unable to load DOS saved game GAME1");
    EXPECT_EQ(active->GetLevel(), before);
}

}
