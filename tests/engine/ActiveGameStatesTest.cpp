/*
 * Drives a running game through RunningGameHarness over three hand-made halls: keys are pressed
 * and tapped, menu commands are queued, frames are stepped, and the tests then check the state,
 * timer, progress, recorded sounds and recorded menu calls. The helpers at the top build the
 * harness setup and wrap a cheat as F10 held around a key, and a menu command as the menu made
 * active, the command queued and one frame run. The first frame after construction or a level
 * start only takes the times, so most tests run one frame or start play before their input. The
 * tests treat game id 4 as the first game and 0 as the shareware one.
 */
#include "tests/support/engine/RunningGameHarness.h"

#include "audio/SoundManager.h"
#include "platform/Log.h"
#include "tests/audio/OfflineAudio.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using State = ActiveGameState;
using HandMadeLevels::Hall;

// Three levels, indices 0 to 2, so target-level tests have other levels to move to.
std::vector<MapArchiveWriter::Level> ThreeHalls()
{
    return {Hall(10, 10, 5, 5), Hall(12, 12, 6, 6), Hall(8, 8, 3, 3)};
}

// Game id 1 unless a test asks for another.
RunningGameHarness::Setup Halls(int32_t gameId = 1)
{
    RunningGameHarness::Setup setup;
    setup.gameId = gameId;
    setup.levels = ThreeHalls();
    return setup;
}

// Matches the recorded text exactly, arguments included, as in "PlaySoundMenuToggled(1)".
bool HasSound(const FakeGame& game, const std::string& sound)
{
    const auto& sounds = game.GetSounds();
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

bool HasCall(FakeMenu& menu, const std::string& call)
{
    const auto& calls = menu.GetCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// F10 is held while the key is tapped; the "w without the modifier walks" row shows that the same
// key without F10 is not a cheat.
void Cheat(RunningGameHarness& run, int32_t key)
{
    run.Press(SDLK_F10);
    run.Tap(key);
    run.Release(SDLK_F10);
}

// The menu is made active before the command is queued, and a single frame handles it.
void Command(RunningGameHarness& run, MenuCommand command)
{
    run.Menu().SetActive(true);
    run.Menu().QueueCommand(command);
    run.Frame();
}

// A frame that does nothing at all: the timer's time stands where it stood.
bool TimerStandsStill(RunningGameHarness& run)
{
    const uint32_t before = run.Active().GetTimer().GetActualTime();
    run.Advance(50);
    return run.Active().GetTimer().GetActualTime() == before;
}

}

// Title, Return, 'w' (warrior), Return, Return: the level banner, then play, with the
// difficulty's greeting on the status line until actual time 3000.
TEST(ActiveGameStates, ScriptedStartFromTheTitleToPlaying)
{
    RunningGameHarness run(Halls());
    // The first frame after construction only takes the times: Return stays newly pressed.
    run.Press(SDLK_RETURN);
    run.Frame();
    EXPECT_EQ(run.Active().GetState(), State::IntroTitle);
    EXPECT_TRUE(run.Input().IsKeyNewlyPressed(SDLK_RETURN));
    // This frame handles the Return that is still counted as newly pressed and leaves the title;
    // after it the key is no longer newly pressed.
    run.Release(SDLK_RETURN);
    run.Frame();
    EXPECT_EQ(run.Active().GetState(), State::IntroChooseDifficulty);
    EXPECT_FALSE(run.Input().IsKeyNewlyPressed(SDLK_RETURN));

    // 'w' chooses difficulty 2.
    run.Tap(SDLK_w);
    EXPECT_EQ(run.Active().GetState(), State::IntroDifficultyChosen);
    EXPECT_EQ(run.Active().GetProgress().difficulty, 2);
    run.Tap(SDLK_RETURN);
    EXPECT_EQ(run.Active().GetState(), State::IntroLastPicture);
    run.Tap(SDLK_RETURN);
    // Taken right after the tap that enters the level, so the banner's length is measured from
    // here.
    const uint32_t bannerStart = run.Now();
    ASSERT_EQ(run.Active().GetState(), State::EnteringLevel);
    ASSERT_NE(run.Active().GetLevel(), nullptr) << "the level is loaded with the banner";
    EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 0);
    EXPECT_STREQ(run.Active().GetProgress().statusMessage, "*** WARRIOR ***");
    EXPECT_FLOAT_EQ(run.Player().GetX(), 5.5f);
    EXPECT_EQ(run.Player().GetHealth(), 100);

    // Frames of 1 ms find the very frame of each change.
    ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetState() == State::Playing; }, 3000, 1));
    // The banner lasts 2000 ms, and with 1 ms frames the state changes on the first frame past it:
    // 2000 + 1.
    EXPECT_EQ(run.Now(), bannerStart + 2001);
    // Entering from the intro requests the fade even in game 1, where a plain level change does
    // not.
    EXPECT_TRUE(run.Active().GetProgress().fadeRequested);

    // The greeting stays until actual time 3000, counted from the level start.
    ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetProgress().statusMessage == nullptr; }, 3000, 1));
    // The greeting clears on the first 1 ms frame after actual time 3000, so 3000 + 1.
    EXPECT_EQ(run.Active().GetActualMs(), 3001u);
}

