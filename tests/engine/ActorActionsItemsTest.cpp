// The actions of what the player picks up: items, keys and gems, scrolls, chests, the time
// stop, points and the level bonus.
#include "engine/Level.h"
#include "tests/engine/ActorActionsKit.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

using namespace ActorActionsKit;

TEST(ItemActions, OsselScrollsAreTakenAndRead)
{
    for (uint16_t kind = 27; kind <= 34; kind++) {
        SCOPED_TRACE(kind);
        auto play = Ossel();
        play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        play->PlaceBlocking(kind, 5.5f, 5.5f);
        const auto scroll = static_cast<uint8_t>(kind - 27);
        ASSERT_TRUE(play->ActorFramesUntil([&] { return play->Active().GetInventory().GetScroll(scroll) != 0; }, 20, 50));
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundScrollPickUp(" + std::to_string(scroll) + ")"), 1);
    }
}

TEST(ItemActions, PointsAndTheLevelBonus)
{
    RunningGameHarness play(Kinds());
    play.UseLevel(TestLevels::Walled(16, 12, 3, 4), 12.5f, 9.5f);
    play.PlaceBlocking(Own::Points, 5.5f, 5.5f);
    play.PlaceBlocking(Own::LevelBonus, 6.5f, 5.5f);
    play.ActorFrame(20);
    EXPECT_EQ(play.Active().GetScore().GetPendingPoints(), 250u + 500u);
    EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlaySoundPointsAdded"), 1);
}

class ItemActionsInEachGame : public ::testing::TestWithParam<ActionGame> {};

// Every item kind the player touches hands out its item once and leaves the level; the items
// found follow.
TEST_P(ItemActionsInEachGame, TouchedItemsGiveTheirItemAndGo)
{
    struct Case {
        uint16_t kind;
        const char* sound;
    };
    const Case cases[] = {
        {21, "PlaySoundZapperPickUp"}, {22, "PlaySoundXterminatorPickUp"}, {23, "PlaySoundPotionPickUp"},
        {35, "PlaySoundKeyPickUp(0)"}, {36, "PlaySoundKeyPickUp(1)"},     {37, "PlaySoundKeyPickUp(2)"},
        {38, "PlaySoundKeyPickUp(3)"}, {39, "PlaySoundKeyPickUp(4)"},     {40, "PlaySoundGemPickUp(0)"},
        {41, "PlaySoundGemPickUp(3)"}, {42, "PlaySoundGemPickUp(1)"},     {43, "PlaySoundGemPickUp(2)"},
        {44, "PlaySoundGemPickUp(4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto play = GetParam().play();
        if (c.kind == 39 && !play->Game().GetActorDefinitions().contains(39))
            continue; // a fifth key only where the game has one
        Level& level = play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        play->PlaceBlocking(c.kind, 5.5f, 5.5f);
        play->Active().GetStatistics().Init(level);
        ASSERT_EQ(play->Active().GetStatistics().GetItemsTotal(), 1);
        ASSERT_TRUE(play->ActorFramesUntil([&] { return level.GetBlockingActor(5, 5) == nullptr; }));
        EXPECT_EQ(CountOf(play->Game().GetSounds(), c.sound), 1);
        const PlayerInventory& inventory = play->Active().GetInventory();
        switch (c.kind) {
        case 21: EXPECT_EQ(inventory.GetZappers(), 1); break;
        case 22: EXPECT_EQ(inventory.GetXterminators(), 1); break;
        case 23: EXPECT_EQ(inventory.GetPotions(), 1); break;
        case 39: EXPECT_EQ(inventory.GetKey(0), 1); break;
        default:
            if (c.kind <= 38)
                EXPECT_EQ(inventory.GetKey(static_cast<uint8_t>(c.kind - 35)), 1);
            else
                EXPECT_EQ(inventory.GetGem(static_cast<uint8_t>(play->Kind(c.kind).actionParameter)), 1);
        }
        EXPECT_EQ(play->Active().GetStatistics().GetItemsFound(), 1);
    }
}

// A chest fills the player's pending items and stops the clock while the play step hands
// them out.
TEST_P(ItemActionsInEachGame, ChestsOpenWithTheClockStopped)
{
    for (uint16_t kind : {24, 25}) {
        SCOPED_TRACE(kind);
        auto play = GetParam().play();
        play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        play->PlaceBlocking(kind, 5.5f, 5.5f);
        SeedRandomSoNextIs([](int n) { return n % 5 == 3; }); // three Zappers
        ASSERT_TRUE(play->ActorFramesUntil([&] { return play->Active().GetProgress().chestOpen; }, 20, 50));
        EXPECT_TRUE(play->Active().GetTimer().IsPaused());
        EXPECT_TRUE(play->Active().GetInventory().HasPendingItems());
        EXPECT_EQ(play->Active().GetInventory().GetZappers(), 0);
    }
}

// Kind 26 starts the time stop (the sound only when none runs) in the playing state; in any
// other state it only stops being solid.
TEST_P(ItemActionsInEachGame, TheTimeStopItemStopsTheGameTime)
{
    for (const ActiveGameState state : {ActiveGameState::Playing, ActiveGameState::Automap}) {
        auto play = GetParam().play();
        Level& level = play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        Actor& item = play->PlaceBlocking(26, 5.5f, 5.5f);
        play->ActorFrame(20);
        ASSERT_EQ(item.GetState(), ActorState::Touched);
        play->Active().SetState(state);
        play->ActorFrame(20);
        const bool playing = state == ActiveGameState::Playing;
        EXPECT_EQ(play->Active().GetTimer().IsTimeStopRunning(), playing);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTimeStopStarted"), playing ? 1 : 0);
        if (!playing)
            continue;
        // The game time stands, so the item waits in its frame; a second one restarts the
        // stop without the sound.
        const uint32_t stopped = play->GameMs();
        play->ActorFrame(500);
        EXPECT_EQ(play->GameMs(), stopped);
        EXPECT_EQ(level.GetBlockingActor(5, 5), &item);
        Actor& second = play->PlaceBlocking(26, 5.5f, 6.5f);
        second.SetState(ActorState::Touched, play->GameMs());
        play->ActorFrame(20);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTimeStopStarted"), 1);
        EXPECT_EQ(play->Active().GetTimer().GetRemainingTimeStop(), 42857);
    }
}


INSTANTIATE_TEST_SUITE_P(Games, ItemActionsInEachGame, ::testing::Values(OsselGame, WyrmfallowGame, ThornreachGame),
                         ActionGameName);
