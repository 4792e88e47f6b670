// Invariants of Ossel's actor kinds and their animations: the id set, the shared and the own
// state maps, states, actions, pictures and projectiles that resolve, the roles the engine's
// rules give each kind, and the frames of every state checked against a second, independent
// list of the game's states.
#include "data/GraphicsArchiveLayout.h"
#include "games/ossel/OsselActorKinds.h"
#include "games/ossel/OsselAnimations.h"
#include "games/ossel/OsselDataFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const ActorDefinitionMap& Kinds()
{
    return GetOsselActorDefinitions();
}

std::set<uint16_t> Ids(std::initializer_list<std::pair<uint16_t, uint16_t>> ranges)
{
    std::set<uint16_t> ids;
    for (const auto& [first, last] : ranges)
        for (int id = first; id <= last; id++)
            ids.insert(static_cast<uint16_t>(id));
    return ids;
}

bool SameMap(const ActorStateMap& a, const ActorStateMap& b)
{
    if (a.size() != b.size())
        return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.nextState != ib->second.nextState)
            return false;
        const auto& fa = ia->second.frames;
        const auto& fb = ib->second.frames;
        if (fa.size() != fb.size())
            return false;
        for (size_t i = 0; i < fa.size(); i++)
            if (fa[i].pictureIndex != fb[i].pictureIndex || fa[i].durationTics != fb[i].durationTics ||
                fa[i].action != fb[i].action)
                return false;
    }
    return true;
}

bool HoldsAction(const ActorDefinition& kind, ActorAction action)
{
    for (const auto& [state, animation] : kind.animations)
        for (const AnimationFrame& frame : animation.frames)
            if (frame.action == action)
                return true;
    return false;
}

// The engine's item and monster rules, on the kind alone.
bool CountsAsItem(const ActorDefinition& kind)
{
    const ActorAnimation* touched = kind.FindAnimation(ActorState::Touched);
    return touched != nullptr && touched->frames.back().action == ActorAction::Remove;
}

bool CountsAsMonster(const ActorDefinition& kind)
{
    if (kind.HasState(ActorState::Attacking) && kind.HasState(ActorState::Dying))
        return true;
    const ActorAnimation* appearing = kind.FindAnimation(ActorState::Appearing);
    return appearing != nullptr && appearing->frames.front().action == ActorAction::AdvanceWallSequence;
}

TEST(OsselActorKinds, HoldExactlyTheGamesIdsEachUnderItsOwnId)
{
    std::set<uint16_t> ids;
    for (const auto& [id, kind] : Kinds()) {
        EXPECT_EQ(kind.id, id);
        ids.insert(id);
    }
    EXPECT_EQ(ids, Ids({{1, 11}, {20, 44}, {50, 62}, {70, 74}}));
    EXPECT_EQ(Kinds().size(), 54u);
}

TEST(OsselActorKinds, ShareFortyTwoStateMapsOf125AnimationsAnd297Frames)
{
    const auto mapCount = static_cast<size_t>(OsselStateMap::Count);
    size_t animations = 0;
    size_t frames = 0;
    for (size_t m = 0; m < mapCount; m++)
        for (const auto& [state, animation] : GetOsselStateMap(static_cast<OsselStateMap>(m))) {
            animations++;
            frames += animation.frames.size();
        }
    EXPECT_EQ(mapCount, 42u);
    EXPECT_EQ(animations, 125u);
    EXPECT_EQ(frames, 297u);

    // Every kind holds one of the 42 maps, every map is held, and only the teleporters, the
    // scrolls and the two player missiles share theirs.
    std::map<size_t, std::set<uint16_t>> kindsByMap;
    for (const auto& [id, kind] : Kinds()) {
        std::vector<size_t> matches;
        for (size_t m = 0; m < mapCount; m++)
            if (SameMap(kind.animations, GetOsselStateMap(static_cast<OsselStateMap>(m))))
                matches.push_back(m);
        ASSERT_EQ(matches.size(), 1u) << "kind " << id;
        kindsByMap[matches[0]].insert(id);
    }
    EXPECT_EQ(kindsByMap.size(), mapCount);
    std::set<std::set<uint16_t>> shared;
    for (const auto& [map, ids] : kindsByMap)
        if (ids.size() > 1)
            shared.insert(ids);
    EXPECT_EQ(shared, (std::set<std::set<uint16_t>>{Ids({{6, 10}}), Ids({{27, 34}}), Ids({{70, 71}})}));
}

