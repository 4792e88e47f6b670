/*
 * Tests how a running game handles keys, driven through RunningGameHarness. It covers cheat chords
 * made by holding F10 and tapping a letter, digit entry in the warp prompt, and plain keys for
 * scrolls, potions and the automap. Each test builds a harness from a Setup of three hand-made
 * halls, starts play at a level index and presses keys. It then checks the active game's state,
 * timer, inventory and progress, and the sounds the fake game recorded. The game id chosen in
 * Halls decides which rules apply, such as the next-level cheat and how warp digits map to levels.
 */
#include "tests/support/engine/RunningGameHarness.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = ActiveGameState;
using HandMadeLevels::Hall;

// Three levels give indices 0 to 2, so the warp and next-level tests have a real last level (2)
// and numbers that name no level. The game id defaults to 1.
RunningGameHarness::Setup Halls(int32_t gameId = 1)
{
    RunningGameHarness::Setup setup;
    setup.gameId = gameId;
    setup.levels = {Hall(10, 10, 5, 5), Hall(12, 12, 6, 6), Hall(8, 8, 3, 3)};
    return setup;
}

// The fake game hands out scrolls (a kind's frame carries GiveScroll), so scrolls can be read.
RunningGameHarness::Setup HallsWithScrolls()
{
    RunningGameHarness::Setup setup = Halls();
    // The prepare hook gets the FakeGame and changes the first frame of the Key kind's Touched
    // animation to GiveScroll. Plain Halls lacks this, and ScrollsStayShutInAGameWithoutThem
    // relies on that.
    setup.prepare = [](FakeGame& game) {
        game.Definitions().at(FakeKind::Key).animations[ActorState::Touched].frames[0].action =
            ActorAction::GiveScroll;
    };
    return setup;
}

// F10 is released after the tap so the modifier does not stay held into the test's later key
// presses.
void Cheat(RunningGameHarness& run, int32_t key)
{
    run.Press(SDLK_F10);
    run.Tap(key);
    run.Release(SDLK_F10);
}

}

TEST(ActiveGameCheats, FreeItemsGiveFourOfEachItemEveryKeyGemAndScroll)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    // Clearing records first means only the sounds caused by the cheat are compared below.
    run.Game().ClearRecords();
    Cheat(run, SDLK_i);
    EXPECT_EQ(run.Active().GetState(), State::FreeItemsBanner);
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    const PlayerInventory& inventory = run.Active().GetInventory();
    EXPECT_EQ(inventory.GetZappers(), 4);
    EXPECT_EQ(inventory.GetXterminators(), 4);
    EXPECT_EQ(inventory.GetPotions(), 4);
    for (uint8_t i = 0; i < 4; i++)
        EXPECT_EQ(inventory.GetKey(i), 1) << int(i);
    for (uint8_t i = 0; i < 5; i++)
        EXPECT_EQ(inventory.GetGem(i), 1) << int(i);
    for (uint8_t i = 0; i < 8; i++)
        EXPECT_EQ(inventory.GetScroll(i), 1) << int(i);
    // The expected order is four rounds of zapper, xterminator, potion and key n, which gives four
    // of each item and keys 0 to 3. Gems 0 to 4 and then scrolls 0 to 7 follow, matching the
    // inventory counts checked above.
    std::vector<std::string> expected;
    for (int key = 0; key < 4; key++) {
        expected.insert(expected.end(), {"PlaySoundZapperPickUp", "PlaySoundXterminatorPickUp", "PlaySoundPotionPickUp",
                                         "PlaySoundKeyPickUp(" + std::to_string(key) + ")"});
    }
    for (int gem = 0; gem < 5; gem++)
        expected.push_back("PlaySoundGemPickUp(" + std::to_string(gem) + ")");
    for (int scroll = 0; scroll < 8; scroll++)
        expected.push_back("PlaySoundScrollPickUp(" + std::to_string(scroll) + ")");
    EXPECT_EQ(run.Game().GetSounds(), expected);
}

TEST(ActiveGameCheats, GodModeTogglesOnEveryUse)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    Cheat(run, SDLK_g);
    EXPECT_TRUE(run.Active().GetProgress().godMode);
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    // Return dismisses the god-mode banner, and only then does the timer run again.
    run.Tap(SDLK_RETURN);
    EXPECT_FALSE(run.Active().GetTimer().IsPaused());
    Cheat(run, SDLK_g);
    EXPECT_FALSE(run.Active().GetProgress().godMode);
}

