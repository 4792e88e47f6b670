// When the running game's clock stops and starts again, and why it stands.
#include "engine/TimerHold.h"

#include "engine/ActiveGame.h"
#include "engine/GameTimer.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace {

struct HeldCase {
    const char* name;
    TimerHolds holds;
    PauseReason standsFor;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

const HeldCase heldCases[] = {
    {"Menu", {.menu = true}, PauseReason::Menu},
    {"Chest", {.chest = true}, PauseReason::Chest},
    {"Scroll", {.scroll = true}, PauseReason::Scroll},
    {"DoorMessage", {.doorMessage = true}, PauseReason::DoorMessage},
    {"Fade", {.fade = true}, PauseReason::Fade},
    {"MenuOverAScroll", {.menu = true, .scroll = true}, PauseReason::Menu},
    {"MessageOverAChest", {.chest = true, .doorMessage = true}, PauseReason::DoorMessage},
};

class TimerHoldHeld : public ::testing::TestWithParam<HeldCase> {};

// Ending a pause leaves the clock stopped while anything the player reads or waits for is
// left, and names that as the reason.
TEST_P(TimerHoldHeld, ReleaseLeavesTheClockStoppedAndSaysWhy)
{
    GameTimer timer;
    timer.Reset();
    TimerHold hold(timer);
    hold.Pause(PauseReason::Banner);
    EXPECT_FALSE(hold.Release(PauseReason::Banner, GetParam().holds));
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_EQ(hold.GetReason(), GetParam().standsFor);
    // A forced restart does not ask.
    hold.Resume(PauseReason::Menu);
    EXPECT_FALSE(timer.IsPaused());
    EXPECT_EQ(hold.GetReason(), PauseReason::None);
}

INSTANTIATE_TEST_SUITE_P(EachHold, TimerHoldHeld, ::testing::ValuesIn(heldCases),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

TEST(TimerHold, ReleaseWithNothingHeldRestartsTheClock)
{
    GameTimer timer;
    timer.Reset();
    TimerHold hold(timer);
    EXPECT_EQ(hold.GetReason(), PauseReason::None);
    hold.Pause(PauseReason::Automap);
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_EQ(hold.GetReason(), PauseReason::Automap);
    EXPECT_TRUE(hold.Release(PauseReason::Automap, {}));
    EXPECT_FALSE(timer.IsPaused());
    EXPECT_EQ(hold.GetReason(), PauseReason::None);

    // A reset restarts the clock behind the hold's back: it then stands for nothing.
    hold.Pause(PauseReason::Death);
    timer.Reset();
    EXPECT_EQ(hold.GetReason(), PauseReason::None);
}

// In the running game: a scroll read in play stops the clock; the menu opened over it
// and closed again leaves it stopped for the scroll; Enter puts the scroll away and play
// runs on.
TEST(TimerHold, TheRunningGameNamesWhyItsClockStands)
{
    RunningGameHarness::Setup setup;
    // A key kind that hands out a scroll makes this a game with scrolls.
    setup.prepare = [](FakeGame& game) {
        game.Definitions().at(FakeKind::Key).animations[ActorState::Touched].frames[0].action = ActorAction::GiveScroll;
    };
    RunningGameHarness run(setup);
    run.StartPlaying();
    ActiveGame& game = run.Active();
    ASSERT_FALSE(game.GetTimer().IsPaused());

    game.GetInventory().AddScroll(2);
    run.Tap(SDLK_3);
    ASSERT_EQ(game.GetProgress().shownScroll, 2);
    EXPECT_EQ(game.GetTimerHold().GetReason(), PauseReason::Scroll);

    game.OpenMenu();
    EXPECT_EQ(game.GetTimerHold().GetReason(), PauseReason::Menu);
    game.CloseMenu();
    EXPECT_TRUE(game.GetTimer().IsPaused());
    EXPECT_EQ(game.GetTimerHold().GetReason(), PauseReason::Scroll);

    run.Tap(SDLK_RETURN);
    EXPECT_FALSE(game.GetTimer().IsPaused());
    EXPECT_EQ(game.GetTimerHold().GetReason(), PauseReason::None);
}

}