TEST(ActiveGameStates, NoviceIsGreetedAsNovice)
{
    RunningGameHarness run(Halls());
    run.Frame();
    run.Tap(SDLK_RETURN);
    // 'n' chooses difficulty 0.
    run.Tap(SDLK_n);
    EXPECT_EQ(run.Active().GetProgress().difficulty, 0);
    run.Tap(SDLK_RETURN);
    run.Tap(SDLK_RETURN);
    EXPECT_STREQ(run.Active().GetProgress().statusMessage, "*** NOVICE ***");
}

// After every level start the first frame only takes the times.
TEST(ActiveGameStates, TheFirstFrameAfterALevelStartOnlyTakesTheTimes)
{
    RunningGameHarness run(Halls());
    run.Frame();
    // The level is started directly, so the following frame is again one that only takes the
    // times.
    run.Active().StartLevel(0);
    run.Active().SetState(State::Playing);
    run.Press(SDLK_UP);
    run.Press(SDLK_ESCAPE);
    // In this frame neither the held Up nor the new Escape is acted on: the player stays at Y 5.5
    // and the menu stays closed.
    run.Frame();
    EXPECT_FLOAT_EQ(run.Player().GetY(), 5.5f);
    EXPECT_FALSE(run.Menu().IsActive());
    EXPECT_TRUE(run.Input().IsKeyNewlyPressed(SDLK_ESCAPE));
    EXPECT_EQ(run.Active().GetActualMs(), 16u);
    // The second frame sees the Escape that is still newly pressed and opens the menu.
    run.Frame();
    EXPECT_TRUE(run.Menu().IsActive());
}

// One row of the transition table: the game id, the state the game is put in, the event run on it
// and the state expected after it.
struct Transition {
    const char* name;
    int32_t gameId;
    State from;
    std::function<void(RunningGameHarness&)> event;
    State to;
};

// These wrappers turn a key tap, a cheat or a menu command into an event with one shared type, so
// the rows below can mix them.
std::function<void(RunningGameHarness&)> TapKey(int32_t key)
{
    return [key](RunningGameHarness& run) { run.Tap(key); };
}

std::function<void(RunningGameHarness&)> CheatKey(int32_t key)
{
    return [key](RunningGameHarness& run) { Cheat(run, key); };
}

std::function<void(RunningGameHarness&)> MenuCommandEvent(MenuCommand command)
{
    return [command](RunningGameHarness& run) { Command(run, command); };
}

