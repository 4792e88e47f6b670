// Invariants of Thornreach's actor kinds and their animations: the families of kinds, the
// size of the state maps, states that exist wherever the engine will enter them, pictures
// the graphics archive draws with transparency, the missiles the kinds fire, and the counts
// the level statistics will make.
#include "games/thornreach/ThornreachActorKinds.h"
#include "games/thornreach/ThornreachAnimations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using IdSet = std::set<uint16_t>;

// Expands inclusive ranges into one set. The counter is uint32_t so that a range ending at 65535
// still ends. For example, {{21, 27}, {35, 38}} gives 11 ids.
IdSet Ids(std::initializer_list<std::pair<uint16_t, uint16_t>> ranges)
{
    IdSet ids;
    for (const auto& [first, last] : ranges)
        for (uint32_t id = first; id <= last; id++)
            ids.insert(static_cast<uint16_t>(id));
    return ids;
}

// The family sizes are 1 + 18 + 13 + 16 + 12 + 2 = 62. The first invariant checks that their union
// is exactly the set of ids in the kind map.
const IdSet Player = Ids({{11, 11}});
const IdSet Monsters = Ids({{52, 69}});
const IdSet Missiles = Ids({{70, 82}});
const IdSet Items = Ids({{21, 27}, {35, 38}, {40, 44}});
const IdSet Fixtures = Ids({{1, 2}, {5, 5}, {90, 98}});
const IdSet Effects = Ids({{4, 4}, {20, 20}});

const ActorDefinitionMap& Kinds()
{
    return GetThornreachActorDefinitions();
}

// Frames match only on picture, duration and action.
bool SameFrames(const AnimationFrame& a, const AnimationFrame& b)
{
    return a.pictureIndex == b.pictureIndex && a.durationTics == b.durationTics && a.action == b.action;
}

bool SameAnimation(const ActorAnimation& a, const ActorAnimation& b)
{
    // std::equal with both ends given also compares lengths, so animations with different frame
    // counts never match.
    return a.nextState == b.nextState &&
           std::equal(a.frames.begin(), a.frames.end(), b.frames.begin(), b.frames.end(), SameFrames);
}

bool SameStateMap(const ActorStateMap& a, const ActorStateMap& b)
{
    // Compares entries pair by pair in iteration order, so both maps need the same states, in the
    // same order, with matching animations.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.first == y.first && SameAnimation(x.second, y.second); });
}

// A fresh actor enters its kind's initial state when the kind has it, else stays in 5.
ActorState FreshActorState(const ActorDefinition& kind)
{
    return kind.HasState(kind.initialState) ? kind.initialState : ActorState::Default;
}

// The level statistics' monster test, for a kind's fresh actor (full health).
bool CountedAsMonster(const ActorDefinition& kind)
{
    // initialHealth is read as a signed 16-bit value, so a stored value above 32767 counts as not
    // positive. A kind counts if it has both Attacking and Dying and positive health, or else if
    // its Appearing animation starts with AdvanceWallSequence.
    const int16_t health = static_cast<int16_t>(kind.initialHealth);
    if (kind.HasState(ActorState::Attacking) && kind.HasState(ActorState::Dying) && health > 0)
        return true;
    const ActorAnimation* appearing = kind.FindAnimation(ActorState::Appearing);
    return appearing != nullptr && appearing->frames.front().action == ActorAction::AdvanceWallSequence;
}

// The level statistics' item test, for a kind's fresh actor (first scratch value 0).
bool CountedAsItem(const ActorDefinition& kind)
{
    // A Touched state alone decides: the kind counts when Touched's last frame removes it. With a
    // fresh actor's scratch value of 0, the Dying branch below cannot count a kind.
    if (const ActorAnimation* touched = kind.FindAnimation(ActorState::Touched))
        return touched->frames.back().action == ActorAction::Remove;
    const int16_t scratch1 = 0;
    const ActorAnimation* dying = kind.FindAnimation(ActorState::Dying);
    return dying != nullptr && FreshActorState(kind) != ActorState::Dead &&
           dying->frames.back().action == ActorAction::SpawnActorByValue && scratch1 != 0;
}

struct MapSize {
    size_t maps = 0;
    size_t states = 0;
    size_t frames = 0;
};

