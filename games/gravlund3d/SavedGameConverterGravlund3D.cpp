/*
 * Maps a DOS saved-game object to an actor kind, state and frame through the tables of
 * Gravlund3DDosSavedGames. The object's class picks the way: items, remains and gates are looked
 * up by state16 or scratch1, and any other class uses the class table. The state and the frame
 * both come from a fresh search of the state blocks on each call.
 */
#include "games/gravlund3d/SavedGameConverterGravlund3D.h"

#include "engine/DosSavedGameObject.h"
#include "games/gravlund3d/Gravlund3DDosSavedGames.h"

#include <algorithm>

using namespace Gravlund3DDosSavedGames;

namespace {

// Returns the kind of the first row that lists the state, or 0 when no row lists it.
uint16_t FindKind(const std::vector<StateRow>& table, uint16_t state)
{
    for (const StateRow& row : table)
        if (std::find(row.states.begin(), row.states.end(), state) != row.states.end())
            return row.kindId;
    return 0;
}

// Unlisted references, also those between a block's steps, give state 0 frame 0.
StateFrame FindStateFrame(uint16_t state)
{
    for (const StateBlock& block : GetStateBlocks()) {
        if (state < block.firstState)
            continue;
        const uint32_t offset = state - block.firstState;
        const uint32_t step = offset / StateBlockStep;
        // A state counts only at a whole step past a block's first state and within its steps. For
        // example, with a first state of 100 and a step of 2, state 104 takes steps[2] and state
        // 103 takes nothing.
        if (offset % StateBlockStep == 0 && step < block.steps.size())
            return block.steps[step];
    }
    return {ActorState::Walking, 0};
}

} // namespace

uint16_t SavedGameConverterGravlund3D::GetActorIdForObject(const DosSavedGameObject& object) const
{
    switch (object.objectClass) {
    case ItemClass:
        // A scroll state with scratch1 in the scroll range picks one kind per scratch1 value,
        // counted from FirstScrollKind.
        if (object.state16 == ScrollState && object.scratch1 >= FirstScrollScratch &&
            object.scratch1 <= LastScrollScratch)
            return static_cast<uint16_t>(FirstScrollKind + (object.scratch1 - FirstScrollScratch));
        return FindKind(GetItemStates(), object.state16);
    case RemainsClass:
        return FindKind(GetRemainsStates(), object.state16);
    case GateClass:
        // Gates with a scratch1 of 0 are always the exit gate.
        return object.scratch1 == 0 ? ExitGateKind : FindKind(GetTeleporterStates(), object.state16);
    default:
        for (const ClassRow& row : GetClassTable())
            if (row.objectClass == object.objectClass)
                return row.kindId;
        return 0;
    }
}

ActorState SavedGameConverterGravlund3D::GetActorStateId(const DosSavedGameObject& object) const
{
    return FindStateFrame(object.state16).state;
}

uint16_t SavedGameConverterGravlund3D::GetAnimationFrame(const DosSavedGameObject& object) const
{
    return FindStateFrame(object.state16).frame;
}

bool SavedGameConverterGravlund3D::IsNonBlockingObjectClass(uint16_t objectClass) const
{
    return objectClass == RemainsClass;
}