TEST(ActiveGameStates, TransitionsOfTheStateMachine)
{
    // The event for rows whose change needs nothing but one frame.
    const auto frame = [](RunningGameHarness& run) { run.Frame(); };
    const Transition transitions[] = {
        {"title, Return", 1, State::IntroTitle, TapKey(SDLK_RETURN), State::IntroChooseDifficulty},
        {"title, Return, first game (the menu opens)", 4, State::IntroTitle, TapKey(SDLK_RETURN), State::IntroTitle},
        {"difficulty, n", 1, State::IntroChooseDifficulty, TapKey(SDLK_n), State::IntroDifficultyChosen},
        {"difficulty, w", 1, State::IntroChooseDifficulty, TapKey(SDLK_w), State::IntroDifficultyChosen},
        {"difficulty page, Return", 1, State::IntroDifficultyChosen, TapKey(SDLK_RETURN), State::IntroLastPicture},
        {"last picture, Return", 1, State::IntroLastPicture, TapKey(SDLK_RETURN), State::EnteringLevel},
        {"play, cheat w", 1, State::Playing, CheatKey(SDLK_w), State::WarpPrompt},
        {"play, cheat g", 1, State::Playing, CheatKey(SDLK_g), State::GodModeBanner},
        {"play, cheat i", 1, State::Playing, CheatKey(SDLK_i), State::FreeItemsBanner},
        {"play, cheat o", 1, State::Playing, CheatKey(SDLK_o), State::Automap},
        {"play, Automap action", 1, State::Playing, TapKey(SDLK_o), State::Automap},
        {"play, w without the modifier walks", 1, State::Playing, TapKey(SDLK_w), State::Playing},
        {"play, F1", 1, State::Playing, TapKey(SDLK_F1), State::HelpPage},
        {"play, F1, first game (no help page)", 4, State::Playing, TapKey(SDLK_F1), State::Playing},
        {"play, target level differs", 1, State::Playing,
         [](RunningGameHarness& run) {
             // Level 0 is being played, so target level 1 differs from it, and the next frame
             // starts the change.
             run.Active().GetProgress().targetLevel = 1;
             run.Frame();
         },
         State::EnteringLevel},
        {"warp prompt, Return", 1, State::WarpPrompt, TapKey(SDLK_RETURN), State::Playing},
        {"warp prompt, Escape", 1, State::WarpPrompt, TapKey(SDLK_ESCAPE), State::Playing},
        {"god mode banner, Return", 1, State::GodModeBanner, TapKey(SDLK_RETURN), State::Playing},
        {"god mode banner, Escape", 1, State::GodModeBanner, TapKey(SDLK_ESCAPE), State::Playing},
        {"free items banner, Return", 1, State::FreeItemsBanner, TapKey(SDLK_RETURN), State::Playing},
        {"free items banner, Escape", 1, State::FreeItemsBanner, TapKey(SDLK_ESCAPE), State::Playing},
        {"exit question, y", 1, State::ExitQuestion, TapKey(SDLK_y), State::Playing},
        {"exit question, n", 1, State::ExitQuestion, TapKey(SDLK_n), State::Playing},
        {"exit question, other key", 1, State::ExitQuestion, TapKey(SDLK_k), State::ExitQuestion},
        {"help page, its input done", 1, State::HelpPage, frame, State::Playing},
        {"automap, Return", 1, State::Automap, TapKey(SDLK_RETURN), State::Playing},
        {"automap, Automap action", 1, State::Automap, TapKey(SDLK_o), State::Playing},
        {"ending at step 0 stays", 1, State::EndingSequence, frame, State::EndingSequence},
        {"menu NewGame", 1, State::Playing, MenuCommandEvent(MenuCommand::NewGame), State::IntroChooseDifficulty},
        {"menu NewGameEasy", 1, State::Playing, MenuCommandEvent(MenuCommand::NewGameEasy), State::EnteringLevel},
        {"menu NewGameNormal", 1, State::IntroTitle, MenuCommandEvent(MenuCommand::NewGameNormal),
         State::EnteringLevel},
        {"menu NewGameHard", 1, State::Automap, MenuCommandEvent(MenuCommand::NewGameHard), State::EnteringLevel},
        {"menu Quit", 1, State::Playing, MenuCommandEvent(MenuCommand::Quit), State::Quitting},
        {"menu EndGame", 1, State::Playing, MenuCommandEvent(MenuCommand::EndGame), State::IntroTitle},
    };
    for (const Transition& transition : transitions) {
        SCOPED_TRACE(transition.name);
        RunningGameHarness run(Halls(transition.gameId));
        // This relies on the enum putting the four intro states before EnteringLevel: every state
        // from there on is given a played level 0.
        if (transition.from >= State::EnteringLevel) {
            run.StartPlaying(0);
            // The state is set after play starts, so the row's starting state replaces whatever
            // state starting play leaves.
            run.Active().SetState(transition.from);
        } else {
            run.Frame();
            run.Active().SetState(transition.from);
        }
        transition.event(run);
        EXPECT_EQ(run.Active().GetState(), transition.to);
    }
}

