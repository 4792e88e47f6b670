// Thornreach's kinds (game id 3) through the real action dispatcher: the exit gate, the
// hazard, a shot that vanishes, kind 66's attack, and the kinds the engine singles out.
#include "engine/Level.h"
#include "games/thornreach/ThornreachActorKinds.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t ThornreachId = 3;

std::unique_ptr<RunningGameHarness> Thornreach()
{
    return std::make_unique<RunningGameHarness>(GetThornreachActorDefinitions(), ThornreachId, WallTileSequences{{0}});
}

float Step(uint32_t ms, uint32_t speed)
{
    return static_cast<float>(ms / 14.3 * speed / 65536.0);
}

} // namespace

// The exit gate waits unseen, appears with actor sound D, waits for the player's touch, sends
// the game to the level below it and waits again: states 5, 6, 10, 11, 10.
TEST(ThornreachActions, TheExitGate)
{
    auto play = Thornreach();
    Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f);
    level.SetFloorTile(5, 6, 0x0400);
    Actor& gate = play->PlaceBlocking(5, 5.5f, 5.5f);
    gate.SetScratch2(14); // 200 ms
    std::vector<ActorState> states{gate.GetState()};
    for (int i = 0; i < 60; i++) {
        if (i == 30) {
            play->Player().SetX(5.5f);
            play->Player().SetY(5.6f);
        }
        play->ActorFrame(20);
        if (states.back() != gate.GetState())
            states.push_back(gate.GetState());
    }
    const std::vector<ActorState> expected = {ActorState::Default, ActorState::Appearing, ActorState::WaitingItem,
                                              ActorState::Touched, ActorState::WaitingItem};
    ASSERT_GE(states.size(), expected.size());
    EXPECT_EQ(std::vector<ActorState>(states.begin(), states.begin() + 5), expected);
    EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlayActorSoundD"), 1);
    EXPECT_EQ(play->Active().GetTargetLevel(), 4);
}

// Kind 98 lies flat and not solid and burns the player in every frame of its animation.
TEST(ThornreachActions, TheHazardHurtsInEveryFrame)
{
    for (const int32_t difficulty : {1, 0}) {
        SCOPED_TRACE(difficulty);
        auto play = Thornreach();
        play->Active().SetDifficulty(difficulty);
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

// A player shot at a wall vanishes without a status message or explosions (a shot item breaks
// up as in the other games: Missiles.AShotItemShatters).
TEST(ThornreachActions, AShotAtAWallVanishes)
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
    EXPECT_EQ(play->Active().GetStatusMessage(), nullptr);
}

// Kind 66 fires kind 79 along the line to the player, and its attack ends in pain (state 2)
// before it walks again.
TEST(ThornreachActions, Kind66sAttackEndsInPain)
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

// Kind 54 chases at 1200 in every state, kind 65 at 1700 while it lurks in state 5.
TEST(ThornreachActions, ChaseSpeedsOfKinds54And65)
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

// Surviving a player missile, kind 64 enters pain on one draw in five, kinds 57 and 62 on one
// in eight.
TEST(ThornreachActions, PainChancesOfKinds57_62And64)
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
