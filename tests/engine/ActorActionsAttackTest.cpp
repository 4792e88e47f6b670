// The actions that harm the player: a fighter's blow, touch damage, the flicker's and the
// hazard's burns, each kind's damage, and the shooters' missiles.
#include "engine/Level.h"
#include "tests/engine/ActorActionsKit.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

using namespace ActorActionsKit;

// A fighter touching the player (within its size + 1) stops and attacks; the blow lands once
// in its Attack frame: the kind's damage, halved at difficulty 0, with the hurt sound, the
// border flash and the message.
TEST(AttackActions, AFighterTouchingThePlayerStrikesOncePerAttack)
{
    struct Case {
        int32_t difficulty;
        bool godMode;
        int16_t health;
    };
    for (const Case& c : {Case{1, false, 94}, Case{0, false, 97}, Case{2, false, 94}, Case{1, true, 100}}) {
        SCOPED_TRACE(c.difficulty);
        auto play = Ossel();
        play->Active().GetProgress().difficulty = c.difficulty;
        play->Active().GetProgress().godMode = c.godMode;
        play->UseWalledLevel(16, 12, 6.5f, 5.5f);
        Actor& monster = play->PlaceBlocking(51, 5.5f, 5.5f);
        play->ActorFrame(20);
        EXPECT_EQ(monster.GetState(), ActorState::Attacking);
        EXPECT_FLOAT_EQ(monster.GetX(), 5.5f);
        ASSERT_TRUE(play->ActorFramesUntil([&] { return monster.GetCurrentAction() == ActorAction::Attack; }));
        // The Attack frame shows for 12 tics; its blow lands once.
        for (int i = 0; i < 8; i++)
            play->ActorFrame(20);
        EXPECT_EQ(play->Player().GetHealth(), c.health);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundPlayerHurt(" + std::to_string(c.health) + ")"),
                  c.godMode ? 0 : 1);
        if (!c.godMode) {
            ASSERT_NE(play->Active().GetProgress().statusMessage, nullptr);
            EXPECT_STREQ(play->Active().GetProgress().statusMessage, "Damaging blows!");
        }
    }
}

// TouchDamage: a player overlapping the actor loses scratch2 when positive, else the kind's
// damage, halved at difficulty 0 outside the first game, once per frame entry.
TEST(AttackActions, TouchDamageHurtsAPlayerOverlappingTheActor)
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
        play.Active().GetProgress().difficulty = c.difficulty;
        play.UseWalledLevel(16, 12, 5.5f + c.playerDx, 5.5f);
        Actor& burner = play.PlaceBlocking(Own::Burner, 5.5f, 5.5f);
        burner.SetScratch2(c.scratch2);
        play.ActorFrame(20);
        play.ActorFrame(20);
        EXPECT_EQ(play.Player().GetHealth(), c.health);
        if (c.health == 100)
            continue;
        EXPECT_STREQ(play.Active().GetProgress().statusMessage, "Damaging blows!");
        // Its one frame loops every 10 tics: another burn then.
        play.ActorFrame(150);
        play.ActorFrame(20);
        EXPECT_EQ(play.Player().GetHealth(), 2 * c.health - 100);
    }
}

// FlickerAndHurt picks frames in a cycle kept in scratch1 and burns a player within his size
// + 1.1 for 1, never halved, without a message.
TEST(AttackActions, TheFlickerCyclesItsFramesAndBurnsForOne)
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
        play.Active().GetProgress().difficulty = 0;
        play.UseWalledLevel(16, 12, 6.99f, 5.5f);
        Actor& flicker = play.PlaceBlocking(Own::Flicker, 5.5f, 5.5f);
        flicker.SetScratch1(c.scratch1);
        SeedRandomSoNextIs([&](int n) { return (n % 2 == 1) == c.odd; });
        play.Active().RunActorAction(flicker);
        EXPECT_EQ(flicker.GetFrameIndex(), c.frame);
        EXPECT_EQ(flicker.GetScratch1(), c.next);
        EXPECT_EQ(play.Player().GetHealth(), 99);
        EXPECT_EQ(play.Active().GetProgress().statusMessage, nullptr);
        EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlaySoundPlayerHurt(99)"), 1);
    }
    // Out of reach (player size 0.4 + 1.1), nothing.
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 7.1f, 5.5f);
    Actor& flicker = play.PlaceBlocking(Own::Flicker, 5.5f, 5.5f);
    play.Active().RunActorAction(flicker);
    EXPECT_EQ(play.Player().GetHealth(), 100);
}

// Kind 98 lies flat and not solid and burns the player in every frame of its animation.
TEST(AttackActions, TheThornreachHazardHurtsInEveryFrame)
{
    for (const int32_t difficulty : {1, 0}) {
        SCOPED_TRACE(difficulty);
        auto play = Thornreach();
        play->Active().GetProgress().difficulty = difficulty;
        play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        play->Player().SetHealth(1000);
        Actor& hazard = play->PlaceBlocking(98, 5.5f, 5.5f);
        EXPECT_EQ(hazard.GetState(), ActorState::FlatGate);
        EXPECT_FALSE(hazard.IsSolid());
        for (int i = 0; i < 25; i++) // four frames of 10 tics, each left after 160 ms here
            play->ActorFrame(20);
        EXPECT_EQ(play->Player().GetHealth(), 1000 - 4 * (difficulty == 0 ? 47 : 94));
    }
}