// Adds up the maps, the states across all maps, and the frames across all those states.
MapSize Measure(const ThornreachAnimations::StateMapsByKind& maps)
{
    MapSize size;
    size.maps = maps.size();
    for (const auto& [kind, states] : maps) {
        size.states += states.size();
        for (const auto& [state, animation] : states)
            size.frames += animation.frames.size();
    }
    return size;
}

// Visits every frame of every state of every kind, in the kind map's iteration order.
void ForEachFrame(const std::function<void(uint16_t, ActorState, const AnimationFrame&)>& visit)
{
    for (const auto& [id, kind] : Kinds())
        for (const auto& [state, animation] : kind.animations)
            for (const AnimationFrame& frame : animation.frames)
                visit(id, state, frame);
}

// A named check. Each row becomes one parameterised test named after it.
struct Invariant {
    const char* name;
    void (*check)();
};

const Invariant Invariants[] = {
    {"SixtyTwoKindsByFamily",
     [] {
         IdSet all;
         for (const IdSet* family : {&Player, &Monsters, &Missiles, &Items, &Fixtures, &Effects})
             all.insert(family->begin(), family->end());
         EXPECT_EQ(Player.size(), 1u);
         EXPECT_EQ(Monsters.size(), 18u);
         EXPECT_EQ(Missiles.size(), 13u);
         EXPECT_EQ(Items.size(), 16u);
         EXPECT_EQ(Fixtures.size(), 12u);
         EXPECT_EQ(Effects.size(), 2u);
         // ASSERT ends this check when the count is wrong, before the per-id comparisons.
         ASSERT_EQ(Kinds().size(), 62u);
         IdSet ids;
         for (const auto& [id, kind] : Kinds()) {
             EXPECT_EQ(kind.id, id) << "kind " << id;
             ids.insert(id);
         }
         EXPECT_EQ(ids, all);
         // The first entry is what a saved game naming an unknown kind gets: an obstacle.
         EXPECT_EQ(Kinds().begin()->first, 1);
         // Every item kind starts in WaitingItem.
         for (uint16_t id : Items)
             EXPECT_EQ(Kinds().at(id).initialState, ActorState::WaitingItem) << "item " << id;
     }},
    {"EighteenMonsterMapsOf91StatesAnd229Frames",
     [] {
         const MapSize size = Measure(ThornreachAnimations::GetMonsterStateMaps());
         EXPECT_EQ(size.maps, 18u);
         EXPECT_EQ(size.states, 91u);
         EXPECT_EQ(size.frames, 229u);
         // Every kind with a monster map must be in the monster family.
         for (const auto& [id, states] : ThornreachAnimations::GetMonsterStateMaps())
             EXPECT_TRUE(Monsters.count(id)) << "monster map of kind " << id;
     }},
    {"FortyThreeOtherMapsOf85StatesAnd193Frames",
     [] {
         const MapSize size = Measure(ThornreachAnimations::GetOtherStateMaps());
         EXPECT_EQ(size.maps, 43u);
         EXPECT_EQ(size.states, 85u);
         EXPECT_EQ(size.frames, 193u);
     }},
    {"EachKindCarriesItsOwnMapButKind71CarriesKind70s",
     [] {
         const auto& monsterMaps = ThornreachAnimations::GetMonsterStateMaps();
         const auto& otherMaps = ThornreachAnimations::GetOtherStateMaps();
         EXPECT_FALSE(otherMaps.count(71));
         for (const auto& [id, kind] : Kinds()) {
             // Kind 71 has no map of its own, as checked above, and takes kind 70's. Monster ids
             // are looked up in the monster maps and every other id in the other maps.
             const uint16_t mapKind = id == 71 ? 70 : id;
             const auto& maps = Monsters.count(id) ? monsterMaps : otherMaps;
             ASSERT_TRUE(maps.count(mapKind)) << "kind " << id;
             EXPECT_TRUE(SameStateMap(kind.animations, maps.at(mapKind))) << "kind " << id;
         }
         EXPECT_TRUE(SameStateMap(Kinds().at(71).animations, Kinds().at(70).animations));
     }},
    {"EveryInitialAndNextStateIsPresent",
     [] {
         for (const auto& [id, kind] : Kinds()) {
             // Every state a kind can enter, meaning its initial state and each animation's next
             // state, must exist, and no animation may be empty.
             EXPECT_TRUE(kind.HasState(kind.initialState)) << "kind " << id;
             for (const auto& [state, animation] : kind.animations) {
                 EXPECT_FALSE(animation.frames.empty()) << "kind " << id << " state " << int(state);
                 EXPECT_TRUE(kind.HasState(animation.nextState)) << "kind " << id << " state " << int(state);
             }
         }
     }},
    {"NoFrameOfZeroTics",
     [] {
         ForEachFrame([](uint16_t id, ActorState state, const AnimationFrame& frame) {
             EXPECT_GT(frame.durationTics, 0) << "kind " << id << " state " << int(state);
         });
     }},
    {"EveryPictureIsOneDrawnWithTransparency",
     [] {
         ForEachFrame([](uint16_t id, ActorState state, const AnimationFrame& frame) {
             if (frame.pictureIndex != 0) {
                 // Picture 0 is exempt. Any other picture index must lie in 21–234.
                 EXPECT_GE(frame.pictureIndex, 21) << "kind " << id << " state " << int(state);
                 EXPECT_LE(frame.pictureIndex, 234) << "kind " << id << " state " << int(state);
             }
         });
     }},
    {"ProjectilesAre70And72To82",
     [] {
         IdSet projectiles;
         for (const auto& [id, kind] : Kinds())
             if (kind.projectileId != 0)
                 projectiles.insert(kind.projectileId);
         // The set of fired projectiles leaves out 71, which no kind names as its projectileId. It
         // is reached as 70 + 1 below.
         EXPECT_EQ(projectiles, Ids({{70, 70}, {72, 82}}));
         EXPECT_EQ(Kinds().at(11).projectileId, 70);
         // The Xterminator fires the kind after the player's projectile.
         EXPECT_TRUE(Kinds().count(Kinds().at(11).projectileId + 1));
     }},
    {"MissilesStartInFlightBut77StartsInItsLaunch",
     [] {
         // Each missile starts in FlyingMissile except 77, which starts in Appearing. The chain
         // test below checks that 77's Appearing leads to FlyingMissile.
         for (uint16_t id : Missiles)
             EXPECT_EQ(Kinds().at(id).initialState, id == 77 ? ActorState::Appearing : ActorState::FlyingMissile)
                 << "missile " << id;
     }},
    {"NoFrameCarriesAnActionTheGameLacks",
     [] {
         // Without GiveScroll the engine takes the game to have no scrolls.
         const std::set<ActorAction> absent{
             ActorAction::GiveScroll,          ActorAction::AddPoints,           ActorAction::AddLevelBonus,
             ActorAction::AdvanceWallSequence, ActorAction::Teleport,            ActorAction::StartEnding,
             ActorAction::Flee,                ActorAction::WaitSolidThenAppear, ActorAction::WaitThenAppearAgain,
             ActorAction::FlickerAndHurt,      ActorAction::SidestepThenAppear};
         // Any frame of any kind that uses one of these actions fails, and the message names the
         // kind, the state and the action.
         ForEachFrame([&](uint16_t id, ActorState state, const AnimationFrame& frame) {
             EXPECT_FALSE(absent.count(frame.action))
                 << "kind " << id << " state " << int(state) << " action " << int(frame.action);
         });
     }},
    {"StatisticsCount17MonstersAnd16Items",
     [] {
         IdSet monsters;
         IdSet items;
         for (const auto& [id, kind] : Kinds()) {
             if (CountedAsMonster(kind))
                 monsters.insert(id);
             if (CountedAsItem(kind))
                 items.insert(id);
         }
         // The statistics must count every member of the monster family except 61, and exactly the
         // item family.
         IdSet expectedMonsters = Monsters;
         expectedMonsters.erase(61); // it only wanders: no attack state
         EXPECT_EQ(monsters.size(), 17u);
         EXPECT_EQ(monsters, expectedMonsters);
         EXPECT_EQ(items.size(), 16u);
         EXPECT_EQ(items, Items);
     }},
    {"SizesAreExactBut0333And04AreTheNearestFloats",
     [] {
         // Neither 0.333 nor 0.4 is a multiple of 1/256, so each is compared with the float
         // nearest to it.
         EXPECT_EQ(Kinds().at(5).size, static_cast<float>(0.333));
         EXPECT_EQ(Kinds().at(11).size, static_cast<float>(0.4));
         for (const auto& [id, kind] : Kinds()) {
             if (id == 5 || id == 11)
                 continue;
             // Every other size is a whole number of 256ths of a tile.
             const float scaled = kind.size * 256.0f;
             // A size times 256 equals its floor only when it is whole; 0.5, for example, gives
             // 128. Sizes must also be above zero.
             EXPECT_EQ(scaled, std::floor(scaled)) << "kind " << id;
             EXPECT_GT(kind.size, 0.0f) << "kind " << id;
         }
     }},
};

