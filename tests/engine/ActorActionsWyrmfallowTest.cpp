// Wyrmfallow's kinds (game id 2) through the real action dispatcher: what a player missile
// does to each family, the damage each hazard does to the player, the key kind 62 leaves, the
// wall changer's sequence and the lurker.
#include "engine/Level.h"
#include "games/wyrmfallow/WyrmfallowActorKinds.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t WyrmfallowId = 2;

std::unique_ptr<RunningGameHarness> Wyrmfallow()
{
    return std::make_unique<RunningGameHarness>(GetWyrmfallowActorDefinitions(), WyrmfallowId,
                                         WallTileSequences{{66, 68, 21}, {67, 69, 21}});
}

// Puts the actor into its first frame that runs `action`.
void EnterFrameOf(Actor& actor, ActorState state, ActorAction action, uint32_t now)
{
    actor.SetState(state, now);
    const ActorAnimation* animation = actor.GetDefinition().FindAnimation(state);
    ASSERT_NE(animation, nullptr);
    for (uint16_t i = 0; i < animation->frames.size(); i++) {
        if (animation->frames[i].action == action) {
            actor.SetAnimationFrame(i);
            return;
        }
    }
    FAIL() << "no frame with that action";
}

} // namespace

// A player missile against each family: turned away with the blocked sound, stopped without
// damage, let through, or hitting.
TEST(WyrmfallowActions, WhatAPlayerMissileDoesToEachKind)
{
    enum class Outcome { Blocked, StoppedUnharmed, Passes, Hurts };
    struct Case {
        uint16_t kind;
        Outcome outcome;
    };
    const Case cases[] = {
        {65, Outcome::Blocked}, {53, Outcome::Blocked}, {57, Outcome::Blocked},
        {1, Outcome::StoppedUnharmed}, {2, Outcome::StoppedUnharmed}, {3, Outcome::StoppedUnharmed},
        {12, Outcome::StoppedUnharmed}, {14, Outcome::StoppedUnharmed}, {15, Outcome::StoppedUnharmed},
        {50, Outcome::Passes}, {40, Outcome::Passes}, {41, Outcome::Passes}, {42, Outcome::Passes},
        {43, Outcome::Passes}, {44, Outcome::Passes}, {35, Outcome::Passes}, {36, Outcome::Passes},
        {37, Outcome::Passes}, {38, Outcome::Passes}, {51, Outcome::Hurts}, {56, Outcome::Hurts},
    };
    std::vector<uint16_t> allScenery;
    for (uint16_t kind = 80; kind <= 92; kind++)
        allScenery.push_back(kind);
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (uint16_t kind : allScenery)
        all.push_back({kind, Outcome::Passes});

    for (const Case& c : all) {
        SCOPED_TRACE(c.kind);
        auto play = Wyrmfallow();
        play->UseWalledLevel(16, 12, 2.5f, 10.5f);
        Actor& target = play->PlaceBlocking(c.kind, 8.5f, 5.5f);
        target.SetScratch2(700); // waiters keep waiting
        play->ActorFrame(20);         // the target runs its own action first
        const int16_t health = target.GetHealth();
        const float x = target.GetX();
        Actor& missile = play->PlaceNonBlocking(70, x - 0.5f, 5.5f);
        missile.SetAngle(90);
        play->TakeFrameTimes(20);
        play->Active().RunActorAction(missile);
        const long blocked = CountOf(play->Game().GetSounds(), "PlaySoundMissileBlocked");
        switch (c.outcome) {
        case Outcome::Blocked:
            EXPECT_EQ(missile.GetState(), ActorState::Dying);
            EXPECT_EQ(blocked, 1);
            EXPECT_EQ(target.GetHealth(), health);
            break;
        case Outcome::StoppedUnharmed:
            // Hit, but a kind without a dying state takes no damage; its hurt sound is 21.
            EXPECT_EQ(missile.GetState(), ActorState::Dying);
            EXPECT_EQ(blocked, 0);
            EXPECT_EQ(target.GetHealth(), health);
            EXPECT_EQ(target.GetDefinition().hurtSound, 21);
            break;
        case Outcome::Passes:
            EXPECT_EQ(missile.GetState(), ActorState::FlyingMissile);
            EXPECT_EQ(target.GetHealth(), health);
            break;
        case Outcome::Hurts:
            EXPECT_EQ(missile.GetState(), ActorState::Dying);
            EXPECT_EQ(target.GetHealth(), health - 1);
            break;
        }
    }
}

