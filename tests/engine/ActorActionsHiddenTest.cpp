// The actions of monsters that keep out of sight before they appear: the waiters, the lurker
// and the sidestepper.
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "tests/engine/ActorActionsKit.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ActorActionsKit;
using S = ActorState;

// Hidden monsters wait scratch2 tics, not solid, then appear unless the player is near (within
// size + 1.1 on both axes, strictly).
TEST(HiddenActions, OsselWaitersAppearAfterTheirDelayUnlessThePlayerIsNear)
{
    for (uint16_t kind : {50, 57, 52}) {
        SCOPED_TRACE(kind);
        auto play = Ossel();
        play->UseWalledLevel(16, 12, 12.5f, 8.5f);
        Actor& waiter = play->PlaceBlocking(kind, 4.5f, 4.5f);
        waiter.SetScratch2(70); // 1000 ms
        play->ActorFrame(20);
        EXPECT_EQ(waiter.GetTimer(), static_cast<int32_t>(play->GameMs() + 1000));
        play->ActorFrame(999);
        EXPECT_EQ(waiter.GetState(), ActorState::Default);
        EXPECT_FALSE(waiter.IsSolid());
        // The player comes near as the delay ends: the waiter keeps waiting.
        play->Player().SetX(5.5f);
        play->Player().SetY(5.5f);
        play->ActorFrame(1);
        EXPECT_EQ(waiter.GetState(), ActorState::Default);
        play->Player().SetX(12.5f);
        play->ActorFrame(20);
        EXPECT_EQ(waiter.GetState(), ActorState::Appearing);
        EXPECT_TRUE(waiter.IsSolid());
        EXPECT_EQ(waiter.GetTimer(), 0);
    }
}

// "Near" is strict: a player exactly size + 1.1 away on an axis is not near.
TEST(HiddenActions, NearIsStrict)
{
    const float reach = OsselSize + 1.1f;
    for (const bool atTheEdge : {true, false}) {
        SCOPED_TRACE(atTheEdge);
        auto play = Ossel();
        // The waiter at x 0.5 makes the player's distance exactly representable.
        play->UseWalledLevel(16, 12, 0.5f + (atTheEdge ? reach : std::nextafter(reach, 0.0f)), 5.5f);
        ASSERT_EQ(play->Player().GetX() - 0.5f, atTheEdge ? reach : std::nextafter(reach, 0.0f));
        Actor& waiter = play->PlaceBlocking(50, 0.5f, 5.5f);
        play->ActorFrame(20);
        EXPECT_EQ(waiter.GetState(), atTheEdge ? ActorState::Appearing : ActorState::Default);
    }
}

// The waiters of actions 10 and 11: solid while waiting for 10, not for 11.
TEST(HiddenActions, SolidAndNonSolidWaiters)
{
    for (const uint16_t kind : {Own::SolidWaiter, Own::WaiterAgain}) {
        RunningGameHarness play(Kinds());
        play.UseWalledLevel(16, 12, 12.5f, 5.5f);
        Actor& waiter = play.PlaceBlocking(kind, 5.5f, 5.5f);
        waiter.SetScratch2(14); // 200 ms
        play.ActorFrame(20);
        EXPECT_EQ(waiter.IsSolid(), kind == Own::SolidWaiter);
        play.ActorFrame(200);
        EXPECT_EQ(waiter.GetState(), ActorState::Appearing);
        EXPECT_TRUE(waiter.IsSolid());
    }
}

