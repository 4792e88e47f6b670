// Invariants of Gravlund 3-D's actor kinds and their animations: the rules by which the kinds
// refer to one another and by which the engine reads them, checked over the whole table.
#include "games/gravlund3d/Gravlund3DActorKinds.h"
#include "games/gravlund3d/Gravlund3DAnimations.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using enum ActorState;

// Only pictureIndex, durationTics and action are compared. The size check comes first, so the loop
// never indexes past the end of b.
bool SameFrames(const std::vector<AnimationFrame>& a, const std::vector<AnimationFrame>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].pictureIndex != b[i].pictureIndex || a[i].durationTics != b[i].durationTics ||
            a[i].action != b[i].action)
            return false;
    return true;
}

// Entries are paired in iteration order once the sizes match, so j never passes b.end(). Two maps
// are the same only if each pair agrees on state key, nextState and frames.
bool SameStateMap(const ActorStateMap& a, const ActorStateMap& b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second.nextState != j->second.nextState ||
            !SameFrames(i->second.frames, j->second.frames))
            return false;
    return true;
}

// The distinct state maps among the kinds, compared by content, since nothing may rely on
// two kinds sharing an address.
std::vector<const ActorStateMap*> DistinctStateMaps(const ActorDefinitionMap& kinds)
{
    std::vector<const ActorStateMap*> distinct;
    for (const auto& [id, kind] : kinds) {
        // Once seen is true, the || short-circuits, so the remaining stored maps are not compared.
        bool seen = false;
        for (const ActorStateMap* map : distinct)
            seen = seen || SameStateMap(*map, kind.animations);
        if (!seen)
            distinct.push_back(&kind.animations);
    }
    return distinct;
}

// back() needs a non-empty frame list, which the third invariant checks for every state.
ActorAction LastAction(const ActorAnimation& animation) { return animation.frames.back().action; }

// The level statistics' tests, applied to an actor as the kind creates it: in its initial
// state when the kind has it, else in state 5, with full health and both scratch values 0.
bool CountedAsMonster(const ActorDefinition& kind)
{
    // A kind counts as a monster either by having Attacking and Dying with positive health, or by
    // an Appearing animation whose first frame is AdvanceWallSequence; front() again needs a
    // non-empty list.
    if (kind.HasState(Attacking) && kind.HasState(Dying) && kind.initialHealth > 0)
        return true;
    const ActorAnimation* appearing = kind.FindAnimation(Appearing);
    return appearing != nullptr && appearing->frames.front().action == ActorAction::AdvanceWallSequence;
}

bool CountedAsItem(const ActorDefinition& kind)
{
    // Falls back to Default when the initial state is missing from the kind's map.
    const ActorState state = kind.HasState(kind.initialState) ? kind.initialState : Default;
    const int scratch1 = 0;
    // When a Touched animation exists, it alone decides: the kind counts only if that animation
    // ends in Remove.
    if (const ActorAnimation* touched = kind.FindAnimation(Touched))
        return LastAction(*touched) == ActorAction::Remove;
    if (const ActorAnimation* dying = kind.FindAnimation(Dying); dying != nullptr && state != Dead)
        return LastAction(*dying) == ActorAction::SpawnActorByValue && scratch1 != 0;
    return false;
}

// Each pair is an inclusive range. For example, {{4, 9}, {11, 11}} gives 4 to 9 and 11, seven ids.
// A pair with first above last adds nothing.
std::set<uint16_t> Ids(std::initializer_list<std::pair<uint16_t, uint16_t>> ranges)
{
    std::set<uint16_t> ids;
    for (const auto& [first, last] : ranges)
        for (uint16_t id = first; id <= last; id++)
            ids.insert(id);
    return ids;
}

// The name also becomes the test's name through the generator below, so it must hold only letters,
// digits and underscores, and be unique.
struct Invariant {
    const char* name;
    std::function<void(const ActorDefinitionMap&)> check;
};

