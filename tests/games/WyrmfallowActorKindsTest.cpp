// Wyrmfallow's actor kinds: the rules every kind keeps so that the running game can play it,
// and the numbers that make the kinds what they are.
#include "games/wyrmfallow/WyrmfallowActorKinds.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using A = ActorAction;

// Inclusive at both ends, so Range(35, 38) gives the four ids 35, 36, 37 and 38. When first is
// greater than last the list is empty.
std::vector<uint16_t> Range(uint16_t first, uint16_t last)
{
    std::vector<uint16_t> ids;
    for (uint16_t id = first; id <= last; id++)
        ids.push_back(id);
    return ids;
}

// Appends the parts in the order given and keeps any repeats. A repeated id is not dropped here;
// StatesAndFramesPerGroup reports it as standing in two groups.
std::vector<uint16_t> Join(std::initializer_list<std::vector<uint16_t>> parts)
{
    std::vector<uint16_t> ids;
    for (const auto& part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

// The kinds in the four groups they were written in, with the states and frames of each.
struct Group {
    // Shown in failure messages so a wrong count names its group.
    const char* name;
    std::vector<uint16_t> ids;
    // The number of entries in the animations maps of the group's kinds, added together.
    size_t states;
    // Every AnimationFrame across those animations. Across the four groups the totals are 38 + 36
    // + 58 + 47 = 179 states and 70 + 93 + 138 + 115 = 416 frames, which StatesAndFramesPerGroup
    // checks.
    size_t frames;
};

// Built on the first call and returned by reference after that. The groups hold 19, 15, 18 and 16
// ids, which adds up to the 68 kinds.
const std::vector<Group>& Groups()
{
    static const std::vector<Group> groups{
        {"obstacle, items, melee monsters, flat scenery", Join({{12, 21, 24, 54, 58, 63}, Range(80, 92)}), 38, 70},
        {"blasts, obstacles, time stop, gems, shooters, hazard",
         Join({{4, 14, 15, 20, 26}, Range(40, 44), {60, 61, 73, 76, 93}}), 36, 93},
        {"player, keys, items, monsters, missiles",
         Join({{11, 22, 23}, Range(35, 38), {51, 56, 59, 62, 64, 65}, Range(70, 72), {74, 75}}), 58, 138},
        {"touch monsters, teleporters, exit gate, chest, wall changer, scenery",
         Join({{1, 2, 3}, Range(5, 10), {13, 25, 50, 52, 53, 55, 57}}), 47, 115},
    };
    return groups;
}

// Walks the states in the animations map's own order and each state's frames in stored order. It
// passes the state along so that a check can name where a frame broke its rule.
template <typename Visit> void ForEachFrame(const ActorDefinition& kind, Visit visit)
{
    for (const auto& [state, animation] : kind.animations)
        for (const AnimationFrame& frame : animation.frames)
            visit(state, frame);
}

// Holds each action at most once, so a caller only asks whether a kind ever performs an action,
// such as GiveKey or GiveGem, in any frame of any state.
std::set<ActorAction> ActionsOf(const ActorDefinition& kind)
{
    std::set<ActorAction> actions;
    ForEachFrame(kind, [&](ActorState, const AnimationFrame& frame) { actions.insert(frame.action); });
    return actions;
}

// One rule over the whole map; each reports the kind that breaks it.
struct Invariant {
    // Becomes the name of the parameterised test case, so it must be a valid, unique test name.
    const char* name;
    // Reports through gtest expectations rather than a return value. An ASSERT inside it ends only
    // this invariant's check.
    void (*check)(const ActorDefinitionMap& kinds);
};

// Each entry is one case of WyrmfallowActorKindsInvariantTest, run against the game's definition
// map.
const Invariant Invariants[] = {
    {"ExactlyTheSixtyEightIds",
     [](const ActorDefinitionMap& kinds) {
         // The seven ranges hold 15 + 7 + 4 + 5 + 16 + 7 + 14 = 68 ids in ascending order. The
         // vector comparison therefore also needs the map to yield its keys in ascending order.
         const std::vector<uint16_t> expected = Join({Range(1, 15), Range(20, 26), Range(35, 38), Range(40, 44),
                                                      Range(50, 65), Range(70, 76), Range(80, 93)});
         std::vector<uint16_t> ids;
         for (const auto& [id, kind] : kinds) {
             ids.push_back(id);
             // The key and the kind's own id must agree. Otherwise a lookup by id would return a
             // different kind.
             EXPECT_EQ(kind.id, id) << "the entry keyed " << id << " holds another kind";
         }
         EXPECT_EQ(ids, expected);
         EXPECT_EQ(kinds.size(), 68u);
     }},
    {"StatesAndFramesPerGroup",
     [](const ActorDefinitionMap& kinds) {
         size_t states = 0;
         size_t frames = 0;
         std::set<uint16_t> grouped;
         for (const Group& group : Groups()) {
             size_t groupStates = 0;
             size_t groupFrames = 0;
             for (uint16_t id : group.ids) {
                 // insert(...).second is false for an id already seen, which is how an id listed
                 // in two groups gets caught.
                 EXPECT_TRUE(grouped.insert(id).second) << id << " stands in two groups";
                 // The ASSERT stops this check before kinds.at below could throw for a missing id.
                 ASSERT_EQ(kinds.count(id), 1u) << id;
                 groupStates += kinds.at(id).animations.size();
                 ForEachFrame(kinds.at(id), [&](ActorState, const AnimationFrame&) { groupFrames++; });
             }
             EXPECT_EQ(groupStates, group.states) << group.name;
             EXPECT_EQ(groupFrames, group.frames) << group.name;
             states += groupStates;
             frames += groupFrames;
         }
         // Every grouped id was found in the map and none repeats, so equal sizes mean that each
         // kind lies in exactly one group.
         EXPECT_EQ(grouped.size(), kinds.size());
         EXPECT_EQ(states, 179u);
         EXPECT_EQ(frames, 416u);
     }},
    {"InitialAndNextStatesAreKeysOfTheKindsOwnMap",
     [](const ActorDefinitionMap& kinds) {
         for (const auto& [id, kind] : kinds) {
             EXPECT_TRUE(kind.HasState(kind.initialState)) << id;
             for (const auto& [state, animation] : kind.animations) {
                 // The statistics test reads front() and back() of some frame lists, which needs
                 // every list to hold at least one frame.
                 EXPECT_FALSE(animation.frames.empty()) << id << " state " << static_cast<int>(state);
                 // Following nextState from any state must land on a state the kind has, so an
                 // animation never moves to a missing state.
                 EXPECT_TRUE(kind.HasState(animation.nextState)) << id << " state " << static_cast<int>(state);
             }
         }
     }},
    {"ActionsAreTheThirtySixInUse",
     [](const ActorDefinitionMap& kinds) {
         std::set<int32_t> used;
         for (const auto& [id, kind] : kinds)
             ForEachFrame(kind, [&, id = id](ActorState state, const AnimationFrame& frame) {
                 const auto n = static_cast<int32_t>(frame.action);
                 // Each action must fall in [0, ActorActionCount).
                 EXPECT_TRUE(n >= 0 && n < ActorActionCount) << id << " state " << static_cast<int>(state);
                 used.insert(n);
             });
         // 18 values up to 23, 10 from 25 to 34 and 8 from 38 to 45: 36 in all, matching the
         // invariant's name.
         const std::set<int32_t> expected{0,  1,  2,  3,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23,
                                          25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 38, 39, 40, 41, 42, 43, 44, 45};
         EXPECT_EQ(used, expected);
         // Checked on its own as well, so that a change to the expected set cannot quietly let
         // GiveScroll in.
         EXPECT_EQ(used.count(static_cast<int32_t>(A::GiveScroll)), 0u);
     }},
    {"EveryFrameLastsAtLeastOneTic",
     [](const ActorDefinitionMap& kinds) {
         for (const auto& [id, kind] : kinds)
             ForEachFrame(kind, [id = id](ActorState state, const AnimationFrame& frame) {
                 // A frame must last at least one tic.
                 EXPECT_GE(frame.durationTics, 1) << id << " state " << static_cast<int>(state);
             });
     }},
    {"PicturesAreNoneOrTransparentPictureChunks",
     [](const ActorDefinitionMap& kinds) {
         for (const auto& [id, kind] : kinds)
             ForEachFrame(kind, [id = id](ActorState state, const AnimationFrame& frame) {
                 const uint16_t p = frame.pictureIndex;
                 // 0 stands for no picture. Any other index must lie in 22..230, both ends
                 // included.
                 EXPECT_TRUE(p == 0 || (p >= 22 && p <= 230)) << id << " state " << static_cast<int>(state) << ": " << p;
             });
     }},
    {"HurtSoundsAreTheGamesFour",
     [](const ActorDefinitionMap& kinds) {
         // Every kind's hurt sound must be one of these four values, and 0 is among them.
         const std::set<uint16_t> sounds{0, 21, 22, 29};
         for (const auto& [id, kind] : kinds)
             EXPECT_EQ(sounds.count(kind.hurtSound), 1u) << id << ": " << kind.hurtSound;
     }},
    {"ProjectilesAndTheChangersKindResolve",
     [](const ActorDefinitionMap& kinds) {
         for (const auto& [id, kind] : kinds) {
             if (kind.projectileId != 0) {
                 // A projectile id is only checked when it is non-zero, because 0 means the kind
                 // fires nothing.
                 EXPECT_EQ(kinds.count(kind.projectileId), 1u) << id << " fires " << kind.projectileId;
             }
             if (ActionsOf(kind).count(A::AdvanceWallSequence) != 0) {
                 // For a kind that advances the wall sequence, actionParameter is read as a kind
                 // id and must name a kind in the map.
                 EXPECT_EQ(kinds.count(static_cast<uint16_t>(kind.actionParameter)), 1u) << id;
             }
         }
         // The Xterminator fires the kind after the player's shot.
         EXPECT_EQ(kinds.count(kinds.at(11).projectileId + 1), 1u);
         // With 11 pinned to fire 70 in PinnedNumbers, the line above requires kind 71 to exist.
         EXPECT_EQ(kinds.at(52).actionParameter, 51);
     }},
    {"SpawnCodesEqualAtAllThreeDifficulties",
     [](const ActorDefinitionMap& kinds) {
         for (const auto& [id, kind] : kinds) {
             // Because all three codes must be equal, later tests read only spawnCodes[0].
             EXPECT_EQ(kind.spawnCodes[1], kind.spawnCodes[0]) << id;
             EXPECT_EQ(kind.spawnCodes[2], kind.spawnCodes[0]) << id;
         }
     }},
    {"KeysGiveKeysZeroToThree",
     [](const ActorDefinitionMap& kinds) {
         std::set<uint16_t> keys;
         for (const auto& [id, kind] : kinds)
             if (ActionsOf(kind).count(A::GiveKey) != 0)
                 keys.insert(id);
         // Exactly the kinds 35 to 38 give keys.
         EXPECT_EQ(keys, (std::set<uint16_t>{35, 36, 37, 38}));
         // The key index follows the id: 35 gives key 0 and 38 gives key 3.
         for (uint16_t key = 0; key < 4; key++)
             EXPECT_EQ(kinds.at(35 + key).actionParameter, key);
     }},
    {"GemIndexIsSpawnCodeLessForty",
     [](const ActorDefinitionMap& kinds) {
         std::set<int32_t> gems;
         for (const auto& [id, kind] : kinds) {
             if (ActionsOf(kind).count(A::GiveGem) == 0)
                 continue;
             // For example, EachSpawnCodePlacesItsKind maps code 41 to kind 42, so kind 42 must
             // give gem 1.
             const int32_t gem = kind.spawnCodes[0] - 40;
             EXPECT_EQ(kind.actionParameter, gem) << id;
             gems.insert(gem);
             // Each gem shows its own two pictures, whatever the kind's id.
             const ActorAnimation* waiting = kind.FindAnimation(ActorState::WaitingItem);
             ASSERT_NE(waiting, nullptr) << id;
             ASSERT_EQ(waiting->frames.size(), 2u) << id;
             // Gem 1 shows pictures 77 + 2 = 79 and 78 + 2 = 80, so each gem has its own pair of
             // pictures.
             EXPECT_EQ(waiting->frames[0].pictureIndex, 77 + 2 * gem) << id;
             EXPECT_EQ(waiting->frames[1].pictureIndex, 78 + 2 * gem) << id;
         }
         // The five gems use indices 0 to 4, that is, spawn codes 40 to 44.
         EXPECT_EQ(gems, (std::set<int32_t>{0, 1, 2, 3, 4}));
     }},
};

// gtest finds this overload in the parameter's namespace and prints an invariant by its name in
// failure output.
void PrintTo(const Invariant& invariant, std::ostream* out)
{
    *out << invariant.name;
}

class WyrmfallowActorKindsInvariantTest : public ::testing::TestWithParam<Invariant> {};

TEST_P(WyrmfallowActorKindsInvariantTest, Holds)
{
    // Every invariant runs against the same map that the game uses.
    GetParam().check(GetWyrmfallowActorDefinitions());
}

// The name generator turns each Invariant's name into the case name, so failures read as
// Kinds/...Holds/ExactlyTheSixtyEightIds.
INSTANTIATE_TEST_SUITE_P(Kinds, WyrmfallowActorKindsInvariantTest, ::testing::ValuesIn(Invariants),
                         [](const ::testing::TestParamInfo<Invariant>& info) { return std::string(info.param.name); });

// Selects which member of the kind one Pinned entry compares against.
enum class Field { Size, Speed, Damage, Projectile };

struct Pinned {
    uint16_t id;
    Field field;
    // A double, so that sizes, speeds, damages and projectile ids all fit in one table.
    double value;
};

// Every size other than 35/128, the speeds and damages of the missiles and of the monsters
// that strike, and every kind that shoots.
const Pinned PinnedNumbers[] = {
    {4, Field::Size, 0.0390625},
    {70, Field::Size, 0.0546875},
    {71, Field::Size, 0.1875},
    {64, Field::Size, 0.234375},
    {5, Field::Size, 0.333},
    {6, Field::Size, 0.333},
    {7, Field::Size, 0.333},
    {8, Field::Size, 0.333},
    {9, Field::Size, 0.333},
    {10, Field::Size, 0.333},
    {11, Field::Size, 0.4},
    {61, Field::Speed, 2200},
    {73, Field::Speed, 5000},
    {75, Field::Speed, 6500},
    {76, Field::Speed, 10000},
    {70, Field::Speed, 10000},
    {71, Field::Speed, 10000},
    {72, Field::Speed, 10000},
    {74, Field::Speed, 10000},
    {76, Field::Damage, 7},
    {74, Field::Damage, 25},
    {93, Field::Damage, 20},
    {73, Field::Damage, 1},
    {63, Field::Damage, 2},
    {54, Field::Damage, 4},
    {58, Field::Damage, 4},
    {57, Field::Damage, 15},
    {11, Field::Projectile, 70},
    {59, Field::Projectile, 72},
    {60, Field::Projectile, 73},
    {61, Field::Projectile, 76},
    {62, Field::Projectile, 74},
    {64, Field::Projectile, 75},
};

TEST(WyrmfallowActorKindsTest, PinnedNumbers)
{
    // Sizes in the table are multiples of 1/128: 0.0390625 is 5/128 and 0.1875 is 24/128. The
    // default size checked below is 35/128.
    const ActorDefinitionMap& kinds = GetWyrmfallowActorDefinitions();
    std::set<uint16_t> sized;
    std::set<uint16_t> shooters;
    for (const Pinned& pin : PinnedNumbers) {
        // The ASSERT stops the test here so that kinds.at below never sees a missing id.
        ASSERT_EQ(kinds.count(pin.id), 1u) << pin.id;
        const ActorDefinition& kind = kinds.at(pin.id);
        switch (pin.field) {
        case Field::Size:
            // The pinned value is cast to float first, so a literal such as 0.333 compares equal
            // to the same literal stored as a float.
            EXPECT_EQ(kind.size, static_cast<float>(pin.value)) << pin.id;
            // Only kinds with a pinned size are left out of the default-size check below.
            sized.insert(pin.id);
            break;
        case Field::Speed:
            EXPECT_EQ(kind.speed, pin.value) << pin.id;
            break;
        case Field::Damage:
            EXPECT_EQ(kind.damage, pin.value) << pin.id;
            break;
        case Field::Projectile:
            EXPECT_EQ(kind.projectileId, pin.value) << pin.id;
            // Any kind missing from this set must fire nothing.
            shooters.insert(pin.id);
            break;
        }
    }
    // Speeds and damages are checked only where pinned. Size and projectile are checked for every
    // kind.
    for (const auto& [id, kind] : kinds) {
        if (sized.count(id) == 0) {
            EXPECT_EQ(kind.size, 0.2734375f) << id;
        }
        if (shooters.count(id) == 0) {
            EXPECT_EQ(kind.projectileId, 0) << id;
        }
    }
}

// The object code of each kind, as the level's floor plane places them: one kind per code, but
// code 49 is the chest of either look, chosen by the level's ground colour.
TEST(WyrmfallowActorKindsTest, EachSpawnCodePlacesItsKind)
{
    // 57 codes placing 58 kinds, because code 49 lists two. Together with the 10 unplaced kinds
    // this accounts for all 68.
    const std::map<uint16_t, std::set<uint16_t>> expected{
        {5, {21}},  {6, {22}},  {7, {23}},  {8, {35}},  {9, {36}},  {10, {37}}, {11, {38}}, {20, {56}},
        {21, {57}}, {22, {55}}, {23, {64}}, {24, {61}}, {25, {58}}, {26, {60}}, {27, {59}}, {28, {62}},
        {30, {63}}, {31, {6}},  {32, {7}},  {33, {8}},  {34, {9}},  {35, {10}}, {36, {50}}, {37, {51}},
        {38, {52}}, {39, {26}}, {40, {40}}, {41, {42}}, {42, {43}}, {43, {41}}, {44, {44}}, {45, {1}},
        {46, {2}},  {47, {3}},  {49, {24, 25}}, {50, {53}}, {51, {54}}, {52, {80}}, {53, {5}}, {54, {12}},
        {55, {13}}, {56, {14}}, {57, {92}}, {58, {15}}, {59, {93}}, {60, {81}}, {61, {82}}, {62, {83}},
        {63, {84}}, {64, {85}}, {65, {65}}, {66, {91}}, {67, {86}}, {68, {87}}, {69, {88}}, {70, {89}},
        {71, {90}},
    };
    std::map<uint16_t, std::set<uint16_t>> placed;
    std::set<uint16_t> unplaced;
    // Groups the kinds by their first spawn code alone, which is enough because all three
    // difficulties share one code.
    for (const auto& [id, kind] : GetWyrmfallowActorDefinitions()) {
        if (kind.spawnCodes[0] == 0)
            unplaced.insert(id);
        else
            placed[kind.spawnCodes[0]].insert(id);
    }
    // Both maps are ordered, so the comparison does not depend on iteration order.
    EXPECT_EQ(placed, expected);
    // The player, the blasts and the missiles come from elsewhere than the floor plane.
    EXPECT_EQ(unplaced, (std::set<uint16_t>{4, 11, 20, 70, 71, 72, 73, 74, 75, 76}));
}

// The level statistics count an actor by its kind's animations; these are the kinds that the
// game means to count.
TEST(WyrmfallowActorKindsTest, MonstersAndItemsAsTheLevelStatisticsCountThem)
{
    // Monsters: a kind with Attacking, Dying and positive health, or one whose Appearing animation
    // opens with AdvanceWallSequence.
    std::set<uint16_t> monsters;
    std::set<uint16_t> items;
    std::set<uint16_t> itemsWhileCarrying;
    for (const auto& [id, kind] : GetWyrmfallowActorDefinitions()) {
        const ActorAnimation* appearing = kind.FindAnimation(ActorState::Appearing);
        if ((kind.HasState(ActorState::Attacking) && kind.HasState(ActorState::Dying) && kind.initialHealth > 0) ||
            (appearing && appearing->frames.front().action == A::AdvanceWallSequence))
            monsters.insert(id);
        // Items: a kind whose Touched animation ends by removing it.
        if (const ActorAnimation* touched = kind.FindAnimation(ActorState::Touched)) {
            if (touched->frames.back().action == A::Remove)
                items.insert(id);
        } else if (const ActorAnimation* dying = kind.FindAnimation(ActorState::Dying)) {
            if (dying->frames.back().action == A::SpawnActorByValue)
                itemsWhileCarrying.insert(id);
        }
    }
    EXPECT_EQ(monsters, (std::set<uint16_t>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65}));
    EXPECT_EQ(items, (std::set<uint16_t>{21, 22, 23, 24, 25, 26, 35, 36, 37, 38, 40, 41, 42, 43, 44}));
    EXPECT_EQ(itemsWhileCarrying, (std::set<uint16_t>{62}));
}

} // namespace
