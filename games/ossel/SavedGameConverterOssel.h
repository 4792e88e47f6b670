#pragma once
#include "engine/ISavedGameConverter.h"

#include <cstdint>

namespace OsselDosStateTable {
struct Entry;
}

// Turns the objects of Ossel's DOS saved games into actor kinds, states and frames. The
// edition picks which column of state pointers is looked in: OsselDataFiles::SharewareEdition
// (0) the v1.13 one, any other the v1.24 one. Every answer depends only on the object;
// nothing fails.
class SavedGameConverterOssel : public ISavedGameConverter {
public:
    explicit SavedGameConverterOssel(int32_t version);

    uint16_t GetActorIdForObject(const DosSavedGameObject& object) const override;
    ActorState GetActorStateId(const DosSavedGameObject& object) const override;
    uint16_t GetAnimationFrame(const DosSavedGameObject& object) const override;
    bool IsNonBlockingObjectClass(uint16_t objectClass) const override;

private:
    // The first (or last) entry holding the pointer in this edition's column; null for none.
    const OsselDosStateTable::Entry* FindFirst(uint16_t statePointer) const;
    const OsselDosStateTable::Entry* FindLast(uint16_t statePointer) const;
    uint16_t Pointer(const OsselDosStateTable::Entry& entry) const;

    int32_t version;
};
