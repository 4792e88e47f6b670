// The monsters' walking on its own: a level, a frame's time and the game's rules, no running
// game around it.
#include "engine/Actor.h"
#include "engine/ActorFrameStep.h"
#include "engine/GameRules.h"
#include "engine/Level.h"
#include "engine/MonsterSteering.h"
#include "platform/Random.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/TestLevels.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

struct SteeringYard {
    SteeringYard() : level(TestLevels::Walled(16, 12))
    {
        level.SetPlayer(std::make_unique<Actor>(2.5f, 5.5f, 0, kinds.at(FakeKind::Player)));
        // Draws that start no chance attack (they come at draws divisible by 250 and 50).
        Random::Seed(1);
    }
    Actor& Place(uint16_t id, float x, float y)
    {
        auto actor = std::make_unique<Actor>(x, y, 0, kinds.at(id));
        actor->SetActive(true);
        actor->SetState(ActorState::Walking, 0);
        Actor& placed = *actor;
        level.SetBlockingActor(placed.GetTileX(), placed.GetTileY(), std::move(actor));
        return placed;
    }

    FakeGame game;
    ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    Level level;
    MonsterSteering steering{game};
};

const float ChaserStep = ActorFrameStep::Tiles(20, 2000);

// Toward the player a chaser takes the next tile west and its cell; away from him a fleeing
// walker takes the tile east.
TEST(MonsterSteering, ChasingAndFleeingTakeTheNextTileAndItsCell)
{
    struct Case {
        const char* name;
        bool chase;
        float x;
        uint16_t tileX;
    };
    for (const Case& c : {Case{"chase", true, 8.5f - ChaserStep, 7}, Case{"flee", false, 8.5f + ChaserStep, 9}}) {
        SCOPED_TRACE(c.name);
        SteeringYard yard;
        Actor& walker = yard.Place(FakeKind::MeleeChaser, 8.5f, 5.5f);
        const SteeringFrame frame{1000, 20};
        if (c.chase)
            yard.steering.MoveChase(yard.level, frame, walker, true, ChaseTarget::Player);
        else
            yard.steering.MoveFlee(yard.level, frame, walker);
        EXPECT_FLOAT_EQ(walker.GetX(), c.x);
        EXPECT_FLOAT_EQ(walker.GetY(), 5.5f);
        EXPECT_EQ(yard.level.GetBlockingActor(c.tileX, 5), &walker);
        EXPECT_EQ(yard.level.GetBlockingActor(8, 5), nullptr);
    }
}

// The game's chase speeds are read at every step, so a change of rules after the steering
// was made holds at once.
TEST(MonsterSteering, AChaseSpeedOfTheGameReplacesTheKindsOwn)
{
    SteeringYard yard;
    yard.game.Rules().chaseSpeeds = {ChaseSpeed{FakeKind::MeleeChaser, false, 4000}};
    Actor& walker = yard.Place(FakeKind::MeleeChaser, 8.5f, 5.5f);
    yard.steering.MoveChase(yard.level, {1000, 20}, walker, true, ChaseTarget::Player);
    EXPECT_FLOAT_EQ(walker.GetX(), 8.5f - ActorFrameStep::Tiles(20, 4000));
}

// Without a player in the level, or without time in the frame, no walking step moves anyone.
TEST(MonsterSteering, NoPlayerOrNoTimeMovesNobody)
{
    using Step = void (*)(const MonsterSteering&, Level&, const SteeringFrame&, Actor&);
    const Step steps[] = {
        [](const MonsterSteering& s, Level& l, const SteeringFrame& f, Actor& a) {
            s.MoveChase(l, f, a, true, ChaseTarget::Player);
        },
        [](const MonsterSteering& s, Level& l, const SteeringFrame& f, Actor& a) { s.MoveFlee(l, f, a); },
        [](const MonsterSteering& s, Level& l, const SteeringFrame& f, Actor& a) { s.MoveAlongFloorHints(l, f, a); },
        [](const MonsterSteering& s, Level& l, const SteeringFrame& f, Actor& a) { s.MoveBounce(l, f, a); },
    };
    for (size_t i = 0; i < std::size(steps); i++) {
        SCOPED_TRACE(i);
        SteeringYard timeless;
        Actor& still = timeless.Place(FakeKind::MeleeChaser, 8.5f, 5.5f);
        steps[i](timeless.steering, timeless.level, {1000, 0}, still);
        EXPECT_FLOAT_EQ(still.GetX(), 8.5f);
        EXPECT_EQ(timeless.level.GetBlockingActor(8, 5), &still);

        SteeringYard alone;
        alone.level.SetPlayer(nullptr);
        Actor& lone = alone.Place(FakeKind::MeleeChaser, 8.5f, 5.5f);
        steps[i](alone.steering, alone.level, {1000, 20}, lone);
        EXPECT_FLOAT_EQ(lone.GetX(), 8.5f);
        EXPECT_EQ(alone.level.GetBlockingActor(8, 5), &lone);
    }
    SteeringYard alone;
    alone.level.SetPlayer(nullptr);
    Actor& lone = alone.Place(FakeKind::MeleeChaser, 8.5f, 5.5f);
    alone.steering.MoveSidestep(alone.level, {1000, 20}, lone);
    EXPECT_FLOAT_EQ(lone.GetX(), 8.5f);
    EXPECT_EQ(lone.GetScratch1(), 0);
}

} // namespace
