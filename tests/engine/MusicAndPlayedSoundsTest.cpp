// What the running game asks of the game's audio player: the music on entering play and off
// whenever play is interrupted, and the sounds it plays by index (the first game's wall bump, a
// monster's hurt sound when the player's shot hits it).
#include "tests/support/engine/RunningGameHarness.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using State = ActiveGameState;
using Calls = std::vector<std::string>;
using HandMadeLevels::Hall;
using HandMadeLevels::SetTile;

constexpr int32_t ShootKey = SDLK_RCTRL;

RunningGameHarness::Setup Halls(int32_t gameId)
{
    RunningGameHarness::Setup setup;
    setup.gameId = gameId;
    setup.levels = {Hall(10, 10, 5, 5), Hall(12, 12, 6, 6), Hall(8, 8, 3, 3)};
    return setup;
}

SettingId OwnMusicSetting(int32_t gameId) { return gameId == 4 ? SettingMusic : SettingMusicBrackenset; }

const Calls& AudioCalls(RunningGameHarness& run) { return run.Game().Audio().GetCalls(); }

void Cheat(RunningGameHarness& run, int32_t key)
{
    run.Press(SDLK_F10);
    run.Tap(key);
    run.Release(SDLK_F10);
}

} // namespace

// A new game chosen in the menu that Escape opened on the title: the music starts when the
// level's banner gives way to play, by the game's own music setting, and not under the menu.
TEST(MusicInPlay, StartsWhenTheLevelBannerEnds)
{
    struct Case {
        const char* name;
        int32_t gameId;
        SettingId musicOn;
        bool menuOverTheBanner;
        Calls whenPlayBegins;
    };
    const Case cases[] = {
        {"first game, its own setting", 4, SettingMusic, false, {"StartMusic(0)"}},
        {"second game, its own setting", 2, SettingMusicBrackenset, false, {"StartMusic(0)"}},
        {"second game, the first game's setting", 2, SettingMusic, false, {}},
        {"the menu opened over the banner", 2, SettingMusicBrackenset, true, {"StopMusic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGameHarness run(Halls(c.gameId));
        run.GameSettings().GetEnum(c.musicOn).SetIndex(1);
        run.Frame();
        run.Tap(SDLK_ESCAPE);
        ASSERT_TRUE(run.Menu().IsActive());
        run.Menu().QueueCommand(MenuCommand::NewGameNormal);
        run.Frame();
        ASSERT_EQ(run.Active().GetState(), State::EnteringLevel);
        run.Frame(); // the first frame after the level's start only takes the times
        run.Game().ClearRecords(); // Escape stopped the music on the title
        if (c.menuOverTheBanner)
            run.Tap(SDLK_ESCAPE);
        EXPECT_EQ(AudioCalls(run), c.menuOverTheBanner ? Calls{"StopMusic"} : Calls{}) << "no music over the banner";

        ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetState() == State::Playing; }, 300));
        run.Frames(3);
        EXPECT_EQ(AudioCalls(run), c.whenPlayBegins);
        if (!c.menuOverTheBanner)
            continue;
        run.Menu().QueueCommand(MenuCommand::ReturnToGame);
        run.Frame();
        EXPECT_EQ(AudioCalls(run), (Calls{"StopMusic", "StartMusic(0)"}));
    }
}

// Whatever takes the player out of play stops the music: the mouse leaving the window, F2, F3,
// F4 and Escape.
TEST(MusicInPlay, StopsWhenPlayIsInterrupted)
{
    struct Case {
        const char* name;
        std::function<void(RunningGameHarness&)> interrupt;
    };
    const Case cases[] = {
        {"mouse out of the window",
         [](RunningGameHarness& run) {
             run.Input().SetMouseInWindow(false);
             run.Frame();
         }},
        {"F2", [](RunningGameHarness& run) { run.Tap(SDLK_F2); }},
        {"F3", [](RunningGameHarness& run) { run.Tap(SDLK_F3); }},
        {"F4", [](RunningGameHarness& run) { run.Tap(SDLK_F4); }},
        {"Escape", [](RunningGameHarness& run) { run.Tap(SDLK_ESCAPE); }},
    };
    for (const int32_t gameId : {2, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", game " + std::to_string(gameId));
            RunningGameHarness run(Halls(gameId));
            run.GameSettings().GetEnum(OwnMusicSetting(gameId)).SetIndex(1);
            run.StartPlaying();
            run.Game().ClearRecords();
            c.interrupt(run);
            EXPECT_EQ(AudioCalls(run), Calls{"StopMusic"});
        }
    }
}