// The banners' cheats need a living player; the time stop and the automap do not.
TEST(ActiveGameCheats, ADeadPlayerCannotWarpOrTakeItems)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    // With health 0, the w, g and i cheats leave the state at Playing and give no items. The o
    // cheat still opens the automap with everything shown.
    run.Player().SetHealth(0);
    for (const int32_t key : {SDLK_w, SDLK_g, SDLK_i}) {
        Cheat(run, key);
        EXPECT_EQ(run.Active().GetState(), State::Playing) << key;
    }
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 0);
    Cheat(run, SDLK_o);
    EXPECT_EQ(run.Active().GetState(), State::Automap);
    EXPECT_TRUE(run.Active().GetAutomapView().IsShowingAll());
}

TEST(ActiveGameCheats, TimeStopStartsWithItsSoundAndRestartsWhileHeld)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    run.Game().ClearRecords();
    run.Press(SDLK_F10);
    run.Press(SDLK_z);
    run.Frame();
    EXPECT_TRUE(run.Active().GetTimer().IsTimeStopRunning());
    // The second frame keeps z held. The sound is still counted once, and the remaining time is
    // checked after both frames.
    run.Frame();
    run.Release(SDLK_z);
    run.Release(SDLK_F10);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundTimeStopStarted"), 1);
    EXPECT_EQ(run.Active().GetTimer().GetRemainingTimeStop(), 42857);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

TEST(ActiveGameCheats, TheNextLevelCheatIsTheFirstGamesOnlyAndStopsAtTheLast)
{
    for (const int32_t gameId : {1, 4}) {
        SCOPED_TRACE(gameId);
        RunningGameHarness run(Halls(gameId));
        run.StartPlaying(1);
        Cheat(run, SDLK_e);
        // Only game id 4 moves on, from level 1 to level 2 in EnteringLevel. Game 1 stays on level
        // 1 and keeps Playing.
        if (gameId == 4) {
            EXPECT_EQ(run.Active().GetState(), State::EnteringLevel);
            EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 2);
        } else {
            EXPECT_EQ(run.Active().GetState(), State::Playing);
            EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 1);
        }
    }
    RunningGameHarness last(Halls(4));
    last.StartPlaying(2);
    // Starting on level 2, the last of three, the cheat changes nothing and targetLevel stays 2.
    Cheat(last, SDLK_e);
    EXPECT_EQ(last.Active().GetState(), State::Playing);
    EXPECT_EQ(last.Active().GetProgress().targetLevel, 2);
}

TEST(ActiveGameWarp, DigitsKeepAtMostTwoCharactersAndBackspaceRemovesTheLast)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    Cheat(run, SDLK_w);
    ASSERT_EQ(run.Active().GetState(), State::WarpPrompt);
    // Trace: Backspace on an empty prompt keeps it empty, a third digit (3 after "12") is dropped,
    // keypad digits count like top-row digits, and a letter is ignored.
    const std::pair<int32_t, const char*> steps[] = {
        {SDLK_BACKSPACE, ""}, {SDLK_1, "1"},  {SDLK_2, "12"},     {SDLK_3, "12"},  {SDLK_BACKSPACE, "1"},
        {SDLK_BACKSPACE, ""}, {SDLK_KP_5, "5"}, {SDLK_KP_0, "50"}, {SDLK_BACKSPACE, "5"}, {SDLK_BACKSPACE, ""},
        {SDLK_KP_9, "9"},     {SDLK_a, "9"},
    };
    for (const auto& [key, digits] : steps) {
        run.Tap(key);
        EXPECT_EQ(run.Active().GetProgress().warpDigits, digits) << key;
    }
    // Escape leaves without warping and empties the prompt.
    run.Tap(SDLK_ESCAPE);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
    EXPECT_EQ(run.Active().GetProgress().warpDigits, "");
    EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 0);
}

// Return warps to the level the digits name (one less in the first game, which counts from
// 1); a number that names no level leaves the target as it was.
TEST(ActiveGameWarp, ReturnWarpsToAnExistingLevel)
{
    struct Case {
        int32_t gameId;
        std::vector<int32_t> digits;
        uint8_t expectedLevel;
    };
    // Traced by game: in game 4, digit n lands on level n-1 (1 goes to 0, 3 goes to 2), while
    // keypad 4 names no level and leaves it on 1, as does an empty prompt. In game 1, an empty
    // prompt goes to 0 and 2 goes to 2, while 3 and 99 leave it on 1.
    const Case cases[] = {
        {1, {}, 0}, {1, {SDLK_2}, 2}, {1, {SDLK_3}, 1}, {1, {SDLK_9, SDLK_9}, 1},
        {4, {}, 1}, {4, {SDLK_1}, 0}, {4, {SDLK_3}, 2}, {4, {SDLK_KP_4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.gameId << ", " << c.digits.size() << " digits");
        RunningGameHarness run(Halls(c.gameId));
        run.StartPlaying(1);
        Cheat(run, SDLK_w);
        for (const int32_t key : c.digits)
            run.Tap(key);
        run.Tap(SDLK_RETURN);
        EXPECT_EQ(run.Active().GetProgress().warpDigits, "");
        EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), c.expectedLevel);
        // Staying on the starting level keeps Playing; any change of level passes through
        // EnteringLevel.
        EXPECT_EQ(run.Active().GetState(), c.expectedLevel == 1 ? State::Playing : State::EnteringLevel);
    }
}

