#pragma once
#include "engine/DosSavedGameObject.h"
#include "engine/ISavedGameConverter.h"

// A converter that reads the answers straight from the record: the class is the kind's id,
// the 16-bit state word is the state and the low half of the 32-bit one the frame; class 12
// goes to the non-blocking slots.
class FakeSavedGameConverter : public ISavedGameConverter {
public:
    uint16_t GetActorIdForObject(const DosSavedGameObject& object) const override { return object.objectClass; }
    ActorState GetActorStateId(const DosSavedGameObject& object) const override
    {
        return static_cast<ActorState>(object.state16);
    }
    uint16_t GetAnimationFrame(const DosSavedGameObject& object) const override
    {
        return static_cast<uint16_t>(object.state32);
    }
    bool IsNonBlockingObjectClass(uint16_t objectClass) const override { return objectClass == 12; }
};
