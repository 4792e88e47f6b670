// What play is like once the in-game menu that Escape opened is left: by "return to game", by
// F1's help page, over a scroll or a door's message, and by Quit.
#include "tests/support/engine/RunningGameHarness.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using State = ActiveGameState;
using HandMadeLevels::Hall;
using HandMadeLevels::SetTile;
namespace Wall = HandMadeLevels::Wall;
namespace DoorFloor = HandMadeLevels::DoorFloor;

constexpr uint16_t FacingEast = 2;

// Three levels; on the first the player stands at (2, 4) facing east, towards a door at (5, 4)
// that needs the RED key. The fake game hands out scrolls, so scrolls can be read.
RunningGameHarness::Setup HallWithKeyDoor(int32_t gameId = 1)
{
    RunningGameHarness::Setup setup;
    setup.gameId = gameId;
    setup.levels = {Hall(14, 10, 2, 4, FacingEast), Hall(12, 12, 6, 6), Hall(10, 10, 5, 5)};
    SetTile(setup.levels[0], 5, 4, Wall::RedKeyDoor, DoorFloor::Opens);
    setup.prepare = [](FakeGame& game) {
        game.Definitions().at(FakeKind::Key).animations[ActorState::Touched].frames[0].action =
            ActorAction::GiveScroll;
    };
    return setup;
}

// The music setting of the game: the first game's own, the others' shared one.
void SwitchMusicOn(RunningGameHarness& run, int32_t gameId)
{
    run.GameSettings().GetEnum(gameId == 4 ? SettingMusic : SettingMusicBrackenset).SetIndex(1);
}

// The menu as a player opens it in play: Escape.
void OpenTheMenuWithEscape(RunningGameHarness& run)
{
    run.Tap(SDLK_ESCAPE);
    ASSERT_TRUE(run.Menu().IsActive());
    ASSERT_TRUE(run.Active().GetTimer().IsPaused());
}

void ReturnToGame(RunningGameHarness& run)
{
    run.Menu().QueueCommand(MenuCommand::ReturnToGame);
    run.Frame();
    ASSERT_FALSE(run.Menu().IsActive());
}

// Frames of play: whether the timer's actual time moved on during them.
bool TimeRuns(RunningGameHarness& run, int frames = 5)
{
    const uint32_t before = run.Active().GetTimer().GetActualTime();
    run.Frames(frames);
    return run.Active().GetTimer().GetActualTime() > before;
}

// Walks east until the door has said something or changed the state.
bool WalkIntoTheDoor(RunningGameHarness& run)
{
    run.Press(SDLK_UP);
    const bool reacted = run.RunUntil(
        [&] { return !run.Active().GetKeyMessage().empty() || run.Active().GetState() != State::Playing; }, 60);
    run.Release(SDLK_UP);
    return reacted;
}

} // namespace

// Escape, then either "return to game" or F1 and the end of the help page: in every game with
// a help page both come back to the same play, the clock running, the music on, the mouse
// taken, the menu's closing heard, and the player walking.
TEST(LeavingTheMenu, TheHelpPageReturnsToPlayAsReturningToTheGameDoes)
{
    struct Way {
        const char* name;
        std::function<void(RunningGameHarness&)> leave;
    };
    const Way ways[] = {
        {"return to game", [](RunningGameHarness& run) { ReturnToGame(run); }},
        {"F1, then the help page's key",
         [](RunningGameHarness& run) {
             run.Tap(SDLK_F1);
             ASSERT_EQ(run.Active().GetState(), State::HelpPage);
             ASSERT_FALSE(run.Menu().IsActive());
             run.Tap(SDLK_SPACE); // the fake game's help page is done at the first key
             ASSERT_EQ(run.Active().GetState(), State::Playing);
         }},
    };
    for (const int32_t gameId : {0, 1, 2, 3}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.name) + ", game " + std::to_string(gameId));
            RunningGameHarness run(HallWithKeyDoor(gameId));
            SwitchMusicOn(run, gameId);
            run.StartPlaying();
            ASSERT_NO_FATAL_FAILURE(OpenTheMenuWithEscape(run));
            run.Game().ClearRecords();

            ASSERT_NO_FATAL_FAILURE(way.leave(run));
            EXPECT_FALSE(run.Menu().IsActive());
            EXPECT_FALSE(run.Active().GetTimer().IsPaused());
            EXPECT_TRUE(run.Active().IsGameActive());
            EXPECT_EQ(run.Game().Audio().GetCalls(), std::vector<std::string>{"StartMusic(0)"});
            EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundMenuToggled(0)"), 1);
            EXPECT_TRUE(TimeRuns(run));
            const float startX = run.Player().GetX();
            run.Press(SDLK_UP);
            run.Frames(5);
            run.Release(SDLK_UP);
            EXPECT_GT(run.Player().GetX(), startX + 0.1f);
        }
    }
}