// Kind 61 lurks in state 5: it chases at speed 1200, sinks away (state 8, or 14 on an even
// number when the kind has it) in the first second of every ten, and shows itself when the
// player comes within size + 2, but never while he is within size + 1.1.
TEST(HiddenActions, OsselLurkerChasesSinksOrAppearsByTimeAndDistance)
{
    struct Case {
        const char* what;
        uint32_t gameMs;
        float playerDx;
        bool timerOver;
        ActorState state;
        bool moved;
    };
    const Case cases[] = {
        {"far, in the first second of ten", 10000, 8.0f, false, ActorState::Hidden, false},
        {"far, late in that second", 10999, 8.0f, false, ActorState::Hidden, false},
        {"far, at another time", 12000, 8.0f, false, ActorState::Default, true},
        {"within size + 2", 12000, 2.0f, false, ActorState::Appearing, false},
        {"within size + 2, first second", 10000, 2.0f, false, ActorState::Appearing, false},
        {"within size + 1.1", 12000, 1.2f, false, ActorState::Default, false},
        {"timer over, far", 12000, 8.0f, true, ActorState::Appearing, false},
        {"timer over, within size + 1.1", 12000, 1.2f, true, ActorState::Default, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto play = Ossel();
        // West of the lurker, so that a step leaves it in its cell (a later cell would run it twice).
        play->UseWalledLevel(16, 12, 12.5f - c.playerDx, 5.5f);
        play->TakeFrameTimes(c.gameMs - 20 - play->GameMs());
        Actor& lurker = play->PlaceBlocking(61, 12.5f, 5.5f);
        ASSERT_EQ(lurker.GetCurrentAction(), ActorAction::LurkThenAppear);
        if (c.timerOver)
            lurker.SetTimer(static_cast<int32_t>(play->GameMs()));
        SeedWithoutChanceAttacks();
        play->ActorFrame(20);
        ASSERT_EQ(play->GameMs(), c.gameMs);
        EXPECT_EQ(lurker.GetState(), c.state);
        if (c.moved)
            EXPECT_FLOAT_EQ(lurker.GetX(), 12.5f - Step(20, 1200)); // its state-5 speed, not 2200
        else
            EXPECT_FLOAT_EQ(lurker.GetX(), 12.5f);
        EXPECT_EQ(lurker.IsSolid(), c.state == ActorState::Appearing);
    }
}

TEST(HiddenActions, TheLurkerSinksToStateFourteenOnAnEvenNumberWhenItHasOne)
{
    ActorDefinitionMap kinds = GetOsselActorDefinitions();
    ActorDefinition& lurker61 = kinds.at(61);
    lurker61.animations[ActorState::SecondHidden] = lurker61.animations.at(ActorState::Hidden);
    for (const bool even : {true, false}) {
        RunningGameHarness play(kinds);
        play.UseWalledLevel(16, 12, 14.5f, 5.5f);
        play.TakeFrameTimes(10000 - 20 - play.GameMs());
        Actor& lurker = play.PlaceBlocking(61, 4.5f, 5.5f);
        lurker.SetTimer(static_cast<int32_t>(play.GameMs() + 5000));
        SeedRandomSoNextIs([&](int n) { return (n % 2 == 0) == even; });
        play.ActorFrame(20);
        EXPECT_EQ(lurker.GetState(), even ? ActorState::SecondHidden : ActorState::Hidden);
    }
}

// The sidestep crosses the player's view: to his left in state 5, to his right otherwise, at
// speed 300, from a budget in scratch1.
TEST(HiddenActions, TheSidestepCrossesThePlayersView)
{
    struct Case {
        float angle;
        ActorState state;
        float dx, dy;
    };
    const Case cases[] = {
        {0, S::Default, -1, 0},     {0, S::Hidden, 1, 0},       {350, S::Hidden, 1, 0},
        {22, S::SecondHidden, 1, 0}, {45, S::Default, -1, -1},  {45, S::Hidden, 1, 1},
        {90, S::Default, 0, -1},    {90, S::Hidden, 0, 1},      {135, S::Default, 1, -1},
        {180, S::Default, 1, 0},    {225, S::Default, 1, 1},    {270, S::Default, 0, 1},
        {270, S::Hidden, 0, -1},    {315, S::Default, -1, 1},   {315, S::Hidden, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " state " << static_cast<int>(c.state));
        RunningGameHarness play(Kinds());
        play.UseWalledLevel(16, 12, 12.5f, 9.5f, c.angle);
        Actor& sidestepper = play.PlaceBlocking(Own::Sidestepper, 5.5f, 5.5f);
        sidestepper.SetState(c.state, play.GameMs());
        sidestepper.SetScratch2(700); // 10 s
        SeedRandomSoNextIs([](int n) { return n % 2000 == 500; });
        play.TakeFrameTimes(20);
        play.Active().RunActorAction(sidestepper);
        const float step = Step(20, 300);
        EXPECT_FLOAT_EQ(sidestepper.GetX(), 5.5f + c.dx * step);
        EXPECT_FLOAT_EQ(sidestepper.GetY(), 5.5f + c.dy * step);
        EXPECT_EQ(sidestepper.GetScratch1(), 1500 - static_cast<int>(step * 10000));
        EXPECT_FALSE(sidestepper.IsSolid());
    }
}

TEST(HiddenActions, TheSidestepSwitchesHiddenStatesWhenItsBudgetOrTileRunsOut)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 12.5f, 9.5f, 0);
    Actor& sidestepper = play.PlaceBlocking(Own::Sidestepper, 5.5f, 5.5f);
    sidestepper.SetScratch2(700);
    sidestepper.SetScratch1(100); // a hundredth of a tile
    play.TakeFrameTimes(20);
    play.Active().RunActorAction(sidestepper);
    EXPECT_EQ(sidestepper.GetScratch1(), 100 - 64);
    play.Active().RunActorAction(sidestepper);
    EXPECT_EQ(sidestepper.GetState(), ActorState::SecondHidden);
    EXPECT_GE(sidestepper.GetScratch1(), 1000);
    EXPECT_LT(sidestepper.GetScratch1(), 3000);
    // At the edge of the middle of its tile it turns back into state 8.
    sidestepper.SetX(5.795f);
    sidestepper.SetScratch1(2000);
    play.Active().RunActorAction(sidestepper);
    EXPECT_EQ(sidestepper.GetState(), ActorState::Hidden);
    EXPECT_FLOAT_EQ(sidestepper.GetX(), 5.795f);
}