TEST(ActiveGameStates, ReturnOnTheFirstGamesTitleOpensTheMenuSilently)
{
    RunningGameHarness run(Halls(4));
    run.Frame();
    run.Tap(SDLK_RETURN);
    EXPECT_TRUE(run.Menu().IsActive());
    // Silent means nothing at all was recorded, not even the menu-toggle sound.
    EXPECT_TRUE(run.Game().GetSounds().empty());
}

// The level banner of a level change lasts 2000 ms of SDL time, 3000 ms with a fade in the
// first game.
TEST(ActiveGameStates, ALevelChangeShowsTheBannerForTwoOrThreeSeconds)
{
    for (const int32_t gameId : {1, 4}) {
        SCOPED_TRACE(gameId);
        RunningGameHarness run(Halls(gameId));
        run.StartPlaying(0);
        // The health is lowered first, so after the change a value of 60 rather than 100 shows
        // that it carried over.
        run.Player().SetHealth(60);
        run.Active().GetProgress().targetLevel = 2;
        run.Frame();
        const uint32_t start = run.Now();
        ASSERT_EQ(run.Active().GetState(), State::EnteringLevel);
        EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 2);
        EXPECT_EQ(run.Player().GetHealth(), 60) << "health carries over";
        EXPECT_EQ(run.Active().GetProgress().fadeRequested, gameId == 4);
        // As in the scripted start, the state changes on the first 1 ms frame past the banner,
        // hence the + 1 below.
        const uint32_t banner = gameId == 4 ? 3000 : 2000;
        ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetState() == State::Playing; }, 4000, 1));
        EXPECT_EQ(run.Now(), start + banner + 1);
    }
}

TEST(ActiveGameStates, QuitShowsTheFarewellForTwoSecondsThenQuits)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    run.Active().OpenMenu();
    Command(run, MenuCommand::Quit);
    EXPECT_EQ(run.Active().GetState(), State::Quitting);
    EXPECT_STREQ(run.Active().GetProgress().statusMessage, "FARE THEE WELL!");
    // Although the menu was opened, the timer runs during the farewell, so the two seconds pass in
    // actual time.
    EXPECT_FALSE(run.Active().GetTimer().IsPaused());
    const uint32_t quitAt = run.Active().GetActualMs();
    int frames = 0;
    // Frame returns true once the game quits; the 3000-frame cap keeps the loop from running
    // forever if it never does.
    while (!run.Frame(1) && frames < 3000)
        frames++;
    EXPECT_EQ(run.Active().GetActualMs(), quitAt + 2001);
}

TEST(ActiveGameStates, TheFirstGameQuitsInTheSameFrameWithoutAFarewell)
{
    RunningGameHarness run(Halls(4));
    run.Frame();
    run.Menu().SetActive(true);
    run.Menu().QueueCommand(MenuCommand::Quit);
    // The first game quits in the very frame that handles the command.
    EXPECT_TRUE(run.Frame());
}

TEST(ActiveGameStates, F1OpensTheHelpPageOverTheMenuAndLeavesWhenTheGameSaysSo)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    run.Menu().SetActive(true);
    // F1 acts even with the menu open, and it closes the menu.
    run.Tap(SDLK_F1);
    EXPECT_EQ(run.Active().GetState(), State::HelpPage);
    EXPECT_FALSE(run.Menu().IsActive());
    run.Frame(); // FakeGame's help input is done at once
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

