/*
 * Tests Actor on its own, with no level or game running. Each test drives an Actor directly with
 * explicit millisecond times. Together they cover construction from a kind, angle correction,
 * animation timing, missing states and frames, damage, hit tests, distance from the tile centre,
 * item and monster counting, and the saved record and its loader. KindWithStates builds minimal
 * kinds, so a case controls exactly which states exist; the fixture's fake kinds serve the rest.
 */
#include "engine/Actor.h"

#include "platform/ByteReader.h"
#include "tests/support/engine/FakeActorDefinitions.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

using A = ActorAction;
using S = ActorState;

// A kind with every listed state, each one frame of `action` looping on itself.
ActorDefinition KindWithStates(S initial, std::initializer_list<S> states, A action = A::None)
{
    // Value-initialised, so every field not set below starts at zero.
    ActorDefinition definition{};
    definition.id = 90;
    definition.initialHealth = 20;
    definition.size = 0.5f;
    definition.initialState = initial;
    for (S state : states)
        definition.animations[state] = {{{uint16_t(100 + static_cast<int>(state)), 10, action}}, state};
    return definition;
}

class ActorTest : public ::testing::Test {
protected:
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    const ActorDefinition& Kind(uint16_t id) const { return kinds.at(id); }
};

}

// Only Walking, Attacking, FlyingMissile and SolidFixture make a new actor solid. A kind with no
// animation for its initial state leaves the actor in Default and not solid.
TEST_F(ActorTest, ANewActorTakesItsInitialStateAndSolidityFromItsKind)
{
    const struct {
        S initial;
        bool hasAnimation;
        S expectedState;
        bool solid;
    } cases[] = {
        {S::Walking, true, S::Walking, true},
        {S::Attacking, true, S::Attacking, true},
        {S::Default, true, S::Default, false},
        {S::Hidden, true, S::Hidden, false},
        {S::FlyingMissile, true, S::FlyingMissile, true},
        {S::WaitingItem, true, S::WaitingItem, false},
        {S::SolidFixture, true, S::SolidFixture, true},
        {S::FlatGate, true, S::FlatGate, false},
        {S::SecondHidden, true, S::SecondHidden, false},
        {S::Walking, false, S::Default, false}, // no animation for the initial state
        {S::SolidFixture, false, S::Default, false},
    };
    for (const auto& c : cases) {
        const ActorDefinition kind =
            c.hasAnimation ? KindWithStates(c.initial, {c.initial}) : KindWithStates(c.initial, {S::Dying});
        const Actor actor(3.7f, 12.2f, 500, kind);
        EXPECT_EQ(actor.GetState(), c.expectedState) << static_cast<int>(c.initial);
        EXPECT_EQ(actor.IsSolid(), c.solid) << static_cast<int>(c.initial);
        // The tile is the truncated position: 3.7 gives 3 and 12.2 gives 12.
        EXPECT_EQ(actor.GetTileX(), 3);
        EXPECT_EQ(actor.GetTileY(), 12);
        EXPECT_EQ(actor.GetHealth(), 20);
        EXPECT_EQ(actor.GetDirection(), Direction::None);
        // The first frame is timed from the construction time passed in, 500.
        EXPECT_EQ(actor.GetFrameStartTime(), 500u);
        EXPECT_FALSE(actor.IsActive());
    }
}

// The cases show a single correction. Above 360, one 360 is subtracted, so 720 gives 360. Below 0,
// one 360 is added, so -400 gives -40. 360 itself is kept.
TEST_F(ActorTest, SetAngleCorrectsOnceIntoRange)
{
    const struct {
        float in, stored;
    } cases[] = {{370, 10}, {-30, 330}, {360, 360}, {720, 360}, {0, 0}, {-360, 0}, {-400, -40}, {359.5f, 359.5f}};
    Actor actor(1, 1, 0, Kind(FakeKind::Player));
    for (const auto& c : cases) {
        actor.SetAngle(c.in);
        EXPECT_FLOAT_EQ(actor.GetAngle(), c.stored) << c.in;
    }
}

