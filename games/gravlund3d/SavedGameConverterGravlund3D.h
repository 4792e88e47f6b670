#pragma once
#include "engine/ISavedGameConverter.h"

// Turns the objects of Gravlund 3-D's DOS saved games into the game's actor kinds, states and
// frames. It keeps nothing: every answer depends on the record alone.
class SavedGameConverterGravlund3D : public ISavedGameConverter {
public:
    uint16_t GetActorIdForObject(const DosSavedGameObject& object) const override;
    ActorState GetActorStateId(const DosSavedGameObject& object) const override;
    uint16_t GetAnimationFrame(const DosSavedGameObject& object) const override;
    bool IsNonBlockingObjectClass(uint16_t objectClass) const override;
};