TEST(ActiveGameStates, EscapeOpensTheMenuAndPausesPlay)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    EXPECT_TRUE(run.Active().IsGameActive());
    run.Tap(SDLK_ESCAPE);
    EXPECT_TRUE(run.Menu().IsActive());
    EXPECT_FALSE(run.Active().IsGameActive());
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    EXPECT_TRUE(HasSound(run.Game(), "PlaySoundMenuToggled(1)"));
    // The paused timer holds actual time still through a 50 ms frame.
    EXPECT_TRUE(TimerStandsStill(run));

    // Return to the game: the menu closes, the timer runs and the frame ends there.
    run.Menu().QueueCommand(MenuCommand::ReturnToGame);
    // Return is held and the state is moved to a banner that Return would leave. The banner still
    // showing afterwards proves that the frame which closed the menu handled nothing more.
    run.Press(SDLK_RETURN);
    run.Active().SetState(State::GodModeBanner);
    run.Frame();
    run.Release(SDLK_RETURN);
    EXPECT_FALSE(run.Menu().IsActive());
    EXPECT_EQ(run.Active().GetState(), State::GodModeBanner) << "Return was not handled in that frame";
    // Once released, the Return is no longer newly pressed, so it does not reach the next frame
    // either.
    EXPECT_FALSE(run.Input().IsKeyNewlyPressed(SDLK_RETURN));
}

TEST(ActiveGameStates, EscapeWithTheDeadPlayerEntersTheHighScore)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(1);
    run.Active().GetScore().AddPoints(500);
    run.Player().SetHealth(0);
    // This frame sees the health at 0 and pauses the timer before Escape is pressed.
    run.Frame();
    EXPECT_TRUE(run.Active().GetTimer().IsPaused()) << "death pauses the timer";
    run.Tap(SDLK_ESCAPE);
    // The first argument is the value given to StartPlaying and the second is the score; the score
    // itself is left at 500.
    EXPECT_TRUE(HasCall(run.Menu(), "EnterHighScore(1,500)"));
    EXPECT_EQ(run.Active().GetScore().GetScore(), 500u);
}

TEST(ActiveGameStates, LosingTheMouseInPlayOpensTheMenuAndForgetsTheKeys)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    run.Press(SDLK_UP);
    // The mouse leaving the window is handled as a frame's input, without any key being pressed.
    run.Input().SetMouseInWindow(false);
    run.Frame();
    EXPECT_TRUE(run.Menu().IsActive());
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    EXPECT_TRUE(HasSound(run.Game(), "PlaySoundMenuToggled(1)"));
    // The held Up is dropped, so it does not keep acting once play resumes.
    EXPECT_FALSE(run.Input().IsKeyHeld(SDLK_UP));
}

// F2, F3 and F4 open their pages in every state, the title included, and pause the timer.
TEST(ActiveGameStates, FunctionKeysOpenTheMenuPagesInEveryState)
{
    // Each function key is paired with the menu call it has to produce.
    const std::pair<int32_t, const char*> keys[] = {
        {SDLK_F2, "OpenSoundPage"}, {SDLK_F3, "OpenSaveGamePage"}, {SDLK_F4, "OpenLoadGamePage"}};
    for (const auto& [key, call] : keys) {
        for (const State state : {State::IntroTitle, State::Playing, State::Automap}) {
            SCOPED_TRACE(call);
            RunningGameHarness run(Halls());
            // The title needs only the construction frame, while the other states need a played
            // level; the state under test is set afterwards.
            if (state == State::IntroTitle)
                run.Frame();
            else
                run.StartPlaying(0);
            run.Active().SetState(state);
            run.Tap(key);
            EXPECT_TRUE(HasCall(run.Menu(), call));
            EXPECT_TRUE(run.Active().GetTimer().IsPaused());
        }
    }
}

TEST(ActiveGameStates, F10OnTheSharewareTitleOpensTheExtraPage)
{
    // Only game id 0 opens the extra page; game id 1 with the same key does not.
    for (const int32_t gameId : {0, 1}) {
        RunningGameHarness run(Halls(gameId));
        run.Frame();
        run.Tap(SDLK_F10);
        EXPECT_EQ(HasCall(run.Menu(), "OpenExtraPage"), gameId == 0) << gameId;
    }
}