class ThornreachActorKindsInvariant : public testing::TestWithParam<Invariant> {};

TEST_P(ThornreachActorKindsInvariant, Holds)
{
    // Runs the row's check inside this test, so its failures are reported under the row's name.
    GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Content, ThornreachActorKindsInvariant, testing::ValuesIn(Invariants),
                         [](const testing::TestParamInfo<Invariant>& info) { return std::string(info.param.name); });

// The end animations the kinds share: those whose state 3 breaks up scatter explosions, the
// others vanish; the explosion itself shows the same pictures.
TEST(ThornreachActorKinds, BreakUpAndVanishEndTheKindsThatShareThem)
{
    // Kind 53's Dying animation, which starts with Shatter, is the break-up pattern. Kind 70's,
    // which starts with no action, is the vanish pattern. Every kind whose Dying animation matches
    // one of them is collected.
    const ActorAnimation& breakUp = Kinds().at(53).animations.at(ActorState::Dying);
    const ActorAnimation& vanish = Kinds().at(70).animations.at(ActorState::Dying);
    EXPECT_EQ(breakUp.frames.front().action, ActorAction::Shatter);
    EXPECT_EQ(vanish.frames.front().action, ActorAction::None);
    IdSet breakingUp;
    IdSet vanishing;
    for (const auto& [id, kind] : Kinds()) {
        const ActorAnimation* dying = kind.FindAnimation(ActorState::Dying);
        if (dying != nullptr && SameAnimation(*dying, breakUp))
            breakingUp.insert(id);
        if (dying != nullptr && SameAnimation(*dying, vanish))
            vanishing.insert(id);
    }
    // The pattern kinds 53 and 70 fall in their own sets, and no kind appears in both.
    EXPECT_EQ(breakingUp, Ids({{21, 27}, {53, 53}, {75, 77}, {79, 80}}));
    EXPECT_EQ(vanishing, Ids({{20, 20}, {70, 74}, {78, 78}, {81, 82}}));
}

