// The actions that Ossel's kinds do not use, on small kinds of the test's own beside Ossel's:
// bouncing and floor-hint walkers, sinking and hiding chasers, touch damage, the flicker,
// frame stepping, the sidestep, sounds, points, gates and the ending; the one-shot rule and
// the fatal error for an unknown action.
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using A = ActorAction;
using S = ActorState;

namespace Own {
constexpr uint16_t Bouncer = 100;
constexpr uint16_t HintWalker = 101;
constexpr uint16_t Sinker = 102;
constexpr uint16_t Hider = 103;
constexpr uint16_t Burner = 104;       // TouchDamage
constexpr uint16_t Flicker = 105;      // FlickerAndHurt in its dead state
constexpr uint16_t FrameStepper = 106; // StepFrameByValue
constexpr uint16_t Sidestepper = 107;
constexpr uint16_t Noisy = 108;        // the four actor sounds
constexpr uint16_t Points = 109;
constexpr uint16_t LevelBonus = 110;
constexpr uint16_t Gate = 111;
constexpr uint16_t Ending = 112;
constexpr uint16_t SolidWaiter = 113;
constexpr uint16_t WaiterAgain = 114;
constexpr uint16_t Unknown = 115;
} // namespace Own

ActorDefinition Kind(uint16_t id, float size, ActorStateMap states, ActorState initial, uint8_t damage = 0,
                     uint16_t speed = 0, int32_t parameter = 0)
{
    return {id, {0, 0, 0}, 10, size, 0, 15, std::move(states), initial, damage, 0, speed, parameter, 0};
}

ActorAnimation Loop(S state, std::vector<AnimationFrame> frames)
{
    return {std::move(frames), state};
}

// Ossel's kinds and the test's own.
ActorDefinitionMap Kinds()
{
    ActorDefinitionMap kinds = GetOsselActorDefinitions();
    const ActorDefinition rows[] = {
        Kind(Own::Bouncer, 0.3f,
             {{S::Walking, Loop(S::Walking, {{1, 8, A::Bounce}})},
              {S::Attacking, Loop(S::Walking, {{2, 8, A::Attack}})},
              {S::Dying, Loop(S::Dying, {{3, 8, A::None}})}},
             S::Walking, 4, 3000),
        Kind(Own::HintWalker, 0.3f, {{S::Walking, Loop(S::Walking, {{1, 8, A::FollowFloorHints}})}}, S::Walking, 0,
             6000),
        Kind(Own::Sinker, 0.3f,
             {{S::Walking, Loop(S::Walking, {{1, 8, A::ChaseThenSink}})}, {S::Hidden, Loop(S::Hidden, {{0, 8, A::None}})}},
             S::Walking, 0, 2000),
        Kind(Own::Hider, 0.3f,
             {{S::Walking, Loop(S::Walking, {{1, 8, A::ChaseThenHide}})}, {S::Hiding, Loop(S::Hiding, {{0, 8, A::None}})}},
             S::Walking, 0, 2000),
        Kind(Own::Burner, 0.3f, {{S::SolidFixture, Loop(S::SolidFixture, {{1, 10, A::TouchDamage}})}},
             S::SolidFixture, 6),
        Kind(Own::Flicker, 0.3f,
             {{S::Dead, Loop(S::Dead, {{1, 10, A::FlickerAndHurt}, {2, 10, A::FlickerAndHurt}, {3, 10, A::FlickerAndHurt}})}},
             S::Dead),
        Kind(Own::FrameStepper, 0.3f,
             {{S::Walking, Loop(S::Walking, {{1, 8, A::PlayActorSoundA}})},
              {S::Hidden, Loop(S::Walking, {{2, 8, A::StepFrameByValue}, {3, 8, A::StepFrameByValue}, {4, 8, A::StepFrameByValue}})}},
             S::Hidden),
        Kind(Own::Sidestepper, 0.3f,
             {{S::Default, Loop(S::Default, {{1, 8, A::SidestepThenAppear}})},
              {S::Appearing, Loop(S::Appearing, {{2, 8, A::None}})},
              {S::Hidden, Loop(S::Hidden, {{3, 8, A::SidestepThenAppear}})},
              {S::SecondHidden, Loop(S::SecondHidden, {{4, 8, A::SidestepThenAppear}})}},
             S::Hidden),
        Kind(Own::Noisy, 0.3f,
             {{S::SolidFixture, Loop(S::SolidFixture, {{1, 4, A::PlayActorSoundA}, {1, 4, A::PlayActorSoundB},
                                                       {1, 4, A::PlayActorSoundC}, {1, 4, A::PlayActorSoundD}})}},
             S::SolidFixture),
        Kind(Own::Points, 0.3f, {{S::SolidFixture, Loop(S::SolidFixture, {{1, 8, A::AddPoints}})}}, S::SolidFixture,
             0, 0, 250),
        Kind(Own::LevelBonus, 0.3f, {{S::SolidFixture, Loop(S::SolidFixture, {{1, 8, A::AddLevelBonus}})}},
             S::SolidFixture),
        Kind(Own::Gate, 0.5f, {{S::Default, Loop(S::Default, {{0, 10, A::OpenWhilePlayerNear}})}}, S::Default),
        Kind(Own::Ending, 0.3f, {{S::SolidFixture, Loop(S::SolidFixture, {{1, 8, A::StartEnding}})}}, S::SolidFixture),
        Kind(Own::SolidWaiter, 0.3f,
             {{S::Default, Loop(S::Default, {{0, 8, A::WaitSolidThenAppear}})}, {S::Appearing, Loop(S::Appearing, {{1, 8, A::None}})}},
             S::Default),
        Kind(Own::WaiterAgain, 0.3f,
             {{S::Default, Loop(S::Default, {{0, 8, A::WaitThenAppearAgain}})}, {S::Appearing, Loop(S::Appearing, {{1, 8, A::None}})}},
             S::Default),
        Kind(Own::Unknown, 0.3f,
             {{S::SolidFixture, Loop(S::SolidFixture, {{1, 8, static_cast<A>(48)}})},
              {S::Pain, Loop(S::Pain, {{1, 8, static_cast<A>(-1)}})}},
             S::SolidFixture),
    };
    for (const ActorDefinition& row : rows)
        kinds.emplace(row.id, row);
    return kinds;
}