// The ending plays its six sounds one after another, then waits at step 12 for a key.
TEST(ActiveGameStates, TheEndingPlaysItsSoundsThenAKeyOpensTheHighScores)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(2);
    run.Active().GetScore().AddPoints(40);
    run.Active().SetState(State::EndingSequence);
    // Clears the sounds recorded while starting play, so only the ending's sounds are compared.
    run.Game().ClearRecords();
    // After 14 frames the step stands at 12, where the sequence waits for a key.
    run.Frames(14);
    EXPECT_EQ(run.Active().GetProgress().endingStep, 12);
    EXPECT_EQ(run.Game().GetSounds(),
              (std::vector<std::string>{"PlaySoundZapperPickUp", "PlaySoundXterminatorPickUp",
                                        "PlaySoundPotionPickUp", "PlaySoundKeyPickUp(0)", "PlaySoundScrollPickUp(0)",
                                        "PlaySoundPointsAdded"}));
    EXPECT_FALSE(run.Menu().IsActive());
    // Any key works here; 'k' has no other meaning in this state.
    run.Tap(SDLK_k);
    EXPECT_TRUE(run.Menu().IsActive());
    EXPECT_TRUE(HasCall(run.Menu(), "EnterHighScore(2,40)"));

    // A second ending in the same run goes straight to the picture.
    run.Menu().SetActive(false);
    run.Active().SetState(State::Playing);
    run.Game().ClearRecords();
    run.Active().SetState(State::EndingSequence);
    run.Frames(3);
    // No sound in three frames shows that the second ending skips the sound steps.
    EXPECT_TRUE(run.Game().GetSounds().empty());
}

// A new game, the end of a game and a new difficulty each drop the open chest, the chest's
// items still to come, the pending key use with its message and the shown scroll.
TEST(ActiveGameStates, ANewGameOrTheEndOfAGameForgetsTheGameInProgress)
{
    for (const MenuCommand command : {MenuCommand::NewGame, MenuCommand::NewGameHard, MenuCommand::EndGame}) {
        SCOPED_TRACE(static_cast<int>(command));
        RunningGameHarness::Setup setup = Halls();
        // A red-key door that opens is placed on this hall, so walking up makes the game use key
        // 0.
        setup.levels[0] = Hall(10, 10, 2, 5, 2);
        HandMadeLevels::SetTile(setup.levels[0], 4, 5, HandMadeLevels::Wall::RedKeyDoor,
                                HandMadeLevels::DoorFloor::Opens);
        // Before the game is built, the fake key kind's touched frame is changed to give a scroll.
        setup.prepare = [](FakeGame& game) {
            ActorDefinition& key = game.Definitions().at(FakeKind::Key);
            key.animations[ActorState::Touched].frames[0].action = ActorAction::GiveScroll;
        };
        RunningGameHarness run(setup);
        run.StartPlaying(0);
        run.Active().GetInventory().AddKey(0);
        run.Active().GetInventory().AddScroll(1);
        run.Press(SDLK_UP);
        // Up stays held until the key message appears, with at most 100 frames.
        ASSERT_TRUE(run.RunUntil([&] { return !run.Active().GetKeyMessage().empty(); }, 100));
        run.Release(SDLK_UP);
        EXPECT_EQ(run.Active().GetKeyMessage(), "You use a RED key");
        // Tapping '2' shows scroll index 1, the scroll added above.
        run.Tap(SDLK_2);
        ASSERT_EQ(run.Active().GetProgress().shownScroll, 1);
        run.Active().GetProgress().chestOpen = true;
        // Chest contents are drawn again until at least one item is pending, so the check after
        // the command proves that the pending items were dropped.
        run.Active().GetInventory().RandomChestContents();
        while (!run.Active().GetInventory().HasPendingItems())
            run.Active().GetInventory().RandomChestContents();

        Command(run, command);
        EXPECT_FALSE(run.Active().GetProgress().chestOpen);
        EXPECT_FALSE(run.Active().GetInventory().HasPendingItems());
        EXPECT_EQ(run.Active().GetPendingKeyIndex(), ActiveGame::NoKey);
        EXPECT_TRUE(run.Active().GetKeyMessage().empty());
        EXPECT_EQ(run.Active().GetProgress().shownScroll, ActiveGame::NoScroll);
    }
}

// A load that fails changes nothing: the menu stays and the frame ends.
TEST(ActiveGameStates, AFailedLoadLeavesTheGameAsItWas)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    run.Active().GetProgress().chestOpen = true;
    run.Active().OpenMenu();
    // A save named "missing" cannot be loaded, which makes this the failing load.
    run.Menu().QueueCommand(MenuCommand::LoadGame, "missing");
    run.Frame();
    EXPECT_TRUE(run.Menu().IsActive());
    EXPECT_TRUE(run.Active().GetProgress().chestOpen);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

