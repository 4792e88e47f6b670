// How the actor loop runs an animation frame's action: once per frame entry for the one-shot
// actions, frames stepped by value, and the fatal error for an action it does not know.
#include "engine/Level.h"
#include "tests/engine/ActorActionsKit.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

using namespace ActorActionsKit;

// One-shot actions run once per frame entry: the four actor sounds play once each as their
// frames show, and again when the loop comes round.
TEST(ActionDispatch, OneShotActionsRunOncePerFrameEntry)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 12.5f, 9.5f);
    play.PlaceBlocking(Own::Noisy, 5.5f, 5.5f);
    for (int i = 0; i < 14; i++) // 280 ms: four frames of 4 tics, each left after 80 ms here
        play.ActorFrame(20);
    const std::vector<std::string> once = {"PlayActorSoundA", "PlayActorSoundB", "PlayActorSoundC", "PlayActorSoundD"};
    ASSERT_GE(play.Game().GetSounds().size(), 4u);
    EXPECT_EQ(std::vector<std::string>(play.Game().GetSounds().begin(), play.Game().GetSounds().begin() + 4), once);
    for (int i = 0; i < 6; i++)
        play.ActorFrame(20);
    EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlayActorSoundA"), 2);
}

// StepFrameByValue shows frame scratch1 and counts it on; the next time it returns to state 0
// with its one-shot action already done.
TEST(ActionDispatch, StepFrameByValueShowsAFrameThenReturnsToWalking)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 2.5f, 2.5f);
    Actor& stepper = play.PlaceBlocking(Own::FrameStepper, 8.5f, 5.5f);
    stepper.SetScratch1(2);
    play.Active().RunActorAction(stepper);
    EXPECT_EQ(stepper.GetFrameIndex(), 2);
    EXPECT_EQ(stepper.GetScratch1(), 3);
    EXPECT_EQ(stepper.GetScratch2(), 1);
    EXPECT_TRUE(stepper.IsActionDone());
    stepper.SetActionDone(false);
    play.Active().RunActorAction(stepper);
    EXPECT_EQ(stepper.GetState(), ActorState::Walking);
    EXPECT_EQ(stepper.GetScratch2(), 0);
    EXPECT_TRUE(stepper.IsActionDone());
    play.ActorFrame(20);
    EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlayActorSoundA"), 0);
}

TEST(ActionDispatch, AnUnknownActionIsFatal)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 12.5f, 5.5f);
    Actor& actor = play.PlaceBlocking(Own::Unknown, 5.5f, 5.5f);
    EXPECT_EQ(CatchFatal([&] { play.Active().RunActorAction(actor); }),
              "Unknown action (48) for actor with id (115) and state (12)");
    actor.SetState(ActorState::Pain, play.GameMs());
    EXPECT_EQ(CatchFatal([&] { play.ActorFrame(20); }), "Unknown action (-1) for actor with id (115) and state (2)");
}