float Step(uint32_t ms, uint32_t speed)
{
    return static_cast<float>(ms / 14.3 * speed / 65536.0);
}

} // namespace

// The bouncer walks straight on, turns about where it is blocked, and strikes once per contact
// (scratch2 holds the contact until the next turn).
TEST(ActorActions, TheBouncerTurnsAboutAtWallsAndStrikesOncePerContact)
{
    RunningGameHarness play(Kinds());
    Level& level = play.UseWalledLevel(10, 12, 6.0f, 2.5f);
    Actor& bouncer = play.PlaceBlocking(Own::Bouncer, 2.5f, 5.5f);
    bouncer.SetDirection(Direction::East);
    float furthest = 0;
    ASSERT_TRUE(play.ActorFramesUntil([&] {
        furthest = std::max(furthest, bouncer.GetX());
        return bouncer.GetDirection() == Direction::West;
    }));
    EXPECT_FLOAT_EQ(furthest, 8.5f); // turned at the centre of the last open tile
    EXPECT_EQ(level.GetBlockingActor(8, 5), &bouncer);
    play.ActorFrame(20);
    EXPECT_LT(bouncer.GetX(), 8.5f);

    // The player stands in its way: one blow, then it walks on through.
    play.Player().SetY(5.5f);
    ASSERT_TRUE(play.ActorFramesUntil([&] { return bouncer.GetX() < 3.0f; }));
    EXPECT_EQ(play.Player().GetHealth(), 96);
    EXPECT_EQ(bouncer.GetScratch2(), 1);
    ASSERT_TRUE(play.ActorFramesUntil([&] { return bouncer.GetDirection() == Direction::East; }));
    EXPECT_EQ(bouncer.GetScratch2(), 0);
    ASSERT_TRUE(play.ActorFramesUntil([&] { return bouncer.GetX() > 7.0f; }));
    EXPECT_EQ(play.Player().GetHealth(), 92);
}