// The menu closed over a scroll, a door's message or a key being used leaves the clock
// stopped, so nothing acts while the player reads; dismissing it starts the clock again.
TEST(LeavingTheMenu, ClosingItOverAScrollOrADoorsMessageKeepsTheClockStopped)
{
    struct Case {
        const char* name;
        std::function<void(RunningGameHarness&)> show;
        std::function<bool(RunningGameHarness&)> shows;
        std::function<void(RunningGameHarness&)> dismiss;
    };
    const auto messageShows = [](RunningGameHarness& run) { return !run.Active().GetKeyMessage().empty(); };
    const Case cases[] = {
        {"scroll",
         [](RunningGameHarness& run) {
             run.Active().GetInventory().AddScroll(3);
             run.Tap(SDLK_4);
         },
         [](RunningGameHarness& run) { return run.Active().GetProgress().shownScroll == 3; },
         [](RunningGameHarness& run) { run.Tap(SDLK_RETURN); }},
        {"door message", [](RunningGameHarness& run) { ASSERT_TRUE(WalkIntoTheDoor(run)); }, messageShows,
         [](RunningGameHarness& run) { run.Tap(SDLK_k); }},
        {"key use",
         [](RunningGameHarness& run) {
             run.Active().GetInventory().AddKey(0);
             ASSERT_TRUE(WalkIntoTheDoor(run));
             ASSERT_EQ(run.Active().GetKeyMessage(), "You use a RED key");
         },
         messageShows,
         [&](RunningGameHarness& run) { ASSERT_TRUE(run.RunUntil([&] { return !messageShows(run); }, 200)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGameHarness run(HallWithKeyDoor());
        run.StartPlaying();
        ASSERT_NO_FATAL_FAILURE(c.show(run));
        ASSERT_TRUE(c.shows(run));
        ASSERT_TRUE(run.Active().GetTimer().IsPaused());

        ASSERT_NO_FATAL_FAILURE(OpenTheMenuWithEscape(run));
        ASSERT_NO_FATAL_FAILURE(ReturnToGame(run));
        EXPECT_TRUE(c.shows(run)) << "the menu's closing dismisses nothing";
        EXPECT_TRUE(run.Active().GetTimer().IsPaused());
        EXPECT_FALSE(TimeRuns(run));

        ASSERT_NO_FATAL_FAILURE(c.dismiss(run));
        EXPECT_FALSE(c.shows(run));
        EXPECT_FALSE(run.Active().GetTimer().IsPaused());
        EXPECT_TRUE(TimeRuns(run));
    }
}

// Quit chosen 160 ms into a level, while the difficulty's greeting still shows: the first game
// quits in that frame without a word, the others after their two seconds of farewell.
TEST(LeavingTheMenu, QuitWaitsOnlyForTheFarewell)
{
    struct Case {
        int32_t gameId;
        const char* farewell;
        int framesOfFarewell; // of 1 ms, after the frame that took the command
    };
    for (const Case& c : {Case{4, nullptr, 0}, Case{2, "FARE THEE WELL!", 2001}}) {
        SCOPED_TRACE(c.gameId);
        RunningGameHarness run(HallWithKeyDoor(c.gameId));
        run.StartPlaying();
        run.Frames(9); // 160 ms into the level
        ASSERT_NE(run.Active().GetProgress().statusMessage, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenTheMenuWithEscape(run));
        run.Menu().QueueCommand(MenuCommand::Quit);
        bool quit = run.Frame(1);
        EXPECT_STREQ(run.Active().GetProgress().statusMessage, c.farewell);
        int frames = 0;
        while (!quit && frames < 5000) {
            quit = run.Frame(1);
            frames++;
        }
        EXPECT_TRUE(quit);
        EXPECT_EQ(frames, c.framesOfFarewell);
    }
}