// The menu may save only while a level is played and its player lives.
TEST(ActiveGameStates, SavingIsOfferedOnlyInPlayWithALivingPlayer)
{
    RunningGameHarness run(Halls());
    run.Frame();
    run.Menu().SetActive(true);
    run.Frame();
    EXPECT_FALSE(run.Menu().IsSaveGameEnabled()) << "on the title";
    run.Active().StartLevel(0);
    // Without this frame the first loop's Playing frame would only take the times and would not
    // update the save flag.
    run.Frame(); // the first frame after a level start only takes the times
    for (const State state : {State::Playing, State::WarpPrompt, State::GodModeBanner, State::FreeItemsBanner,
                              State::Automap}) {
        run.Active().SetState(state);
        run.Frame();
        EXPECT_TRUE(run.Menu().IsSaveGameEnabled()) << static_cast<int>(state);
    }
    // Each of these states has a level loaded, yet saving is still not offered.
    for (const State state : {State::EnteringLevel, State::ExitQuestion, State::EndingSequence, State::HelpPage}) {
        run.Active().SetState(state);
        run.Frame();
        EXPECT_FALSE(run.Menu().IsSaveGameEnabled()) << static_cast<int>(state);
    }
    run.Active().SetState(State::Playing);
    // Same state as the first loop, so the only difference is the player's health.
    run.Player().SetHealth(0);
    run.Frame();
    EXPECT_FALSE(run.Menu().IsSaveGameEnabled()) << "dead";
}

// In the automap the mouse scrolls the map, not the player.
TEST(ActiveGameStates, TheAutomapTakesTheMouse)
{
    RunningGameHarness run(Halls());
    run.StartPlaying(0);
    run.Active().SetState(State::Automap);
    // In the automap the frame uses up the mouse movement, so none is left to read afterwards.
    run.MoveMouse(25, -4);
    run.Frame();
    EXPECT_EQ(run.Input().GetMouseMoveX(), 0);
    EXPECT_EQ(run.Input().GetMouseMoveY(), 0);
    run.Active().SetState(State::Playing);
    // Back in play, the next frame leaves the angle at 0, so the earlier movement does not reach
    // the player.
    run.Frame();
    EXPECT_FLOAT_EQ(run.Player().GetAngle(), 0.0f);
}

// Every frame applies the sound-mode setting and the game's own music setting (the first
// game's "music", the others' "musicbrackenset") to the sound manager.
TEST(ActiveGameStates, SoundSettingsReachTheSoundManager)
{
    // The sound system is started before any frame, because each frame writes its settings into
    // it.
    OfflineAudio audio;
    StartSoundSystem();
    for (const int32_t gameId : {1, 4}) {
        SCOPED_TRACE(gameId);
        RunningGameHarness run(Halls(gameId));
        Settings& settings = run.GameSettings();
        // Each game reads only its own music setting; the other one is set to the opposite value
        // to prove that it is ignored.
        const SettingId own = gameId == 4 ? SettingMusic : SettingMusicBrackenset;
        const SettingId other = gameId == 4 ? SettingMusicBrackenset : SettingMusic;
        run.Frame();
        // Index 0 to 2 is cast straight to SoundMode, so the setting's indices and the enum have
        // to be in the same order.
        for (const uint8_t mode : {0, 1, 2}) {
            settings.GetEnum(SettingSoundMode).SetIndex(mode);
            run.Frame();
            EXPECT_EQ(GetSoundMode(), static_cast<SoundMode>(mode));
        }
        settings.GetEnum(own).SetIndex(1);
        settings.GetEnum(other).SetIndex(0);
        run.Frame();
        EXPECT_EQ(GetMusicMode(), MusicMode::Adlib);
        settings.GetEnum(own).SetIndex(0);
        settings.GetEnum(other).SetIndex(1);
        run.Frame();
        EXPECT_EQ(GetMusicMode(), MusicMode::Off);
    }
}