// A frame ends only when more whole tics have passed than its duration. 10 and 10.99 tics keep
// frame 0; 11 moves on. The step starting at 9000 shows that one call advances at most one frame,
// however late it comes. After Walking's last frame it switches to nextState Pain. At 9100 only
// 100 ms have passed, so the Pain frame stays.
TEST_F(ActorTest, AnimationAdvancesOneFrameOnceMoreTicsThanItsDurationHavePassed)
{
    // The melee chaser walks in two frames of 8 tics; this kind has one state of 10-tic frames.
    ActorDefinition kind = KindWithStates(S::Walking, {S::Walking, S::Pain});
    // The second Walking frame, with Chase, makes frame 1 the last one, so the following advance
    // leaves the state.
    kind.animations[S::Walking].frames.push_back({7, 10, A::Chase});
    kind.animations[S::Walking].nextState = S::Pain;

    const struct {
        uint32_t now;
        uint16_t frame;
        S state;
        uint32_t frameStart;
    } steps[] = {
        {1143, 0, S::Walking, 1000}, // 10 tics: not yet
        {1157, 0, S::Walking, 1000}, // 10.99 tics, truncated
        {1158, 1, S::Walking, 1158}, // 11 tics: the next frame, timed from now
        {9000, 0, S::Pain, 9000},    // however late, one frame; after the last, the next state
        {9100, 0, S::Pain, 9000},
    };
    Actor actor(1.5f, 1.5f, 1000, kind);
    actor.SetActionDone(true);
    for (const auto& s : steps) {
        actor.AnimationStep(s.now);
        EXPECT_EQ(actor.GetFrameIndex(), s.frame) << s.now;
        EXPECT_EQ(actor.GetState(), s.state) << s.now;
        EXPECT_EQ(actor.GetFrameStartTime(), s.frameStart) << s.now;
    }
    EXPECT_FALSE(actor.IsActionDone());

    // The elapsed tics are compared as 16 bits: 65536 tics later reads as 0.
    Actor late(1.5f, 1.5f, 0, kind);
    // At the rate the other steps follow (143 ms is 10 tics), 936229 ms is 65536 tics. Truncated
    // to 16 bits that reads as 0, so nothing advances.
    late.AnimationStep(936229);
    EXPECT_EQ(late.GetFrameIndex(), 0);
}

// A state whose next state is itself restarts when its only frame ends. The frame index goes back
// to 0, the start time becomes 200 and the done flag clears, so a one-shot action such as Attack
// runs once per loop.
TEST_F(ActorTest, ALoopOfOneFrameStartsAfreshSoItsOneShotActionRunsAgain)
{
    const ActorDefinition kind = KindWithStates(S::Walking, {S::Walking}, A::Attack);
    Actor actor(1.5f, 1.5f, 0, kind);
    actor.SetActionDone(true);
    actor.AnimationStep(200);
    EXPECT_EQ(actor.GetState(), S::Walking);
    EXPECT_EQ(actor.GetFrameIndex(), 0);
    EXPECT_EQ(actor.GetFrameStartTime(), 200u);
    EXPECT_FALSE(actor.IsActionDone());
}