// The floor-hint walker takes each hint (the floor's high byte: 1 north, 2 east, 3 south,
// anything else west) from the tiles it reaches and keeps it in scratch2.
TEST(ActorActions, TheFloorHintWalkerFollowsTheHints)
{
    RunningGameHarness play(Kinds());
    Level& level = play.UseWalledLevel(12, 12, 10.5f, 1.5f);
    level.SetFloorTile(2, 5, 0x0200); // east
    level.SetFloorTile(6, 5, 0x0300); // south
    level.SetFloorTile(6, 8, 0x0107); // north again (with an object code in the low byte)
    level.SetFloorTile(7, 5, 0x0400); // west: never reached
    Actor& walker = play.PlaceBlocking(Own::HintWalker, 2.5f, 5.5f);
    std::vector<std::pair<int, int>> tiles;
    for (int i = 0; i < 300; i++) {
        play.ActorFrame(20);
        const std::pair<int, int> tile{walker.GetTileX(), walker.GetTileY()};
        if (tiles.empty() || tiles.back() != tile)
            tiles.push_back(tile);
        if (tiles.size() >= 9)
            break;
    }
    const std::vector<std::pair<int, int>> expected = {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 7}, {6, 6}};
    EXPECT_EQ(tiles, expected);
    EXPECT_EQ(walker.GetScratch2(), 1);
}

TEST(ActorActions, TheSinkerChasesUntilItsRandomTimeThenSinks)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 2.5f, 5.5f);
    Actor& sinker = play.PlaceBlocking(Own::Sinker, 10.5f, 5.5f);
    SeedRandomSoNextIs([](int n) { return n % 10000 == 500; });
    play.ActorFrame(20);
    EXPECT_EQ(sinker.GetTimer(), static_cast<int32_t>(play.GameMs() + 500));
    EXPECT_FLOAT_EQ(sinker.GetX(), 10.5f - Step(20, 2000));
    play.ActorFrame(479);
    EXPECT_EQ(sinker.GetState(), ActorState::Walking);
    const float x = sinker.GetX();
    play.ActorFrame(21);
    EXPECT_EQ(sinker.GetState(), ActorState::Hidden);
    EXPECT_EQ(sinker.GetTimer(), 0);
    EXPECT_NE(sinker.GetX(), x); // the one flee step of that frame
}

TEST(ActorActions, TheHiderChasesForFourToSevenSecondsThenHidesUnlessNear)
{
    for (const bool near : {false, true}) {
        SCOPED_TRACE(near);
        RunningGameHarness play(Kinds());
        play.UseWalledLevel(16, 12, 2.5f, 5.5f);
        Actor& hider = play.PlaceBlocking(Own::Hider, 10.5f, 5.5f);
        SeedRandomSoNextIs([](int n) { return n % 4 == 2; });
        play.ActorFrame(20);
        EXPECT_EQ(hider.GetTimer(), static_cast<int32_t>(play.GameMs() + 6000));
        play.ActorFrame(5979);
        EXPECT_EQ(hider.GetState(), ActorState::Walking);
        if (near) {
            play.Player().SetX(hider.GetX() - 1.3f);
            play.Player().SetY(hider.GetY());
        }
        play.ActorFrame(21);
        EXPECT_EQ(hider.GetState(), near ? ActorState::Walking : ActorState::Hiding);
        EXPECT_EQ(hider.GetTimer() == 0, !near);
    }
}