// A warp to the next level: the first game stops the music for its level change and starts it
// again after the three seconds of its banner; the others let it play on and start it again
// after their two.
TEST(MusicInPlay, TheFirstGameStopsItForALevelChange)
{
    struct Case {
        int32_t gameId;
        int32_t digitOfTheSecondLevel; // the first game counts its levels from 1
        Calls atTheChange;
        uint32_t bannerMs;
    };
    for (const Case& c : {Case{4, SDLK_2, {"StopMusic"}, 3000}, Case{2, SDLK_1, {}, 2000}}) {
        SCOPED_TRACE(c.gameId);
        RunningGameHarness run(Halls(c.gameId));
        run.GameSettings().GetEnum(OwnMusicSetting(c.gameId)).SetIndex(1);
        run.StartPlaying();
        Cheat(run, SDLK_w);
        run.Tap(c.digitOfTheSecondLevel);
        run.Game().ClearRecords();
        run.Tap(SDLK_RETURN);
        ASSERT_EQ(run.CurrentLevel().GetLevelIndex(), 1);
        ASSERT_EQ(run.Active().GetState(), State::EnteringLevel);
        EXPECT_EQ(AudioCalls(run), c.atTheChange);

        const uint32_t changedAt = run.Now();
        ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetState() == State::Playing; }, 4000, 1));
        EXPECT_EQ(run.Now(), changedAt + c.bannerMs + 1);
        Calls all = c.atTheChange;
        all.push_back("StartMusic(0)");
        EXPECT_EQ(AudioCalls(run), all);
    }
}

// Walking into the hall's north wall: the first game plays its sound 0 at the bump, the others
// walk into walls silently.
TEST(SoundsByIndex, OnlyTheFirstGameSoundsAWallBump)
{
    for (const int32_t gameId : {1, 2, 4}) {
        SCOPED_TRACE(gameId);
        RunningGameHarness run(Halls(gameId));
        run.StartPlaying();
        run.Press(SDLK_UP);
        run.Frames(80);
        run.Release(SDLK_UP);
        ASSERT_LT(run.Player().GetY(), 1.5f) << "the player stands at the wall";
        const int bumps = CountOf(AudioCalls(run), "Play(0)");
        if (gameId == 4)
            EXPECT_GT(bumps, 0);
        else
            EXPECT_EQ(bumps, 0);
        EXPECT_EQ(static_cast<size_t>(bumps), AudioCalls(run).size()) << "nothing else is played by index";
    }
}

// A monster placed by its spawn code seven tiles ahead of the player; one shot: the monster is
// hurt and its kind's hurt sound plays.
TEST(SoundsByIndex, APlayersShotThatHitsAMonsterPlaysItsKindsHurtSound)
{
    struct Case {
        const char* name;
        uint16_t spawnCode; // at difficulty 0
        uint16_t kind;
        const char* hurtSound;
    };
    const Case cases[] = {
        {"melee chaser", 20, FakeKind::MeleeChaser, "Play(17)"},
        {"ranged shooter", 27, FakeKind::RangedShooter, "Play(22)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGameHarness::Setup setup = Halls(1);
        setup.levels[0] = Hall(12, 16, 5, 13);
        SetTile(setup.levels[0], 5, 6, HandMadeLevels::Wall::Open, c.spawnCode);
        RunningGameHarness run(setup);
        run.StartPlaying();
        // The monster may walk, but one shot does not kill it: it lives on in the grid.
        const Actor* monster = run.CurrentLevel().GetBlockingActor(5, 6);
        ASSERT_NE(monster, nullptr);
        ASSERT_EQ(monster->GetDefinition().id, c.kind);
        const int16_t health = monster->GetHealth();
        run.Game().ClearRecords();

        run.Tap(ShootKey);
        ASSERT_TRUE(run.RunUntil([&] { return !AudioCalls(run).empty(); }, 100));
        EXPECT_EQ(AudioCalls(run), Calls{c.hurtSound});
        EXPECT_LT(monster->GetHealth(), health);
    }
}
