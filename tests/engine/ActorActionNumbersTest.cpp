// The numbers the actions run by: the step per frame, delays in tics, halved damage, the
// hit's message and border flash, the chase speeds and pain chances that differ per game.
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

namespace {

// A chaser of the given id that neither strikes nor shoots (so it draws no random numbers),
// chasing in states 0 and 5, with pain and dying states for missiles.
ActorDefinition PlainChaser(uint16_t id, uint16_t speed)
{
    ActorDefinition kind = GetOsselActorDefinitions().at(51);
    kind.id = id;
    kind.damage = 0;
    kind.speed = speed;
    kind.animations[ActorState::Default] = kind.animations.at(ActorState::Walking);
    return kind;
}

} // namespace

// A walker's step is min(dt, 50) / 14.3 x speed / 65536 tiles; a frame without game time
// (a time stop) moves nothing.
TEST(ActorNumbers, StepPerFrame)
{
    for (const uint32_t dt : {0u, 1u, 20u, 33u, 50u, 51u, 80u, 1000u}) {
        SCOPED_TRACE(dt);
        ActorDefinitionMap kinds = GetOsselActorDefinitions();
        kinds.emplace(200, PlainChaser(200, 2036));
        RunningGameHarness play(kinds);
        play.UseWalledLevel(16, 12, 2.5f, 5.5f);
        Actor& walker = play.PlaceBlocking(200, 10.5f, 5.5f);
        play.ActorFrame(dt);
        const double expected = 10.5 - std::min(dt, 50u) / 14.3 * 2036 / 65536;
        EXPECT_FLOAT_EQ(walker.GetX(), static_cast<float>(expected));
    }
}

// A delay of scratch2 tics is (i16) scratch2 x 1000 / 70 ms, the division unsigned.
TEST(ActorNumbers, DelaysInTics)
{
    struct Case {
        uint16_t scratch2;
        uint32_t ms;
    };
    for (const Case& c : {Case{70, 1000}, Case{1, 14}, Case{7, 100}, Case{0, 0}, Case{0x7FFF, 468100},
                          Case{0xFFFF, 61356661}, Case{0x8000, 60888561}}) {
        SCOPED_TRACE(c.scratch2);
        RunningGameHarness play(GetOsselActorDefinitions());
        play.UseWalledLevel(16, 12, 14.5f, 10.5f);
        Actor& waiter = play.PlaceBlocking(50, 2.5f, 2.5f);
        waiter.SetScratch2(c.scratch2);
        play.TakeFrameTimes(20);
        play.Active().RunActorAction(waiter);
        if (c.ms == 0) {
            EXPECT_EQ(waiter.GetState(), ActorState::Appearing); // no wait at all
            continue;
        }
        EXPECT_EQ(static_cast<uint32_t>(waiter.GetTimer()), play.GameMs() + c.ms);
    }
}

// A blow's damage is halved (the byte shifted right once) at difficulty 0 outside the first
// game; a blow of 1 then does no damage.
TEST(ActorNumbers, HalvedDamage)
{
    struct Case {
        uint8_t damage;
        int32_t difficulty;
        int32_t gameId;
        int16_t lost;
    };
    const Case cases[] = {
        {1, 0, 1, 0},  {1, 1, 1, 1},   {2, 0, 1, 1},    {7, 0, 0, 3},  {15, 0, 2, 7},
        {15, 0, 3, 7}, {15, 0, 4, 15}, {15, 2, 1, 15},  {255, 0, 1, 127}, {255, 1, 1, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.damage) << " difficulty " << c.difficulty << " game " << c.gameId);
        ActorDefinitionMap kinds = GetOsselActorDefinitions();
        kinds.at(53).damage = c.damage;
        RunningGameHarness play(kinds, c.gameId);
        play.Active().GetProgress().difficulty = c.difficulty;
        play.UseWalledLevel(16, 12, 6.5f, 5.5f);
        play.Player().SetHealth(300);
        Actor& fighter = play.PlaceBlocking(53, 5.5f, 5.5f);
        fighter.SetState(ActorState::Attacking, play.GameMs());
        fighter.SetAnimationFrame(2);
        ASSERT_EQ(fighter.GetCurrentAction(), ActorAction::Attack);
        play.Active().RunActorAction(fighter);
        EXPECT_EQ(play.Player().GetHealth(), 300 - c.lost);
    }
}

// A blow reaches a square of half side 1.1 around the player from a solid attacker only.
TEST(ActorNumbers, ABlowReachesTheAttackersSizePlusOnePointOne)
{
    struct Case {
        float dx;
        bool solid;
        bool hits;
    };
    for (const Case& c : {Case{1.3f, true, true}, Case{1.4f, true, false}, Case{0.5f, false, false}}) {
        SCOPED_TRACE(c.dx);
        RunningGameHarness play(GetOsselActorDefinitions());
        play.UseWalledLevel(16, 12, 5.5f + c.dx, 5.5f);
        Actor& fighter = play.PlaceBlocking(53, 5.5f, 5.5f); // size 0.25
        fighter.SetState(ActorState::Attacking, play.GameMs());
        fighter.SetAnimationFrame(2);
        fighter.SetSolid(c.solid);
        play.Active().RunActorAction(fighter);
        EXPECT_EQ(play.Player().GetHealth(), c.hits ? 96 : 100);
    }
}