TEST_F(ActorTest, StatesAndFramesTheKindLacksChangeNothingAndShowNothing)
{
    Actor actor(1.5f, 1.5f, 40, Kind(FakeKind::MeleeChaser));
    actor.SetActionDone(true);
    // The fake melee chaser has no Hiding animation. The call leaves the state, the start time and
    // the done flag as they were.
    actor.SetState(S::Hiding, 90); // no state 7
    EXPECT_EQ(actor.GetState(), S::Walking);
    EXPECT_EQ(actor.GetFrameStartTime(), 40u);
    EXPECT_TRUE(actor.IsActionDone());
    // An index past the state's frame count is ignored; an index inside it is taken.
    actor.SetAnimationFrame(2); // two frames only
    EXPECT_EQ(actor.GetFrameIndex(), 0);
    actor.SetAnimationFrame(1);
    EXPECT_EQ(actor.GetFrameIndex(), 1);
    // Picture 51 and Chase are the fake chaser's second Walking frame.
    EXPECT_EQ(actor.GetCurrentPicture(), 51);
    EXPECT_EQ(actor.GetCurrentAction(), A::Chase);

    // A state the kind has restarts at frame 0, timed from the time given, with the done flag
    // cleared.
    actor.SetState(S::Attacking, 90);
    EXPECT_EQ(actor.GetState(), S::Attacking);
    EXPECT_EQ(actor.GetFrameIndex(), 0);
    EXPECT_EQ(actor.GetFrameStartTime(), 90u);
    EXPECT_FALSE(actor.IsActionDone());
    EXPECT_EQ(actor.GetCurrentAction(), A::Attack);

    // Left in state 5 without an animation: action None, picture 0 and no step.
    const ActorDefinition noDefault = KindWithStates(S::Walking, {S::Dying}, A::Chase);
    Actor stranded(1.5f, 1.5f, 0, noDefault);
    EXPECT_EQ(stranded.GetState(), S::Default);
    EXPECT_EQ(stranded.GetCurrentAction(), A::None);
    EXPECT_EQ(stranded.GetCurrentPicture(), 0);
    stranded.AnimationStep(100000);
    EXPECT_EQ(stranded.GetState(), S::Default);
    EXPECT_EQ(stranded.GetFrameStartTime(), 0u);
}

// Only kinds with a Dying animation lose health. Whole damage subtracts and clamps at 0: 20 - 30
// gives 0, and a health of -5 hit by 1 also ends at 0. The quarter results are pinned by the cases
// as given.
TEST_F(ActorTest, DamageTakesHealthDownToZeroOnlyFromKindsThatCanDie)
{
    enum class Hit { Whole, Quarters };
    const ActorDefinition undying = KindWithStates(S::Walking, {S::Walking});
    const ActorDefinition mortal = KindWithStates(S::Walking, {S::Walking, S::Dying});
    const struct {
        const ActorDefinition* kind;
        Hit hit;
        int16_t health;
        uint16_t amount;
        int16_t left;
    } cases[] = {
        {&mortal, Hit::Whole, 20, 30, 0},
        {&mortal, Hit::Whole, 20, 5, 15},
        {&mortal, Hit::Whole, -5, 1, 0},
        {&mortal, Hit::Quarters, 10, 1, 4},
        {&mortal, Hit::Quarters, 3, 1, 0},
        {&mortal, Hit::Quarters, 23, 2, 12},
        {&undying, Hit::Whole, 20, 30, 20},
        {&undying, Hit::Quarters, 10, 1, 10},
    };
    for (const auto& c : cases) {
        Actor actor(1.5f, 1.5f, 0, *c.kind);
        actor.SetHealth(c.health);
        if (c.hit == Hit::Whole)
            actor.Damage(c.amount);
        else
            actor.DamageInQuarters(c.amount);
        EXPECT_EQ(actor.GetHealth(), c.left) << c.health << " - " << c.amount;
        // Dead means health at or below zero.
        EXPECT_EQ(actor.IsDead(), c.left <= 0);
    }
}

