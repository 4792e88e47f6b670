#pragma once
#include "engine/ActorState.h"

#include <cstdint>

struct DosSavedGameObject;

// Maps the objects of a game's DOS saved games to its actor kinds, states and frames. One
// per game, a member of the game object; it owns nothing.
class ISavedGameConverter {
public:
    virtual ~ISavedGameConverter() = default;
    // The kind's id; 0, or an id the game lacks, skips the object.
    virtual uint16_t GetActorIdForObject(const DosSavedGameObject& object) const = 0;
    virtual ActorState GetActorStateId(const DosSavedGameObject& object) const = 0;
    virtual uint16_t GetAnimationFrame(const DosSavedGameObject& object) const = 0;
    // Whether objects of the class belong in the level's non-blocking slots.
    virtual bool IsNonBlockingObjectClass(uint16_t objectClass) const = 0;
};