// A hit: "Damaging blows!" until 1142 ms of actual time on, and the border flash (palette
// value 12, colour 4; in the first game 5) for 228 ms of SDL time.
TEST(ActorNumbers, TheHitsMessageAndBorderFlash)
{
    for (const int32_t gameId : {1, 4}) {
        SCOPED_TRACE(gameId);
        RunningGameHarness play(GetOsselActorDefinitions(), gameId);
        play.UseWalledLevel(16, 12, 6.5f, 5.5f);
        Actor& fighter = play.PlaceBlocking(51, 5.5f, 5.5f);
        fighter.SetState(ActorState::Attacking, play.GameMs());
        fighter.SetAnimationFrame(2);
        play.TakeFrameTimes(300);
        play.Active().RunActorAction(fighter);
        ASSERT_NE(play.Active().GetProgress().statusMessage, nullptr);
        EXPECT_STREQ(play.Active().GetProgress().statusMessage, "Damaging blows!");
        EXPECT_EQ(play.Active().GetProgress().statusMessageEnd, play.ActualMs() + 1142);
        const uint32_t colour = gameId == 4 ? 5 : 4;
        EXPECT_EQ(play.Active().GetBorderFlash().GetColour(play.Now() + 228), colour);
        EXPECT_EQ(play.Active().GetBorderFlash().GetColour(play.Now() + 229), 0u);
    }
}

// Kinds that chase at a speed of their own in some games and states.
TEST(ActorNumbers, ChaseSpeedsByGameKindAndState)
{
    struct Case {
        int32_t gameId;
        uint16_t kind;
        ActorState state;
        uint32_t speed;
    };
    const Case cases[] = {
        {0, 61, ActorState::Default, 1200}, {1, 61, ActorState::Default, 1200}, {2, 61, ActorState::Default, 1200},
        {3, 61, ActorState::Default, 2000}, {4, 61, ActorState::Default, 2000}, {1, 61, ActorState::Walking, 2000},
        {3, 54, ActorState::Walking, 1200}, {3, 54, ActorState::Default, 1200}, {2, 54, ActorState::Walking, 2000},
        {3, 65, ActorState::Default, 1700}, {3, 65, ActorState::Walking, 2000}, {2, 65, ActorState::Default, 2000},
        {1, 50, ActorState::Default, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.gameId << " kind " << c.kind << " state "
                                        << static_cast<int>(c.state));
        ActorDefinitionMap kinds;
        kinds.emplace(11, GetOsselActorDefinitions().at(11));
        kinds.emplace(c.kind, PlainChaser(c.kind, 2000));
        RunningGameHarness play(kinds, c.gameId);
        play.UseWalledLevel(16, 12, 2.5f, 5.5f);
        Actor& walker = play.PlaceBlocking(c.kind, 10.5f, 5.5f);
        walker.SetState(c.state, play.GameMs());
        play.ActorFrame(20);
        EXPECT_FLOAT_EQ(walker.GetX(), static_cast<float>(10.5 - 20 / 14.3 * c.speed / 65536));
    }
}

// A surviving target of a player missile enters pain, except some kinds in some games only
// on one draw in eight (one in five for kind 64 of the fourth game).
TEST(ActorNumbers, PainChancesByGameAndKind)
{
    struct Case {
        int32_t gameId;
        uint16_t kind;
        int32_t oneIn;
    };
    const Case cases[] = {
        {2, 56, 8}, {3, 64, 5}, {3, 57, 8}, {3, 62, 8}, {1, 56, 1}, {3, 56, 1}, {2, 64, 1}, {2, 62, 1}, {4, 57, 1},
    };
    for (const Case& c : cases) {
        for (const bool lucky : {true, false}) {
            SCOPED_TRACE(testing::Message() << "game " << c.gameId << " kind " << c.kind << (lucky ? " lucky" : ""));
            ActorDefinitionMap kinds = GetOsselActorDefinitions();
            kinds.erase(c.kind);
            kinds.emplace(c.kind, PlainChaser(c.kind, 0));
            RunningGameHarness play(kinds, c.gameId);
            play.UseWalledLevel(16, 12, 2.5f, 10.5f);
            Actor& target = play.PlaceBlocking(c.kind, 8.5f, 5.5f);
            Actor& missile = play.PlaceNonBlocking(71, 8.0f, 5.5f);
            missile.SetAngle(90);
            const int32_t oneIn = c.oneIn == 1 ? 8 : c.oneIn;
            SeedRandomSoNextIs([&](int n) { return (n % oneIn == 0) == lucky; });
            play.TakeFrameTimes(20);
            play.Active().RunActorAction(missile);
            EXPECT_EQ(target.GetState(), lucky || c.oneIn == 1 ? ActorState::Pain : ActorState::Walking);
        }
    }
}