// Each entry becomes one parameterised test case.
const Invariant invariants[]{
    {"ThirtyFiveKindsSmallestIdFour",
     [](const ActorDefinitionMap& kinds) {
         EXPECT_EQ(kinds.size(), 35u);
         // Inside the lambda, ASSERT returns from the lambda only, which keeps begin() from being
         // dereferenced on an empty table.
         ASSERT_FALSE(kinds.empty());
         EXPECT_EQ(kinds.begin()->first, 4);
         std::set<uint16_t> ids;
         for (const auto& [id, kind] : kinds) {
             EXPECT_EQ(id, kind.id);
             ids.insert(id);
         }
         // The ranges hold 6+1+5+12+1+4+2+1+3 = 35 ids, agreeing with the size checked above.
         EXPECT_EQ(ids, Ids({{4, 9}, {11, 11}, {20, 24}, {27, 38}, {45, 45}, {53, 56}, {58, 59}, {62, 62}, {70, 72}}));
         for (uint16_t missing : {0, 10, 25, 57, 60, 73})
             EXPECT_EQ(kinds.count(missing), 0u) << missing;
     }},
    {"TwentyFiveStateMapsWithSixtyFiveStatesAndHundredThirtyOneFrames",
     [](const ActorDefinitionMap& kinds) {
         // Counting by content collapses the 35 kinds to 25: kinds 7 to 9 repeat kind 6's map and
         // kinds 28 to 34 repeat kind 27's, so 35 − 3 − 7 = 25.
         const auto distinct = DistinctStateMaps(kinds);
         EXPECT_EQ(distinct.size(), 25u);
         size_t states = 0, frames = 0;
         for (const ActorStateMap* map : distinct) {
             states += map->size();
             for (const auto& [state, animation] : *map)
                 frames += animation.frames.size();
         }
         EXPECT_EQ(states, 65u);
         EXPECT_EQ(frames, 131u);
         // Every kind holds a copy of its owner's set, and the sets are the 25 distinct ones.
         const auto& owned = Gravlund3DAnimations::GetStateMaps();
         EXPECT_EQ(owned.size(), 25u);
         for (const auto& [owner, map] : owned) {
             // A missing owner ends this check at once, so kinds.at(owner) on the next line cannot
             // throw.
             ASSERT_EQ(kinds.count(owner), 1u) << owner;
             EXPECT_TRUE(SameStateMap(kinds.at(owner).animations, map)) << owner;
         }
         for (uint16_t teleporter = 7; teleporter <= 9; teleporter++)
             EXPECT_TRUE(SameStateMap(kinds.at(teleporter).animations, owned.at(6))) << teleporter;
         for (uint16_t scroll = 28; scroll <= 34; scroll++)
             EXPECT_TRUE(SameStateMap(kinds.at(scroll).animations, owned.at(27))) << scroll;
     }},
    {"EveryInitialAndNextStatePresentAndNoFrameListEmpty",
     [](const ActorDefinitionMap& kinds) {
         for (const auto& [id, kind] : kinds) {
             // Both the initial state and every nextState must be keys of the kind's own map, so
             // no transition leads to a state the kind lacks.
             EXPECT_TRUE(kind.HasState(kind.initialState)) << "kind " << id;
             for (const auto& [state, animation] : kind.animations) {
                 const auto where = "kind " + std::to_string(id) + " state " + std::to_string(static_cast<int>(state));
                 EXPECT_FALSE(animation.frames.empty()) << where;
                 EXPECT_TRUE(kind.HasState(animation.nextState)) << where;
                 for (const AnimationFrame& frame : animation.frames) {
                     const auto action = static_cast<int32_t>(frame.action);
                     // Each action is cast to its integer and must fall in [0, ActorActionCount).
                     EXPECT_TRUE(action >= 0 && action < ActorActionCount) << where;
                 }
             }
         }
     }},
    {"PicturesFiftyNineToHundredThirtyTwoButSixtySevenAndSeventySix",
     [](const ActorDefinitionMap& kinds) {
         std::set<uint16_t> shown;
         for (const auto& [id, kind] : kinds)
             for (const auto& [state, animation] : kind.animations)
                 for (const AnimationFrame& frame : animation.frames)
                     if (frame.pictureIndex != 0)
                         shown.insert(frame.pictureIndex);
         // The range holds 74 pictures; removing 67 and 76 leaves 72 that must each appear at
         // least once.
         std::set<uint16_t> expected = Ids({{59, 132}});
         expected.erase(67);
         expected.erase(76);
         EXPECT_EQ(shown, expected);
     }},
    {"ChargedShotIsThePlayersProjectilePlusOne",
     [](const ActorDefinitionMap& kinds) {
         const ActorDefinition& player = kinds.at(Gravlund3DKind::Player);
         EXPECT_EQ(player.projectileId, 70);
         // With 70 as the player's projectile, the charged shot is kind 71.
         const uint16_t charged = player.projectileId + 1;
         ASSERT_EQ(kinds.count(charged), 1u);
         EXPECT_EQ(kinds.at(charged).initialState, FlyingMissile);
         // Every kind that something fires exists and flies as a missile.
         for (const auto& [id, kind] : kinds) {
             // A projectileId of 0 means the kind fires nothing, so it is skipped.
             if (kind.projectileId == 0)
                 continue;
             ASSERT_EQ(kinds.count(kind.projectileId), 1u) << "kind " << id;
             EXPECT_EQ(kinds.at(kind.projectileId).initialState, FlyingMissile) << "kind " << id;
         }
         std::set<uint16_t> missiles;
         for (const auto& [id, kind] : kinds)
             if (kind.initialState == FlyingMissile)
                 missiles.insert(id);
         // Only kinds 70 to 72 start as missiles, so kind 72 covers everything else that fires.
         EXPECT_EQ(missiles, (std::set<uint16_t>{70, 71, 72}));
     }},
    {"GoalItemPointsNeedThirtyTwoBits",
     [](const ActorDefinitionMap& kinds) {
         const ActorDefinition& goal = kinds.at(45);
         // 100000 exceeds 65535, so the parameter cannot be held in 16 bits.
         EXPECT_EQ(goal.actionParameter, 100000);
         const ActorAnimation& touched = goal.animations.at(Touched);
         ASSERT_EQ(touched.frames.size(), 2u);
         // Touching the goal item first adds its points, then starts the ending.
         EXPECT_EQ(touched.frames[0].action, ActorAction::AddPoints);
         EXPECT_EQ(touched.frames[1].action, ActorAction::StartEnding);
     }},
    {"MonstersScoreTheirPointsAsTheyStartDying",
     [](const ActorDefinitionMap& kinds) {
         const std::map<uint16_t, int32_t> points{{53, 100}, {54, 400}, {55, 1000}, {58, 100}, {59, 600}, {62, 10000}};
         for (const auto& [id, expected] : points) {
             const ActorDefinition& monster = kinds.at(id);
             EXPECT_EQ(monster.actionParameter, expected) << id;
             ASSERT_TRUE(monster.HasState(Dying)) << id;
             // The points are added by the first frame of Dying, so they count as soon as dying
             // begins.
             EXPECT_EQ(monster.animations.at(Dying).frames.front().action, ActorAction::AddPoints) << id;
         }
     }},
    {"BouncingHazardTakesNoDamage",
     [](const ActorDefinitionMap& kinds) {
         const ActorDefinition& hazard = kinds.at(56);
         EXPECT_FALSE(hazard.HasState(Dying));
         EXPECT_FALSE(hazard.HasState(Pain));
         // With exactly two states, neither Dying nor Pain, the hazard has no way to react to
         // damage.
         EXPECT_EQ(hazard.animations.size(), 2u);
         EXPECT_TRUE(hazard.HasState(Walking));
         EXPECT_TRUE(hazard.HasState(Attacking));
         EXPECT_GT(hazard.damage, 0);
     }},
    {"EngineCountsSixMonsterKindsAndSixteenItemKinds",
     [](const ActorDefinitionMap& kinds) {
         std::set<uint16_t> monsters, items;
         for (const auto& [id, kind] : kinds) {
             if (CountedAsMonster(kind))
                 monsters.insert(id);
             if (CountedAsItem(kind))
                 items.insert(id);
         }
         EXPECT_EQ(monsters, (std::set<uint16_t>{53, 54, 55, 58, 59, 62}));
         // The items are 21 to 24 and 27 to 38, 4 + 12 = 16 kinds.
         EXPECT_EQ(items, Ids({{21, 24}, {27, 38}}));
     }},
    {"SolidAtCreationExactlyTheMonstersPlayerWallAndMissiles",
     [](const ActorDefinitionMap& kinds) {
         std::set<uint16_t> solid;
         for (const auto& [id, kind] : kinds) {
             const ActorState s = kind.initialState;
             // A kind is solid when its initial state exists and is none of these five. For
             // example, a kind whose initial state is missing from its map counts as not solid.
             if (kind.HasState(s) && s != Default && s != Hidden && s != WaitingItem && s != FlatGate && s != SecondHidden)
                 solid.insert(id);
         }
         // 1+1+4+2+1+3 = 12 solid kinds.
         EXPECT_EQ(solid, Ids({{4, 4}, {11, 11}, {53, 56}, {58, 59}, {62, 62}, {70, 72}}));
     }},
    {"WhatLeavesNoBodyRemovesItself",
     [](const ActorDefinitionMap& kinds) {
         // A dying state that loops on itself leaves only through Remove: the missiles, the
         // explosion and kind 58; the player's state 3 only makes it take damage.
         std::set<uint16_t> removed;
         for (const auto& [id, kind] : kinds) {
             const ActorAnimation* dying = kind.FindAnimation(Dying);
             // The player is excluded because its self-looping dying state only applies damage.
             if (dying == nullptr || dying->nextState != Dying || id == Gravlund3DKind::Player)
                 continue;
             EXPECT_EQ(LastAction(*dying), ActorAction::Remove) << id;
             // With no Dead state, such a kind can leave Dying only through Remove.
             EXPECT_FALSE(kind.HasState(Dead)) << id;
             removed.insert(id);
         }
         EXPECT_EQ(removed, (std::set<uint16_t>{20, 58, 70, 71, 72}));
     }},
    {"RangedMonstersShootAndMeleeMonstersBite",
     [](const ActorDefinitionMap& kinds) {
         for (uint16_t id : {59, 62}) {
             // Ranged monsters deal no contact damage and fire kind 72.
             EXPECT_EQ(kinds.at(id).damage, 0) << id;
             EXPECT_EQ(kinds.at(id).projectileId, 72) << id;
         }
         for (uint16_t id : {53, 54, 55, 56, 58}) {
             // Melee monsters have positive contact damage and fire nothing.
             EXPECT_GT(kinds.at(id).damage, 0) << id;
             EXPECT_EQ(kinds.at(id).projectileId, 0) << id;
         }
     }},
};

// Found by argument-dependent lookup, this prints the invariant's name in failure messages instead
// of its raw bytes.
void PrintTo(const Invariant& invariant, std::ostream* out) { *out << invariant.name; }

class Gravlund3DActorKindsTest : public testing::TestWithParam<Invariant> {};

// Every case checks the same full table that GetGravlund3DActorDefinitions returns.
TEST_P(Gravlund3DActorKindsTest, Holds) { GetParam().check(GetGravlund3DActorDefinitions()); }

// The generator names each case after its invariant, for example
// Invariants/Gravlund3DActorKindsTest.Holds/BouncingHazardTakesNoDamage.
INSTANTIATE_TEST_SUITE_P(Invariants, Gravlund3DActorKindsTest, testing::ValuesIn(invariants),
                         [](const testing::TestParamInfo<Invariant>& info) { return std::string(info.param.name); });

} // namespace