// What each hazard costs the player, at difficulties 1 and 0.
TEST(AttackActions, WyrmfallowPlayerDamageByKind)
{
    enum class Way { Missile, Touch, Blow };
    struct Case {
        uint16_t kind;
        Way way;
        int16_t normal;
        int16_t novice;
    };
    const Case cases[] = {
        {76, Way::Missile, 7, 3}, {73, Way::Missile, 1, 1}, {93, Way::Touch, 20, 10}, {63, Way::Blow, 2, 1},
        {54, Way::Blow, 4, 2},    {58, Way::Blow, 4, 2},    {57, Way::Blow, 15, 7},
    };
    for (const Case& c : cases) {
        for (const int32_t difficulty : {1, 0}) {
            SCOPED_TRACE(testing::Message() << c.kind << " difficulty " << difficulty);
            auto play = Wyrmfallow();
            play->Active().GetProgress().difficulty = difficulty;
            play->UseWalledLevel(16, 12, 6.5f, 5.5f);
            Actor* actor = nullptr;
            if (c.way == Way::Missile) {
                actor = &play->PlaceNonBlocking(c.kind, 6.5f, 6.0f);
            } else {
                actor = &play->PlaceBlocking(c.kind, c.way == Way::Touch ? 6.5f : 5.5f, 5.5f);
                actor->SetSolid(true);
                if (c.way == Way::Blow)
                    EnterFrameOf(*actor, ActorState::Attacking, ActorAction::Attack, play->GameMs());
            }
            play->TakeFrameTimes(20);
            play->Active().RunActorAction(*actor);
            EXPECT_EQ(100 - play->Player().GetHealth(), difficulty == 0 ? c.novice : c.normal);
        }
    }
}

// Shooters in their Attack frame fire their missile kind along the line to the player: active,
// at the shooter, with the line's angle and the shooter's positive scratch2. Off the lines,
// nothing.
TEST(AttackActions, ShootersFireTheirMissileAlongTheLineToThePlayer)
{
    struct Case {
        uint16_t shooter;
        uint16_t missile;
        float playerX, playerY;
        uint16_t angle; // 0xFFFF: no shot
    };
    const Case cases[] = {
        {59, 72, 2.5f, 5.5f, 270}, {60, 73, 12.5f, 5.5f, 90}, {62, 74, 6.5f, 1.5f, 0},
        {59, 72, 6.5f, 9.5f, 180}, {60, 73, 9.5f, 8.5f, 135}, {59, 72, 9.5f, 7.5f, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shooter);
        SCOPED_TRACE(c.angle);
        auto play = Ossel();
        Level& level = play->UseWalledLevel(16, 12, c.playerX, c.playerY);
        Actor& shooter = play->PlaceBlocking(c.shooter, 6.5f, 5.5f);
        shooter.SetScratch2(9);
        shooter.SetState(ActorState::Attacking, play->GameMs());
        ASSERT_EQ(shooter.GetCurrentAction(), ActorAction::Attack);
        play->Active().RunActorAction(shooter);
        EXPECT_TRUE(shooter.IsActionDone());
        const Actor* missile = level.GetNonBlockingActor(0);
        if (c.angle == 0xFFFF) {
            EXPECT_EQ(missile, nullptr);
            continue;
        }
        ASSERT_NE(missile, nullptr);
        EXPECT_EQ(missile->GetDefinition().id, c.missile);
        EXPECT_TRUE(missile->IsActive());
        EXPECT_EQ(missile->GetState(), ActorState::FlyingMissile);
        EXPECT_FLOAT_EQ(missile->GetX(), 6.5f);
        EXPECT_FLOAT_EQ(missile->GetY(), 5.5f);
        EXPECT_FLOAT_EQ(missile->GetAngle(), c.angle);
        EXPECT_EQ(missile->GetScratch2(), 9);
        // Once per frame entry.
        play->Active().RunActorAction(shooter);
        EXPECT_EQ(level.GetNonBlockingActor(1), nullptr);
    }
}

// While walking, a shooter decides to fire on a draw divisible by 1000 / dt with the player
// in line, and keeps walking in the same frame.
TEST(AttackActions, ShootersDecideToFireWhileWalking)
{
    auto play = Ossel();
    play->UseWalledLevel(16, 12, 2.5f, 5.5f);
    Actor& shooter = play->PlaceBlocking(62, 10.5f, 5.5f);
    SeedRandomSoNextIs([](int n) { return n % 50 == 0; });
    play->ActorFrame(20);
    EXPECT_EQ(shooter.GetState(), ActorState::Attacking);
    EXPECT_LT(shooter.GetX(), 10.5f);
}

// Kind 66 fires kind 79 along the line to the player, and its attack ends in pain (state 2)
// before it walks again.
TEST(AttackActions, ThornreachKind66sAttackEndsInPain)
{
    auto play = Thornreach();
    Level& level = play->UseWalledLevel(16, 12, 2.5f, 5.5f);
    Actor& shooter = play->PlaceBlocking(66, 10.5f, 5.5f);
    shooter.SetState(ActorState::Attacking, play->GameMs());
    std::vector<ActorState> states{ActorState::Attacking};
    for (int i = 0; i < 60 && states.size() < 3; i++) {
        play->ActorFrame(20);
        if (states.back() != shooter.GetState())
            states.push_back(shooter.GetState());
    }
    EXPECT_EQ(states, (std::vector<ActorState>{ActorState::Attacking, ActorState::Pain, ActorState::Walking}));
    const Actor* missile = level.GetNonBlockingActor(0);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->GetDefinition().id, 79);
    EXPECT_FLOAT_EQ(missile->GetAngle(), 270);
}