// Killing kind 55 sends it to a slot; killing kind 53 leaves it in its cell, where its remains
// burn a nearby player for 1 in every frame of their animation.
TEST(WyrmfallowActions, KilledMonstersLeaveOrStayAndBurn)
{
    for (const uint16_t kind : {55, 53}) {
        SCOPED_TRACE(kind);
        auto play = Wyrmfallow();
        Level& level = play->UseWalledLevel(16, 12, 2.5f, 10.5f);
        Actor& target = play->PlaceBlocking(kind, 8.5f, 5.5f);
        target.SetState(ActorState::Walking, play->GameMs());
        target.SetSolid(true);
        target.SetHealth(1);
        Actor& missile = play->PlaceNonBlocking(70, 8.0f, 5.5f);
        missile.SetAngle(90);
        play->TakeFrameTimes(20);
        play->Active().RunActorAction(missile);
        EXPECT_EQ(target.GetState(), ActorState::Dying);
        EXPECT_FALSE(target.IsSolid());
        const bool stays = kind == 53;
        EXPECT_EQ(level.GetBlockingActor(8, 5) == &target, stays);
        if (!stays)
            continue;
        ASSERT_TRUE(play->ActorFramesUntil([&] { return target.GetState() == ActorState::Dead; }));
        play->Player().SetX(9.5f);
        play->Player().SetY(5.5f);
        play->Active().SetDifficulty(0); // never halved
        for (int i = 0; i < 33; i++) // 660 ms: three frames of 15 tics (each left after 16)
            play->ActorFrame(20);
        EXPECT_EQ(play->Player().GetHealth(), 97);
        EXPECT_EQ(play->Active().GetStatusMessage(), nullptr);
    }
}

TEST(WyrmfallowActions, QuarterDamageAtDifficultyZero)
{
    for (const int32_t difficulty : {0, 1}) {
        auto play = Wyrmfallow();
        play->Active().SetDifficulty(difficulty);
        play->UseWalledLevel(16, 12, 2.5f, 10.5f);
        Actor& target = play->PlaceBlocking(56, 8.5f, 5.5f); // health 50
        Actor& missile = play->PlaceNonBlocking(71, 8.0f, 5.5f); // damage 3
        missile.SetAngle(90);
        play->TakeFrameTimes(20);
        play->Active().RunActorAction(missile);
        EXPECT_EQ(target.GetHealth(), difficulty == 0 ? 36 : 47);
    }
}

// What each hazard costs the player, at difficulties 1 and 0.
TEST(WyrmfallowActions, PlayerDamageByKind)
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
            play->Active().SetDifficulty(difficulty);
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

// Kind 62 carrying kind 35 drops the key when it dies, with the spawn sound.
TEST(WyrmfallowActions, Kind62LeavesItsKey)
{
    auto play = Wyrmfallow();
    Level& level = play->UseWalledLevel(16, 12, 2.5f, 10.5f);
    Actor& monster = play->PlaceBlocking(62, 8.5f, 5.5f);
    monster.SetScratch1(35);
    monster.SetHealth(1);
    play->PlaceNonBlocking(70, 8.0f, 5.5f).SetAngle(90);
    ASSERT_TRUE(play->ActorFramesUntil([&] { return monster.GetState() == ActorState::Dead; }, 50));
    EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundActorSpawned"), 1);
    int keys = 0;
    for (const auto& slot : level.GetNonBlockingActors())
        keys += slot && slot->GetDefinition().id == 35 ? 1 : 0;
    EXPECT_EQ(keys, 1);
}

// Kind 52 steps the wall 66 -> 68 -> 21, 2000 ms apart, and leaves kind 51 in its cell; with
// the slots full the last step waits.
TEST(WyrmfallowActions, TheWallChangerStepsItsSequence)
{
    for (const bool fullSlots : {false, true}) {
        SCOPED_TRACE(fullSlots);
        auto play = Wyrmfallow();
        Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f);
        level.SetWallTile(4, 5, 66);
        Actor& changer = play->PlaceBlocking(52, 5.5f, 5.5f);
        play->ActorFrame(20);
        play->ActorFrame(20);
        EXPECT_EQ(level.GetWallTile(4, 5), 68);
        if (fullSlots)
            while (level.GetNonBlockingActor(94) == nullptr)
                play->PlaceNonBlocking(1, 1.5f, 1.5f);
        play->ActorFrame(1999);
        EXPECT_EQ(level.GetWallTile(4, 5), 68);
        play->ActorFrame(1);
        EXPECT_EQ(level.GetWallTile(4, 5), fullSlots ? 68 : 21);
        const Actor* inCell = level.GetBlockingActor(5, 5);
        ASSERT_NE(inCell, nullptr);
        EXPECT_EQ(inCell->GetDefinition().id, fullSlots ? 52 : 51);
        EXPECT_EQ(changer.IsActionDone(), !fullSlots);
    }
}

TEST(WyrmfallowActions, TheLurkerSinksAtEveryTenSeconds)
{
    auto play = Wyrmfallow();
    play->UseWalledLevel(16, 12, 14.5f, 9.5f);
    play->TakeFrameTimes(30000 - 20 - play->GameMs());
    Actor& lurker = play->PlaceBlocking(61, 3.5f, 3.5f);
    play->ActorFrame(20);
    EXPECT_EQ(lurker.GetState(), ActorState::Hidden);
}
