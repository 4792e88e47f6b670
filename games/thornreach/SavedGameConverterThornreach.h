#pragma once
#include "engine/ISavedGameConverter.h"

// Turns the objects of Thornreach's DOS saved games into actors: the kind from the object's
// class, or for two classes from its state reference; every actor walks from the first
// frame of state 0, or keeps the state it starts in when its kind has no state 0.
class SavedGameConverterThornreach : public ISavedGameConverter {
public:
    uint16_t GetActorIdForObject(const DosSavedGameObject& object) const override;
    ActorState GetActorStateId(const DosSavedGameObject& object) const override;
    uint16_t GetAnimationFrame(const DosSavedGameObject& object) const override;
    bool IsNonBlockingObjectClass(uint16_t objectClass) const override;
};