TEST(ActiveGamePlainKeys, DigitKeysReadAnOwnedScrollAndReturnClosesIt)
{
    RunningGameHarness run(HallsWithScrolls());
    run.StartPlaying(0);
    // The 4 key refers to scroll index 3, so the key is one above the index.
    run.Tap(SDLK_4);
    EXPECT_EQ(run.Active().GetProgress().shownScroll, ActiveGame::NoScroll) << "scroll 3 is not owned";
    run.Active().GetInventory().AddScroll(3);
    run.Tap(SDLK_4);
    EXPECT_EQ(run.Active().GetProgress().shownScroll, 3);
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    // Walking is off while a scroll is read.
    run.Press(SDLK_UP);
    run.Frames(3);
    run.Release(SDLK_UP);
    // Three frames with up held must leave the player's Y at 5.5.
    EXPECT_FLOAT_EQ(run.Player().GetY(), 5.5f);
    run.Tap(SDLK_RETURN);
    EXPECT_EQ(run.Active().GetProgress().shownScroll, ActiveGame::NoScroll);
    EXPECT_FALSE(run.Active().GetTimer().IsPaused());
}

TEST(ActiveGamePlainKeys, ScrollsStayShutInAGameWithoutThem)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    // Owning scroll 0 is not enough; without the GiveScroll frame, the 1 key shows nothing.
    run.Active().GetInventory().AddScroll(0);
    run.Tap(SDLK_1);
    EXPECT_EQ(run.Active().GetProgress().shownScroll, ActiveGame::NoScroll);
}

// A potion cures a hurt player to 100 and shows "Curing" for 428 ms of actual time.
TEST(ActiveGamePlainKeys, APotionCuresAHurtPlayer)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    run.Active().GetInventory().AddPotion();
    run.Frames(200); // past the difficulty greeting
    ASSERT_EQ(run.Active().GetProgress().statusMessage, nullptr);
    run.Game().ClearRecords();

    // At full health nothing happens and no sound plays.
    run.Tap(SDLK_SPACE);
    EXPECT_EQ(run.Active().GetInventory().GetPotions(), 1);
    EXPECT_TRUE(run.Game().GetSounds().empty());

    run.Player().SetHealth(40);
    run.Tap(SDLK_c);
    const uint32_t curedAt = run.Active().GetActualMs();
    EXPECT_EQ(run.Player().GetHealth(), 100);
    EXPECT_EQ(run.Active().GetInventory().GetPotions(), 0);
    EXPECT_EQ(run.Game().GetSounds(), std::vector<std::string>{"PlaySoundPotionUsed"});
    EXPECT_STREQ(run.Active().GetProgress().statusMessage, "Curing");
    // Frames of 1 ms find the very frame the message goes.
    ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetProgress().statusMessage == nullptr; }, 1000, 1));
    // With 1 ms frames, the message still shows 428 ms after the cure and is first gone at 429.
    EXPECT_EQ(run.Active().GetActualMs(), curedAt + 429);

    // Without a potion the player hears that there is none.
    run.Player().SetHealth(40);
    run.Game().ClearRecords();
    run.Tap(SDLK_SPACE);
    EXPECT_EQ(run.Player().GetHealth(), 40);
    EXPECT_EQ(run.Game().GetSounds(), std::vector<std::string>{"PlaySoundItemNotAvailable"});
}

TEST(ActiveGamePlainKeys, TheAutomapKeyOpensAndClosesTheMap)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    // Opening the automap with the key clears the show-all flag set here. It also pauses the timer
    // while the game still counts as active, and the second press unpauses it.
    run.Active().GetAutomapView().SetShowAll(true);
    run.Tap(SDLK_o);
    EXPECT_EQ(run.Active().GetState(), State::Automap);
    EXPECT_FALSE(run.Active().GetAutomapView().IsShowingAll());
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    EXPECT_TRUE(run.Active().IsGameActive());
    run.Tap(SDLK_o);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
    EXPECT_FALSE(run.Active().GetTimer().IsPaused());
}

TEST(ActiveGamePlainKeys, ModifiedKeysAreCheatsOnly)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    run.Active().GetInventory().AddPotion();
    run.Player().SetHealth(50);
    run.Press(SDLK_F10);
    // Space with F10 held is taken as a cheat chord, so health stays at 50 and the potion is kept.
    run.Tap(SDLK_SPACE);
    run.Release(SDLK_F10);
    EXPECT_EQ(run.Player().GetHealth(), 50) << "no potion with the cheat modifier held";
}