// With size 0.5 and radius r, a hit needs |dx| and |dy| each strictly below 0.5 + r. At r = 0.25,
// an offset of exactly 0.75 on either axis misses, while 0.74 hits.
TEST_F(ActorTest, IsHitNeedsASolidActorAndStrictOverlapOnBothAxes)
{
    const ActorDefinition kind = KindWithStates(S::Walking, {S::Walking}); // size 0.5, solid
    Actor actor(10.0f, 20.0f, 0, kind);
    const struct {
        float px, py, r;
        bool hit;
    } cases[] = {
        {10.0f, 20.0f, 0.125f, true},
        {10.74f, 20.0f, 0.25f, true},
        {10.75f, 20.0f, 0.25f, false}, // exactly size + r away on x
        {10.0f, 19.25f, 0.25f, false}, // exactly size + r away on y
        {10.5f, 20.5f, 0.25f, true},
        {9.26f, 20.74f, 0.25f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(actor.IsHit(c.px, c.py, c.r), c.hit) << c.px << "," << c.py;
    // A non-solid actor is never hit, even by a radius covering it.
    actor.SetSolid(false);
    EXPECT_FALSE(actor.IsHit(10.0f, 20.0f, 1.0f));
}

TEST_F(ActorTest, DistanceFromTheTileCentreIsTheLargerAxis)
{
    Actor actor(4.5f, 7.5f, 0, Kind(FakeKind::MeleeChaser));
    EXPECT_FLOAT_EQ(actor.GetDistanceFromTileCentre(), 0.0f);
    actor.SetX(4.59f);
    actor.SetY(7.2f);
    EXPECT_NEAR(actor.GetDistanceFromTileCentre(), 0.3f, 1e-5f);
    EXPECT_FALSE(actor.IsCentredOnTile());
    actor.SetY(7.45f);
    EXPECT_TRUE(actor.IsCentredOnTile());
}

TEST_F(ActorTest, ItemsAndMonstersAreCountedByTheirAnimations)
{
    // A kind whose dying animation releases the kind named by scratch1.
    ActorDefinition carrier = KindWithStates(S::Walking, {S::Walking, S::Dead});
    // The carrier's Dying animation ends in SpawnActorByValue and then goes on to Dead. The cases
    // show it counts as an item only while alive and with a nonzero scratch1.
    carrier.animations[S::Dying] = {{{1, 5, A::None}, {2, 5, A::SpawnActorByValue}}, S::Dead};
    ActorDefinition itemWithoutRemove = Kind(FakeKind::Item);
    // An item whose Touched animation does not end in Remove is counted as nothing.
    itemWithoutRemove.animations[S::Touched].frames.back().action = A::None;

    const struct {
        const ActorDefinition* kind;
        int16_t health;
        int16_t scratch1;
        S state;
        bool item;
        bool monster;
        const char* what;
    } cases[] = {
        {&Kind(FakeKind::Item), 1, 0, S::WaitingItem, true, false, "item ending in Remove"},
        {&Kind(FakeKind::Key), 0, 0, S::WaitingItem, true, false, "key"},
        {&itemWithoutRemove, 1, 0, S::WaitingItem, false, false, "touched state not ending in Remove"},
        {&Kind(FakeKind::MeleeChaser), 20, 0, S::Walking, false, true, "living monster"},
        {&Kind(FakeKind::MeleeChaser), 0, 0, S::Dying, false, false, "killed monster"},
        {&Kind(FakeKind::RangedShooter), 3, 0, S::Pain, false, true, "shooter"},
        {&Kind(FakeKind::WallChanger), 0, 0, S::Default, false, true, "wall changer"},
        {&carrier, 5, 35, S::Walking, true, false, "carrier with a kind to release"},
        {&carrier, 5, 0, S::Walking, false, false, "carrier with nothing to release"},
        {&carrier, 0, 35, S::Dead, false, false, "carrier already dead"},
        {&Kind(FakeKind::StillObject), 0, 0, S::SolidFixture, false, false, "still object"},
    };
    for (const auto& c : cases) {
        Actor actor(1.5f, 1.5f, 0, *c.kind);
        actor.SetHealth(c.health);
        actor.SetScratch1(c.scratch1);
        // The state is set at time 0, before counting, so each case is judged in the state named.
        actor.SetState(c.state, 0);
        EXPECT_EQ(actor.IsCountedAsItem(), c.item) << c.what;
        EXPECT_EQ(actor.IsCountedAsMonster(), c.monster) << c.what;
    }
}

// The asserts pin the record layout, little-endian throughout. The kind id is a u16 at 0. x and y
// are floats at 2 and 6. The tile bytes sit at 10 and 11, and the frame start is a u32 at 12. The
// solid flag is at 16. Health, scratch1 and scratch2 are 16-bit values at 17, 19 and 21. Single
// bytes from 23 hold the direction and two flags. The frame index is a u16 at 26 and the done flag
// is at 28. The timer is 32 bits at 29 and the angle a float at 33.
TEST_F(ActorTest, RecordsAreStoredInTheSavedGameLayoutAndLoadedBack)
{
    Actor actor(12.25f, 7.75f, 123456, Kind(FakeKind::MeleeChaser));
    actor.SetTile(13, 8);
    actor.SetSolid(true);
    actor.SetHealth(-3);
    actor.SetScratch1(-2);
    actor.SetScratch2(65000);
    actor.SetDirection(Direction::SouthWest);
    actor.SetActive(true);
    actor.SetState(S::Attacking, 123456);
    actor.SetAnimationFrame(1);
    actor.SetActionDone(true);
    actor.SetTimer(-70);
    actor.SetAngle(292.5f);

    std::vector<uint8_t> bytes;
    actor.Store(bytes);
    ASSERT_EQ(bytes.size(), Actor::RecordSize);
    EXPECT_EQ(LoadU16LE(&bytes[0]), FakeKind::MeleeChaser);
    EXPECT_EQ(std::bit_cast<float>(LoadU32LE(&bytes[2])), 12.25f);
    EXPECT_EQ(std::bit_cast<float>(LoadU32LE(&bytes[6])), 7.75f);
    EXPECT_EQ(bytes[10], 13);
    EXPECT_EQ(bytes[11], 8);
    EXPECT_EQ(LoadU32LE(&bytes[12]), 123456u);
    EXPECT_EQ(bytes[16], 1);
    // Negative values are stored in two's complement: health -3 is 0xFFFD.
    EXPECT_EQ(LoadU16LE(&bytes[17]), 0xFFFD);
    EXPECT_EQ(LoadU16LE(&bytes[19]), 0xFFFE);
    EXPECT_EQ(LoadU16LE(&bytes[21]), 65000);
    EXPECT_EQ(bytes[23], 6);
    EXPECT_EQ(bytes[24], 1);
    EXPECT_EQ(bytes[25], 1);
    EXPECT_EQ(LoadU16LE(&bytes[26]), 1);
    EXPECT_EQ(bytes[28], 1);
    // The timer keeps 32 bits: -70 is 0xFFFFFFBA.
    EXPECT_EQ(LoadU32LE(&bytes[29]), 0xFFFFFFBAu);
    EXPECT_EQ(std::bit_cast<float>(LoadU32LE(&bytes[33])), 292.5f);

    ByteReader reader(bytes);
    const std::unique_ptr<Actor> loaded = Actor::LoadFromStream(reader, kinds);
    ASSERT_NE(loaded, nullptr);
    // Loading consumes exactly one record.
    EXPECT_EQ(reader.Remaining(), 0u);
    // The loaded actor refers to the map's own definition, not a copy.
    EXPECT_EQ(&loaded->GetDefinition(), &Kind(FakeKind::MeleeChaser));
    std::vector<uint8_t> again;
    loaded->Store(again);
    // Storing the loaded actor reproduces the bytes, so every field round-trips.
    EXPECT_EQ(again, bytes);
    // Frame 1 of the fake chaser's Attacking animation has no action.
    EXPECT_EQ(loaded->GetCurrentAction(), A::None); // frame 1 of the attack
}

TEST_F(ActorTest, LoadingTakesTheSmallestKindForAnUnknownIdAndRefusesShortRecords)
{
    std::vector<uint8_t> bytes;
    Actor(1.5f, 1.5f, 0, Kind(FakeKind::Key)).Store(bytes);
    // Id 99 is absent from the fake kinds. The loader falls back to the smallest id present, the
    // still object.
    bytes[0] = 99; // no such kind
    bytes[1] = 0;
    ByteReader reader(bytes);
    const std::unique_ptr<Actor> loaded = Actor::LoadFromStream(reader, kinds);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetDefinition().id, FakeKind::StillObject);

    // One byte short: nothing is returned and the reader is not advanced.
    const std::vector<uint8_t> shortRecord(bytes.begin(), bytes.end() - 1);
    ByteReader shortReader(shortRecord);
    EXPECT_EQ(Actor::LoadFromStream(shortReader, kinds), nullptr);
    EXPECT_EQ(shortReader.Position(), 0u);

    ByteReader noKinds(bytes);
    // With no kinds at all there is nothing to fall back to, so loading fails.
    EXPECT_EQ(Actor::LoadFromStream(noKinds, ActorDefinitionMap{}), nullptr);
}
