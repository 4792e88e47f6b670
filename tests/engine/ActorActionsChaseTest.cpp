// The walking actions: chasers heading for the player a tile at a time, the fleeing walker,
// the bouncer, the floor-hint walker, the sinking and hiding chasers, the random chaser and
// the chase speeds that differ by kind.
#include "engine/Level.h"
#include "tests/engine/ActorActionsKit.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

using namespace ActorActionsKit;

// Every kind that chases from its first walking frame heads for the player one tile at a time: at its tile centre it takes the
// next tile (and that tile's grid cell) and then moves one frame's step.
TEST(ChaseActions, OsselChasersWalkTowardThePlayerOneFramesStepAtATime)
{
    for (uint16_t kind : {51, 53, 54, 55, 56, 59, 60, 62}) {
        SCOPED_TRACE(kind);
        auto play = Ossel();
        Level& level = play->UseWalledLevel(16, 12, 2.5f, 5.5f);
        Actor& monster = play->PlaceBlocking(kind, 10.5f, 5.5f);
        SeedWithoutChanceAttacks();
        play->ActorFrame(20);
        EXPECT_FLOAT_EQ(monster.GetX(), 10.5f - Step(20, play->Kind(kind).speed));
        EXPECT_FLOAT_EQ(monster.GetY(), 5.5f);
        EXPECT_EQ(monster.GetDirection(), Direction::West);
        EXPECT_EQ(monster.GetTileX(), 9);
        EXPECT_EQ(level.GetBlockingActor(9, 5), &monster);
        EXPECT_EQ(level.GetBlockingActor(10, 5), nullptr);
        EXPECT_EQ(monster.GetState(), ActorState::Walking);
        // A frame of 80 ms counts as 50.
        play->ActorFrame(80);
        EXPECT_FLOAT_EQ(monster.GetX(), 10.5f - Step(20, play->Kind(kind).speed) - Step(50, play->Kind(kind).speed));
    }
}

// The loop finds an actor again in the later cell it walked into, so walking east (or south)
// gives two steps in a frame and walking west one.
TEST(ChaseActions, AChaserEnteringALaterCellRunsTwiceInTheFrame)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 13.5f, 5.5f);
    Actor& monster = play->PlaceBlocking(51, 5.5f, 5.5f);
    SeedWithoutChanceAttacks();
    play->ActorFrame(20);
    const float step = Step(20, 2036);
    EXPECT_FLOAT_EQ(monster.GetX(), 5.5f + 2 * step);
    EXPECT_EQ(level.GetBlockingActor(6, 5), &monster);
    // Once between centres it goes on at one step a frame.
    play->ActorFrame(20);
    EXPECT_FLOAT_EQ(monster.GetX(), 5.5f + 3 * step);
}

// Kind 58 strikes and then runs: its Flee frame walks away from the player.
TEST(ChaseActions, TheFleeingWalkerGoesAwayFromThePlayer)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 5.5f, 5.5f);
    Actor& monster = play->PlaceBlocking(58, 8.5f, 5.5f);
    monster.SetState(ActorState::Attacking, play->GameMs());
    monster.SetAnimationFrame(1);
    ASSERT_EQ(monster.GetCurrentAction(), ActorAction::Flee);
    play->ActorFrame(20);
    EXPECT_EQ(monster.GetDirection(), Direction::East);
    EXPECT_GT(monster.GetX(), 8.5f);
    EXPECT_EQ(level.GetBlockingActor(9, 5), &monster);
    // Touching the player it stands.
    play->Player().SetX(monster.GetX() - 1.0f);
    const float x = monster.GetX();
    play->ActorFrame(20);
    EXPECT_FLOAT_EQ(monster.GetX(), x);
}

// The bouncer walks straight on, turns about where it is blocked, and strikes once per contact
// (scratch2 holds the contact until the next turn).
TEST(ChaseActions, TheBouncerTurnsAboutAtWallsAndStrikesOncePerContact)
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
TEST(ChaseActions, TheFloorHintWalkerFollowsTheHints)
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

TEST(ChaseActions, TheSinkerChasesUntilItsRandomTimeThenSinks)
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

TEST(ChaseActions, TheHiderChasesForFourToSevenSecondsThenHidesUnlessNear)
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

// Every 10000 ms the random chaser picks a new target: the player on an even number, else a
// corner, 1 + the next number mod 4.
TEST(ChaseActions, TheRandomChaserPicksAPlayerOrACorner)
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

// Kind 54 chases at 1200 in every state, kind 65 at 1700 while it lurks in state 5.
TEST(ChaseActions, ThornreachChaseSpeedsOfKinds54And65)
{
    struct Case {
        uint16_t kind;
        ActorState state;
        uint32_t speed;
    };
    for (const Case& c : {Case{54, ActorState::Walking, 1200}, Case{54, ActorState::Pain, 1200},
                          Case{65, ActorState::Default, 1700}}) {
        SCOPED_TRACE(c.kind);
        auto play = Thornreach();
        play->UseWalledLevel(16, 12, 2.5f, 9.5f);
        play->TakeFrameTimes(12000 - 20 - play->GameMs()); // not the lurkers' sinking second
        Actor& walker = play->PlaceBlocking(c.kind, 10.5f, 5.5f);
        walker.SetState(c.state, play->GameMs());
        walker.SetTimer(static_cast<int32_t>(play->GameMs() + 5000));
        Random::Seed(3);
        play->ActorFrame(20);
        EXPECT_FLOAT_EQ(walker.GetX(), 10.5f - Step(20, c.speed));
    }
}