// TouchDamage: a player overlapping the actor loses scratch2 when positive, else the kind's
// damage, halved at difficulty 0 outside the first game, once per frame entry.
TEST(ActorActions, TouchDamageHurtsAPlayerOverlappingTheActor)
{
    struct Case {
        uint16_t scratch2;
        int32_t difficulty;
        int32_t gameId;
        float playerDx;
        int16_t health;
    };
    const Case cases[] = {
        {0, 1, 1, 0.5f, 94},      {0, 0, 1, 0.5f, 97}, {0, 0, 4, 0.5f, 94}, {9, 1, 1, 0.5f, 91},
        {9, 0, 1, 0.5f, 96},      {0x8000, 1, 2, 0.5f, 94}, {0, 1, 1, 0.75f, 100}, {0, 1, 1, 0.69f, 94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scratch2 << " " << c.difficulty << " " << c.gameId << " " << c.playerDx);
        RunningGameHarness play(Kinds(), c.gameId);
        play.Active().SetDifficulty(c.difficulty);
        play.UseWalledLevel(16, 12, 5.5f + c.playerDx, 5.5f);
        Actor& burner = play.PlaceBlocking(Own::Burner, 5.5f, 5.5f);
        burner.SetScratch2(c.scratch2);
        play.ActorFrame(20);
        play.ActorFrame(20);
        EXPECT_EQ(play.Player().GetHealth(), c.health);
        if (c.health == 100)
            continue;
        EXPECT_STREQ(play.Active().GetStatusMessage(), "Damaging blows!");
        // Its one frame loops every 10 tics: another burn then.
        play.ActorFrame(150);
        play.ActorFrame(20);
        EXPECT_EQ(play.Player().GetHealth(), 2 * c.health - 100);
    }
}

// FlickerAndHurt picks frames in a cycle kept in scratch1 and burns a player within his size
// + 1.1 for 1, never halved, without a message.
TEST(ActorActions, TheFlickerCyclesItsFramesAndBurnsForOne)
{
    struct Case {
        int16_t scratch1;
        bool odd;
        uint16_t frame;
        int16_t next;
    };
    const Case cases[] = {
        {0, false, 0, 3}, {0, true, 1, 3}, {3, false, 1, 4}, {3, true, 2, 4},
        {4, false, 0, 5}, {4, true, 2, 5}, {5, true, 1, 3}, {-2, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scratch1 << (c.odd ? " odd" : " even"));
        RunningGameHarness play(Kinds());
        play.Active().SetDifficulty(0);
        play.UseWalledLevel(16, 12, 6.99f, 5.5f);
        Actor& flicker = play.PlaceBlocking(Own::Flicker, 5.5f, 5.5f);
        flicker.SetScratch1(c.scratch1);
        SeedRandomSoNextIs([&](int n) { return (n % 2 == 1) == c.odd; });
        play.Active().RunActorAction(flicker);
        EXPECT_EQ(flicker.GetFrameIndex(), c.frame);
        EXPECT_EQ(flicker.GetScratch1(), c.next);
        EXPECT_EQ(play.Player().GetHealth(), 99);
        EXPECT_EQ(play.Active().GetStatusMessage(), nullptr);
        EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlaySoundPlayerHurt(99)"), 1);
    }
    // Out of reach (player size 0.4 + 1.1), nothing.
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 7.1f, 5.5f);
    Actor& flicker = play.PlaceBlocking(Own::Flicker, 5.5f, 5.5f);
    play.Active().RunActorAction(flicker);
    EXPECT_EQ(play.Player().GetHealth(), 100);
}

// StepFrameByValue shows frame scratch1 and counts it on; the next time it returns to state 0
// with its one-shot action already done.
TEST(ActorActions, StepFrameByValueShowsAFrameThenReturnsToWalking)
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

// The sidestep crosses the player's view: to his left in state 5, to his right otherwise, at
// speed 300, from a budget in scratch1.
TEST(ActorActions, TheSidestepCrossesThePlayersView)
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

TEST(ActorActions, TheSidestepSwitchesHiddenStatesWhenItsBudgetOrTileRunsOut)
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
TEST(ActorActions, TheSidestepperAppearsAtItsTilesCentre)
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

// One-shot actions run once per frame entry: the four actor sounds play once each as their
// frames show, and again when the loop comes round.
TEST(ActorActions, OneShotActionsRunOncePerFrameEntry)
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

