/*
 * Converts an object record of a DOS saved game of Ossel into the engine's kind, state and frame
 * by reading the tables in the column of the edition chosen at construction. Version 0 reads the
 * shareware pointer column and any other value reads the v1.24 one. The kind comes from the class
 * table unless the class defers to the entry. The state is taken from the first entry holding the
 * pointer and the frame from the last.
 */
#include "games/ossel/SavedGameConverterOssel.h"

#include "engine/DosSavedGameObject.h"
#include "games/ossel/OsselDosStateTable.h"

namespace {
constexpr uint16_t NonBlockingClass = 12; // dying and dead monsters, the exploding wall
}

SavedGameConverterOssel::SavedGameConverterOssel(int32_t version) : version(version) {}

uint16_t SavedGameConverterOssel::GetActorIdForObject(const DosSavedGameObject& object) const
{
    const auto& classKinds = OsselDosStateTable::GetClassKinds();
    if (object.objectClass >= classKinds.size())
        return 0;
    const uint16_t kind = classKinds[object.objectClass];
    if (kind != OsselDosStateTable::KindFromEntry)
        return kind;
    const OsselDosStateTable::Entry* entry = FindFirst(object.state16);
    // An entry of another class decides nothing, so an item whose pointer lands on a row of class
    // 0 gets kind 0.
    if (entry == nullptr || entry->objectClass != object.objectClass)
        return 0;
    if (entry->scratchLow == 0)
        return entry->actorId;
    // With row 19 (low 7, high 14), scratch1 9 gives kind 29, while scratch1 3 gives 0.
    if (object.scratch1 < entry->scratchLow || object.scratch1 > entry->scratchHigh)
        return 0;
    return static_cast<uint16_t>(entry->actorId + object.scratch1);
}

// In the v1.24 column entries 4 and 5 share one pointer; it answers the state of the first
// and the frame of the last (state 3, frame 0). Every other pointer is held by one entry.
ActorState SavedGameConverterOssel::GetActorStateId(const DosSavedGameObject& object) const
{
    const OsselDosStateTable::Entry* entry = FindFirst(object.state16);
    // An unknown pointer falls back to Walking here and to frame 0 below.
    return entry != nullptr ? entry->state : ActorState::Walking;
}

uint16_t SavedGameConverterOssel::GetAnimationFrame(const DosSavedGameObject& object) const
{
    const OsselDosStateTable::Entry* entry = FindLast(object.state16);
    return entry != nullptr ? entry->frame : 0;
}

bool SavedGameConverterOssel::IsNonBlockingObjectClass(uint16_t objectClass) const
{
    return objectClass == NonBlockingClass;
}

const OsselDosStateTable::Entry* SavedGameConverterOssel::FindFirst(uint16_t statePointer) const
{
    for (const auto& entry : OsselDosStateTable::GetEntries())
        if (Pointer(entry) == statePointer)
            return &entry;
    return nullptr;
}

const OsselDosStateTable::Entry* SavedGameConverterOssel::FindLast(uint16_t statePointer) const
{
    const auto& entries = OsselDosStateTable::GetEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (Pointer(*it) == statePointer)
            return &*it;
    return nullptr;
}

uint16_t SavedGameConverterOssel::Pointer(const OsselDosStateTable::Entry& entry) const
{
    return version == 0 ? entry.pointerV113 : entry.pointerV124;
}