TEST(OsselActorKinds, StatesActionsAndPicturesResolve)
{
    const GraphicsArchiveLayout* layouts[] = {&OsselDataFiles::GetGraphicsArchiveLayout(0),
                                              &OsselDataFiles::GetGraphicsArchiveLayout(1)};
    for (const auto& [id, kind] : Kinds()) {
        SCOPED_TRACE("kind " + std::to_string(id));
        EXPECT_TRUE(kind.HasState(kind.initialState));
        for (const auto& [state, animation] : kind.animations) {
            SCOPED_TRACE("state " + std::to_string(static_cast<int>(state)));
            EXPECT_FALSE(animation.frames.empty());
            EXPECT_TRUE(kind.HasState(animation.nextState));
            for (const AnimationFrame& frame : animation.frames) {
                const auto action = static_cast<int32_t>(frame.action);
                EXPECT_GE(action, 0);
                EXPECT_LT(action, ActorActionCount);
                if (frame.pictureIndex == 0)
                    continue;
                // Sprites are pictures whose colour 5 is transparent, in both editions.
                for (const GraphicsArchiveLayout* layout : layouts) {
                    EXPECT_GT(frame.pictureIndex, layout->transparentPicturesAfter);
                    EXPECT_LT(frame.pictureIndex, layout->transparentPicturesBefore);
                    EXPECT_LT(frame.pictureIndex, layout->firstMaskedPicture);
                }
            }
        }
    }
}

TEST(OsselActorKinds, ProjectilesAndReplacementsResolve)
{
    for (const auto& [id, kind] : Kinds()) {
        if (kind.projectileId == 0)
            continue;
        SCOPED_TRACE("kind " + std::to_string(id));
        const auto projectile = Kinds().find(kind.projectileId);
        ASSERT_NE(projectile, Kinds().end());
        EXPECT_EQ(projectile->second.initialState, ActorState::FlyingMissile);
    }
    // The Xterminator fires the kind after the player's shot.
    const ActorDefinition& player = Kinds().at(11);
    EXPECT_EQ(Kinds().at(player.projectileId + 1).initialState, ActorState::FlyingMissile);
    // A finished wall changer gives way to the kind its parameter names.
    EXPECT_EQ(Kinds().count(static_cast<uint16_t>(Kinds().at(52).actionParameter)), 1u);
}

TEST(OsselActorKinds, KindElevenIsThePlayer)
{
    const ActorDefinition& player = Kinds().at(11);
    EXPECT_EQ(player.initialHealth, 100);
    EXPECT_EQ(player.size, 0.4f);
    EXPECT_EQ(player.projectileId, 70);
    EXPECT_TRUE(player.HasState(ActorState::Walking));
    EXPECT_TRUE(player.HasState(ActorState::Dying));
}

// A kind that attacks either strikes (damage) or shoots (a projectile), never both.
TEST(OsselActorKinds, AttackersStrikeOrShoot)
{
    std::set<uint16_t> attackers;
    for (const auto& [id, kind] : Kinds()) {
        if (!HoldsAction(kind, ActorAction::Attack))
            continue;
        attackers.insert(id);
        EXPECT_NE(kind.damage > 0, kind.projectileId != 0) << "kind " << id;
    }
    EXPECT_EQ(attackers, Ids({{50, 51}, {53, 62}}));
}

// Floor codes place one kind each, but for code 21, where the game picks one of two chests;
// teleporters pair by their first code, so theirs differ.
TEST(OsselActorKinds, EachSpawnCodePlacesOneKind)
{
    std::map<uint16_t, std::set<uint16_t>> kindsByCode;
    for (const auto& [id, kind] : Kinds())
        for (uint16_t code : kind.spawnCodes)
            if (code != 0)
                kindsByCode[code].insert(id);
    for (const auto& [code, ids] : kindsByCode)
        EXPECT_EQ(ids.size(), code == 21 ? 2u : 1u) << "code " << code;
    EXPECT_EQ(kindsByCode[21], Ids({{24, 25}}));
}