// When its time is up the sidestepper, unless the player is near, returns to its tile's centre
// and appears.
TEST(HiddenActions, TheSidestepperAppearsAtItsTilesCentre)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 12.5f, 9.5f, 0);
    Actor& sidestepper = play.PlaceBlocking(Own::Sidestepper, 5.5f, 5.5f);
    sidestepper.SetScratch2(70);
    play.ActorFrame(20);
    const uint32_t start = play.GameMs();
    ASSERT_TRUE(play.ActorFramesUntil([&] { return sidestepper.GetState() == ActorState::Appearing; }));
    EXPECT_GE(play.GameMs(), start + 1000);
    EXPECT_FLOAT_EQ(sidestepper.GetX(), 5.5f);
    EXPECT_FLOAT_EQ(sidestepper.GetY(), 5.5f);
    EXPECT_TRUE(sidestepper.IsSolid());
    EXPECT_EQ(sidestepper.GetTimer(), 0);
}

class HiddenActionsInEachGame : public ::testing::TestWithParam<ActionGame> {};

// Kind 61 sinks away in the first second of every ten.
TEST_P(HiddenActionsInEachGame, TheLurkerSinksAtEveryTenSeconds)
{
    auto play = GetParam().play();
    play->UseWalledLevel(16, 12, 14.5f, 9.5f);
    play->TakeFrameTimes(30000 - 20 - play->GameMs());
    Actor& lurker = play->PlaceBlocking(61, 3.5f, 3.5f);
    play->ActorFrame(20);
    EXPECT_EQ(lurker.GetState(), ActorState::Hidden);
}


INSTANTIATE_TEST_SUITE_P(Games, HiddenActionsInEachGame, ::testing::Values(OsselGame, WyrmfallowGame),
                         ActionGameName);
