// What a player missile does to the actor it reaches: turned away, stopped, let through or
// hitting; damage by difficulty, pain chances, kills that leave or stay, and the key a
// monster carries.
#include "engine/Level.h"
#include "tests/engine/ActorActionsKit.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

using namespace ActorActionsKit;

// A player missile against each family: turned away with the blocked sound, stopped without
// damage, let through, or hitting.
TEST(HitActions, WhatAPlayerMissileDoesToEachWyrmfallowKind)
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
TEST(HitActions, WyrmfallowKilledMonstersLeaveOrStayAndBurn)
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
        play->Active().GetProgress().difficulty = 0; // never halved
        for (int i = 0; i < 33; i++) // 660 ms: three frames of 15 tics (each left after 16)
            play->ActorFrame(20);
        EXPECT_EQ(play->Player().GetHealth(), 97);
        EXPECT_EQ(play->Active().GetProgress().statusMessage, nullptr);
    }
}

TEST(HitActions, WyrmfallowQuarterDamageAtDifficultyZero)
{
    for (const int32_t difficulty : {0, 1}) {
        auto play = Wyrmfallow();
        play->Active().GetProgress().difficulty = difficulty;
        play->UseWalledLevel(16, 12, 2.5f, 10.5f);
        Actor& target = play->PlaceBlocking(56, 8.5f, 5.5f); // health 50
        Actor& missile = play->PlaceNonBlocking(71, 8.0f, 5.5f); // damage 3
        missile.SetAngle(90);
        play->TakeFrameTimes(20);
        play->Active().RunActorAction(missile);
        EXPECT_EQ(target.GetHealth(), difficulty == 0 ? 36 : 47);
    }
}

// Surviving a player missile, kind 64 enters pain on one draw in five, kinds 57 and 62 on one
// in eight.
TEST(HitActions, ThornreachPainChancesOfKinds57_62And64)
{
    struct Case {
        uint16_t kind;
        int32_t oneIn;
    };
    for (const Case& c : {Case{64, 5}, Case{57, 8}, Case{62, 8}}) {
        for (const bool lucky : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.kind << (lucky ? " lucky" : ""));
            auto play = Thornreach();
            play->UseWalledLevel(16, 12, 2.5f, 10.5f);
            Actor& target = play->PlaceBlocking(c.kind, 8.5f, 5.5f);
            Actor& missile = play->PlaceNonBlocking(70, 8.0f, 5.5f);
            missile.SetAngle(90);
            SeedRandomSoNextIs([&](int n) { return (n % c.oneIn == 0) == lucky; });
            play->TakeFrameTimes(20);
            play->Active().RunActorAction(missile);
            EXPECT_EQ(target.GetHealth(), play->Kind(c.kind).initialHealth - 1);
            EXPECT_EQ(target.GetState(), lucky ? ActorState::Pain : ActorState::Walking);
        }
    }
}

// A player shot at a wall vanishes without a status message or explosions (a shot item breaks
// up as in the other games: Missiles.AShotItemShatters).
TEST(HitActions, AThornreachShotAtAWallVanishes)
{
    auto play = Thornreach();
    Level& level = play->UseWalledLevel(16, 12, 2.5f, 10.5f);
    Actor& shot = play->PlaceNonBlocking(70, 14.9f, 5.5f);
    shot.SetAngle(90);
    play->ActorFrame(20);
    EXPECT_EQ(shot.GetState(), ActorState::Dying);
    ASSERT_TRUE(play->ActorFramesUntil([&] { return level.GetNonBlockingActor(0) == nullptr; }));
    for (const auto& slot : level.GetNonBlockingActors())
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(play->Active().GetProgress().statusMessage, nullptr);
}

// Killing kind 62 (which carries kind 35 in scratch1): it dies in the slots, drops the key
// with the spawn sound, and the player takes it; the monsters and items found follow.
TEST(HitActions, OsselKind62DropsKeyKind35)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 2.5f, 8.5f);
    Actor& monster = play->PlaceBlocking(62, 8.5f, 5.5f);
    monster.SetScratch1(35);
    monster.SetHealth(1);
    play->PlaceBlocking(51, 12.5f, 2.5f).SetActive(false); // an unseen monster stays counted
    LevelStatistics& statistics = play->Active().GetStatistics();
    statistics.Init(level);
    EXPECT_EQ(statistics.GetMonstersTotal(), 2);
    EXPECT_EQ(statistics.GetItemsTotal(), 1); // the key it carries
    Actor& shot = play->PlaceNonBlocking(70, 8.5f, 6.0f);
    shot.SetAngle(0);
    play->ActorFrame(20);
    EXPECT_EQ(monster.GetState(), ActorState::Dying);
    EXPECT_FALSE(monster.IsSolid());
    EXPECT_EQ(level.GetBlockingActor(8, 5), nullptr);
    EXPECT_EQ(statistics.GetMonstersFound(), 1);
    ASSERT_TRUE(play->ActorFramesUntil([&] { return monster.GetState() == ActorState::Dead; }, 50));
    EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundActorSpawned"), 1);
    const Actor* key = nullptr;
    for (const auto& slot : level.GetNonBlockingActors())
        if (slot && slot->GetDefinition().id == 35)
            key = slot.get();
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->IsActive());
    EXPECT_FLOAT_EQ(key->GetX(), monster.GetX());
    // The player picks it up.
    play->Player().SetX(key->GetX());
    play->Player().SetY(key->GetY());
    ASSERT_TRUE(play->ActorFramesUntil([&] { return play->Active().GetInventory().GetKey(0) == 1; }));
    play->ActorFrame(50);
    play->ActorFrame(50);
    play->ActorFrame(50);
    EXPECT_EQ(statistics.GetItemsFound(), 1);
    EXPECT_EQ(statistics.GetMonstersFound(), 1);
}

class HitActionsInEachGame : public ::testing::TestWithParam<ActionGame> {};

// Kind 62 carrying kind 35 drops the key when it dies, with the spawn sound.
TEST_P(HitActionsInEachGame, Kind62LeavesItsKey)
{
    auto play = GetParam().play();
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


INSTANTIATE_TEST_SUITE_P(Games, HitActionsInEachGame, ::testing::Values(OsselGame, WyrmfallowGame),
                         ActionGameName);