TEST(ActorActions, PointsAndTheLevelBonus)
{
    RunningGameHarness play(Kinds());
    play.UseLevel(TestLevels::Walled(16, 12, 3, 4), 12.5f, 9.5f);
    play.PlaceBlocking(Own::Points, 5.5f, 5.5f);
    play.PlaceBlocking(Own::LevelBonus, 6.5f, 5.5f);
    play.ActorFrame(20);
    EXPECT_EQ(play.Active().GetScore().GetPendingPoints(), 250u + 500u);
    EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlaySoundPointsAdded"), 1);
}

// A gate empties its wall tile while the player is within its size + 0.9 and restores the
// value in scratch1 otherwise, every frame.
TEST(ActorActions, TheGateOpensWhileThePlayerIsNear)
{
    RunningGameHarness play(Kinds());
    Level& level = play.UseWalledLevel(16, 12, 12.5f, 5.5f);
    Actor& gate = play.PlaceBlocking(Own::Gate, 5.5f, 5.5f);
    gate.SetScratch1(3);
    play.ActorFrame(20);
    EXPECT_EQ(level.GetWallTile(5, 5), 3);
    for (const float x : {6.8f, 4.2f, 7.0f}) {
        play.Player().SetX(x);
        play.ActorFrame(20);
        EXPECT_EQ(level.GetWallTile(5, 5), x == 7.0f ? 3 : 0) << x;
    }
}

TEST(ActorActions, StartEndingEntersTheEndingAtStepTen)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 12.5f, 5.5f);
    Actor& ending = play.PlaceBlocking(Own::Ending, 5.5f, 5.5f);
    play.ActorFrame(20);
    EXPECT_EQ(play.Active().GetState(), ActiveGameState::EndingSequence);
    EXPECT_EQ(play.Active().GetEndingStep(), 10);
    EXPECT_FALSE(ending.IsActionDone());
}

// The waiters of actions 10 and 11: solid while waiting for 10, not for 11.
TEST(ActorActions, SolidAndNonSolidWaiters)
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

// Every 10000 ms the random chaser picks a new target: the player on an even number, else a
// corner, 1 + the next number mod 4.
TEST(ActorActions, TheRandomChaserPicksAPlayerOrACorner)
{
    struct Case {
        bool even;
        int second; // the next number mod 4
        int16_t target;
        Direction direction;
    };
    // From (7, 4) of a 16 x 16 level, walking south (so never turning north): the corners
    // (0, 0) lie west, (0, 16) south and (16, 0) east; the player lies straight behind, so the
    // chaser keeps its way.
    for (const Case& c : {Case{true, 0, 0, Direction::South}, Case{false, 0, 1, Direction::West},
                          Case{false, 1, 2, Direction::South}, Case{false, 2, 3, Direction::East}}) {
        SCOPED_TRACE(c.target);
        RunningGameHarness play(Kinds());
        play.UseWalledLevel(16, 16, 7.5f, 1.5f);
        Actor& chaser = play.PlaceBlocking(59, 7.5f, 4.5f);
        chaser.SetDirection(Direction::South);
        chaser.SetScratch1(2);
        chaser.SetTimer(static_cast<int32_t>(play.GameMs() + 20));
        SeedRandomSoThat([&] {
            const int first = Random::Next();
            const int second = Random::Next();
            return (first % 2 == 0) == c.even && (c.even || second % 4 == c.second);
        });
        play.TakeFrameTimes(20);
        play.Active().RunActorAction(chaser);
        EXPECT_EQ(chaser.GetScratch1(), c.target);
        EXPECT_EQ(chaser.GetTimer(), static_cast<int32_t>(play.GameMs() + 10000));
        EXPECT_EQ(chaser.GetDirection(), c.direction);
    }
}

TEST(ActorActions, AnUnknownActionIsFatal)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 12.5f, 5.5f);
    Actor& actor = play.PlaceBlocking(Own::Unknown, 5.5f, 5.5f);
    EXPECT_EQ(CatchFatal([&] { play.Active().RunActorAction(actor); }),
              "Unknown action (48) for actor with id (115) and state (12)");
    actor.SetState(ActorState::Pain, play.GameMs());
    EXPECT_EQ(CatchFatal([&] { play.ActorFrame(20); }), "Unknown action (-1) for actor with id (115) and state (2)");
}