// What each menu command does to a game in progress (level 1, an item, a score, god mode,
// the menu open over play).
TEST(ActiveGameStates, MenuCommands)
{
    struct Case {
        const char* name;
        int32_t gameId;
        MenuCommand command;
        std::function<void(RunningGameHarness&)> check;
    };
    // Builds the check shared by the three difficulty commands: a fresh game at the given
    // difficulty on level 0, with health, zappers and score reset, god mode kept and the menu
    // closed. The menu-close sound is checked according to menuSound.
    const auto newGameWith = [](int32_t difficulty, bool menuSound) {
        return [difficulty, menuSound](RunningGameHarness& run) {
            EXPECT_EQ(run.Active().GetProgress().difficulty, difficulty);
            EXPECT_EQ(run.Active().GetState(), State::EnteringLevel);
            ASSERT_NE(run.Active().GetLevel(), nullptr);
            EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 0);
            EXPECT_EQ(run.Player().GetHealth(), 100);
            EXPECT_EQ(run.Active().GetInventory().GetZappers(), 0);
            EXPECT_EQ(run.Active().GetScore().GetScore(), 0u);
            EXPECT_TRUE(run.Active().GetProgress().godMode) << "god mode stays";
            EXPECT_FALSE(run.Menu().IsActive());
            EXPECT_EQ(HasSound(run.Game(), "PlaySoundMenuToggled(0)"), menuSound);
        };
    };
    const Case cases[] = {
        {"NewGame", 1, MenuCommand::NewGame,
         [](RunningGameHarness& run) {
             EXPECT_EQ(run.Active().GetState(), State::IntroChooseDifficulty);
             EXPECT_EQ(run.Active().GetLevel(), nullptr);
             EXPECT_EQ(run.Active().GetInventory().GetZappers(), 0);
             EXPECT_EQ(run.Active().GetScore().GetScore(), 0u);
         }},
        {"NewGameEasy", 1, MenuCommand::NewGameEasy, newGameWith(0, true)},
        {"NewGameNormal", 1, MenuCommand::NewGameNormal, newGameWith(1, true)},
        {"NewGameHard", 1, MenuCommand::NewGameHard, newGameWith(2, true)},
        {"NewGameHard, first game", 4, MenuCommand::NewGameHard, newGameWith(2, false)},
        {"Quit", 1, MenuCommand::Quit,
         [](RunningGameHarness& run) {
             EXPECT_EQ(run.Active().GetState(), State::Quitting);
             EXPECT_STREQ(run.Active().GetProgress().statusMessage, "FARE THEE WELL!");
         }},
        {"EndGame", 1, MenuCommand::EndGame,
         [](RunningGameHarness& run) {
             EXPECT_EQ(run.Active().GetState(), State::IntroTitle);
             EXPECT_EQ(run.Active().GetLevel(), nullptr);
             EXPECT_FALSE(run.Active().GetTimer().IsPaused());
             // Ending the game resets actual time to 0 and leaves the timer running.
             EXPECT_EQ(run.Active().GetTimer().GetActualTime(), 0u);
         }},
        {"ReturnToGame", 1, MenuCommand::ReturnToGame,
         [](RunningGameHarness& run) {
             EXPECT_EQ(run.Active().GetState(), State::Playing);
             EXPECT_FALSE(run.Menu().IsActive());
             EXPECT_FALSE(run.Active().GetTimer().IsPaused());
             EXPECT_TRUE(HasSound(run.Game(), "PlaySoundMenuToggled(0)"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGameHarness run(Halls(c.gameId));
        // The game in progress carries changed health, a zapper, 300 points and god mode, so each
        // check can see what the command resets and what it keeps.
        run.StartPlaying(1);
        run.Player().SetHealth(30);
        run.Active().GetInventory().AddZapper();
        run.Active().GetScore().AddPoints(300);
        run.Active().GetScore().Flush();
        run.Active().GetProgress().godMode = true;
        run.Active().OpenMenu();
        // Clears the sounds of setup and of opening the menu, so the checks see only the command's
        // sounds.
        run.Game().ClearRecords();
        run.Menu().QueueCommand(c.command);
        run.Frame();
        c.check(run);
    }
}
