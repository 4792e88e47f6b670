/*
 * Builds the harnesses, test-only actor kinds and helpers that the actor action tests share. Three
 * factories wrap each game's actor definitions in a RunningGameHarness. Kinds() adds the test-only
 * definitions to the Ossel set so that one harness can hold both. The local Kind and Loop helpers
 * turn each test-only row into an ActorDefinition, while Step and the random seeding let tests
 * predict a frame's movement and chance rolls.
 */
#include "tests/engine/ActorActionsKit.h"

#include "engine/Actor.h"
#include "games/ossel/OsselActorKinds.h"
#include "games/thornreach/ThornreachActorKinds.h"
#include "games/wyrmfallow/WyrmfallowActorKinds.h"
#include "platform/Random.h"

namespace ActorActionsKit {

namespace {

using A = ActorAction;
using S = ActorState;

// Fills the definition positionally; only size, states, initial state, damage, speed and parameter
// vary, and every other field is the same for each test-only kind. The Points row passes 250 as
// its parameter, the amount the item tests expect to be added.
ActorDefinition Kind(uint16_t id, float size, ActorStateMap states, ActorState initial, uint8_t damage = 0,
                     uint16_t speed = 0, int32_t parameter = 0)
{
    return {id, {0, 0, 0}, 10, size, 0, 15, std::move(states), initial, damage, 0, speed, parameter, 0};
}

// The state given is stored beside the frames; FrameStepper's Hidden animation passes Walking
// here, and the dispatch test sees the actor return to Walking.
ActorAnimation Loop(S state, std::vector<AnimationFrame> frames)
{
    return {std::move(frames), state};
}

} // namespace

// Distance covered in ms at speed, in tiles. For example, Step(20, 300) is 20 / 14.3 * 300 / 65536
// ≈ 0.0064, which is the 64 the sidestep test takes from scratch1 in hundredths of a thousandth.
float Step(uint32_t ms, uint32_t speed)
{
    return static_cast<float>(ms / 14.3 * speed / 65536.0);
}

void SeedWithoutChanceAttacks(int draws)
{
    // The predicate holds only when none of the next draws values of Random::Next() is a multiple
    // of 50. Because && short-circuits, it stops drawing at the first multiple.
    SeedRandomSoThat([draws] {
        bool quiet = true;
        for (int i = 0; i < draws; i++)
            quiet = quiet && Random::Next() % 50 != 0;
        return quiet;
    });
}

std::unique_ptr<RunningGameHarness> Ossel(int32_t gameId)
{
    return std::make_unique<RunningGameHarness>(GetOsselActorDefinitions(), gameId);
}

std::unique_ptr<RunningGameHarness> Wyrmfallow()
{
    // Game id 2 with two wall tile sequences; these tests walk no other game id for this harness.
    return std::make_unique<RunningGameHarness>(GetWyrmfallowActorDefinitions(), 2,
                                                WallTileSequences{{66, 68, 21}, {67, 69, 21}});
}

std::unique_ptr<RunningGameHarness> Thornreach()
{
    return std::make_unique<RunningGameHarness>(GetThornreachActorDefinitions(), 3, WallTileSequences{{0}});
}

// Selects the first frame whose action matches, after the state is set. ASSERT_NE and FAIL end
// only this helper, so a calling test carries on after a failure here.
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

ActorDefinitionMap Kinds()
{
    // Starts from the Ossel kinds so that tests using Kinds() can also place Ossel actors.
    ActorDefinitionMap kinds = GetOsselActorDefinitions();
    // Noisy's four 4-tic frames each play one sound, the order the dispatch test checks. Unknown's
    // actions 48 and -1 are casts to no named action, matching the fatal messages that test
    // expects.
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
    // emplace keeps any entry already present for an id, so a test-only row whose id an Ossel kind
    // also used would be dropped.
    for (const ActorDefinition& row : rows)
        kinds.emplace(row.id, row);
    return kinds;
}

} // namespace ActorActionsKit