TEST(OsselActorKinds, EngineRulesGiveEachKindItsRole)
{
    std::set<uint16_t> items;
    std::set<uint16_t> monsters;
    std::set<uint16_t> damageable;
    std::set<uint16_t> spawners;
    for (const auto& [id, kind] : Kinds()) {
        if (CountsAsItem(kind))
            items.insert(id);
        if (CountsAsMonster(kind))
            monsters.insert(id);
        if (kind.HasState(ActorState::Dying)) {
            damageable.insert(id);
            if (kind.animations.at(ActorState::Dying).frames.back().action == ActorAction::SpawnActorByValue)
                spawners.insert(id);
        }
    }
    EXPECT_EQ(items, Ids({{21, 44}}));
    EXPECT_EQ(monsters, Ids({{50, 62}}));
    // Still obstacles, keys, gems, scrolls, exits, teleporters, the wall changer and the
    // exploding wall take no damage.
    EXPECT_EQ(damageable, Ids({{11, 11}, {20, 26}, {50, 51}, {53, 62}, {70, 74}}));
    EXPECT_EQ(spawners, Ids({{62, 62}}));
}

struct StateFrames {
    uint16_t firstKind;
    uint16_t lastKind;
    std::map<int, size_t> framesByState;
};

// The game's kinds with the frame count of each of their states, written down apart from the
// animation tables.
const std::vector<StateFrames>& ExpectedStateFrames()
{
    static const std::vector<StateFrames> rows{
        // first kind, last kind, {state, frames}
        {1, 3, {{12, 1}}},
        {4, 4, {{4, 5}}},
        {5, 5, {{10, 1}, {11, 1}}},
        {6, 10, {{10, 4}, {11, 1}}},
        {11, 11, {{0, 1}, {3, 1}}},
        {20, 20, {{3, 4}, {5, 1}}},
        {21, 22, {{3, 4}, {10, 3}, {11, 2}}},
        {23, 24, {{3, 4}, {10, 1}, {11, 2}}},
        {25, 26, {{3, 4}, {10, 2}, {11, 2}}},
        {27, 34, {{10, 1}, {11, 2}}},
        {35, 39, {{10, 1}, {11, 2}}},
        {40, 44, {{10, 2}, {11, 2}}},
        {50, 50, {{0, 3}, {1, 2}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 5}}},
        {51, 51, {{0, 4}, {1, 4}, {2, 1}, {3, 3}, {4, 1}}},
        {52, 52, {{5, 1}, {6, 2}}},
        {53, 56, {{0, 4}, {1, 4}, {2, 1}, {3, 3}, {4, 1}}},
        {57, 57, {{0, 6}, {1, 2}, {2, 1}, {3, 6}, {5, 1}, {6, 3}}},
        {58, 58, {{0, 4}, {1, 2}, {3, 3}}},
        {59, 59, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 1}}},
        {60, 60, {{0, 4}, {1, 1}, {2, 2}, {3, 3}}},
        {61, 61, {{0, 4}, {1, 3}, {2, 1}, {3, 6}, {5, 3}, {6, 4}, {7, 3}, {8, 1}}},
        {62, 62, {{0, 2}, {1, 2}, {2, 1}, {3, 6}, {4, 1}}},
        {70, 73, {{3, 4}, {9, 2}}},
        {74, 74, {{3, 4}, {9, 1}}},
    };
    return rows;
}

TEST(OsselActorKinds, FramesOfEveryStateMatchTheIndependentList)
{
    std::set<uint16_t> listed;
    for (const StateFrames& row : ExpectedStateFrames())
        for (int id = row.firstKind; id <= row.lastKind; id++) {
            listed.insert(static_cast<uint16_t>(id));
            const auto kind = Kinds().find(static_cast<uint16_t>(id));
            ASSERT_NE(kind, Kinds().end()) << "kind " << id;
            std::map<int, size_t> framesByState;
            for (const auto& [state, animation] : kind->second.animations)
                framesByState[static_cast<int>(state)] = animation.frames.size();
            EXPECT_EQ(framesByState, row.framesByState) << "kind " << id;
        }
    EXPECT_EQ(listed.size(), Kinds().size());
}

} // namespace
