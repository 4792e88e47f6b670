#pragma once
#include "engine/ISavedGameConverter.h"

// Tells the import of Wyrmfallow's DOS saved games which actor kind stands for each object
// record. Every object starts in state 0 at frame 0; class 12 objects go to the non-blocking
// slots. Holds no data: its answers depend on the record alone.
class SavedGameConverterWyrmfallow : public ISavedGameConverter {
public:
    uint16_t GetActorIdForObject(const DosSavedGameObject& object) const override;
    ActorState GetActorStateId(const DosSavedGameObject& object) const override;
    uint16_t GetAnimationFrame(const DosSavedGameObject& object) const override;
    bool IsNonBlockingObjectClass(uint16_t objectClass) const override;
};
