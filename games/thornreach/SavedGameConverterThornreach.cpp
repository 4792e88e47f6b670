/*
 * Maps a DOS saved-game object to a Thornreach actor kind id by its class, except that items and
 * shots are told apart by their 32-bit state reference in per-class tables; an unknown object
 * gives 0. The state and frame answers ignore the object, and exactly one class counts as
 * non-blocking.
 */
#include "games/thornreach/SavedGameConverterThornreach.h"

#include "engine/DosSavedGameObject.h"
#include "games/thornreach/ThornreachDosSavedGames.h"

#include <algorithm>
#include <vector>

namespace {

using ThornreachDosSavedGames::StateReferenceRow;

// The whole 32-bit reference must match: one with its low 16 bits set names no state.
uint16_t FindByState(const std::vector<StateReferenceRow>& rows, uint32_t state)
{
    // Rows are scanned in order, so a reference listed in two rows gives the earlier row's kind.
    for (const StateReferenceRow& row : rows)
        if (std::find(row.states.begin(), row.states.end(), state) != row.states.end())
            return row.actorId;
    return 0;
}

} // namespace

uint16_t SavedGameConverterThornreach::GetActorIdForObject(const DosSavedGameObject& object) const
{
    // For items and shots the class table is never consulted, even when the state lookup finds
    // nothing and gives 0.
    if (object.objectClass == ThornreachDosSavedGames::ItemObjectClass)
        return FindByState(ThornreachDosSavedGames::GetItemStateTable(), object.state32);
    if (object.objectClass == ThornreachDosSavedGames::ShotObjectClass)
        return FindByState(ThornreachDosSavedGames::GetShotStateTable(), object.state32);
    for (const ThornreachDosSavedGames::ObjectClassRow& row : ThornreachDosSavedGames::GetClassTable())
        if (row.objectClass == object.objectClass)
            return row.actorId;
    return 0;
}

ActorState SavedGameConverterThornreach::GetActorStateId(const DosSavedGameObject&) const
{
    return ActorState::Walking;
}

uint16_t SavedGameConverterThornreach::GetAnimationFrame(const DosSavedGameObject&) const
{
    return 0;
}

bool SavedGameConverterThornreach::IsNonBlockingObjectClass(uint16_t objectClass) const
{
    return objectClass == ThornreachDosSavedGames::NonBlockingObjectClass;
}