// Where the engine moves between states on the content's say alone.
TEST(ThornreachActorKinds, StateChainsOfTheGateTheHazardAndKind66)
{
    struct Chain {
        uint16_t kind;
        ActorState state;
        ActorState next;
    };
    // Kind 5 goes from Appearing to WaitingItem, loops there, and returns to WaitingItem after
    // Touched. Kind 66 goes from Attacking to Pain. Kind 98 loops on FlatGate.
    const Chain chains[] = {
        {5, ActorState::Default, ActorState::Default},
        {5, ActorState::Appearing, ActorState::WaitingItem},
        {5, ActorState::WaitingItem, ActorState::WaitingItem},
        {5, ActorState::Touched, ActorState::WaitingItem},
        {66, ActorState::Attacking, ActorState::Pain},
        {77, ActorState::Appearing, ActorState::FlyingMissile},
        {98, ActorState::FlatGate, ActorState::FlatGate},
    };
    for (const Chain& chain : chains)
        EXPECT_EQ(Kinds().at(chain.kind).animations.at(chain.state).nextState, chain.next)
            << "kind " << chain.kind << " state " << int(chain.state);

    // The last frame of kind 5's Touched animation exits the level.
    EXPECT_EQ(Kinds().at(5).animations.at(ActorState::Touched).frames.back().action, ActorAction::ExitLevel);
    const ActorDefinition& hazard = Kinds().at(98);
    // The hazard deals 94 damage, and every frame of its FlatGate animation applies touch damage.
    EXPECT_EQ(hazard.damage, 94);
    for (const AnimationFrame& frame : hazard.animations.at(ActorState::FlatGate).frames)
        EXPECT_EQ(frame.action, ActorAction::TouchDamage);
}

} // namespace
