#pragma once
#include <cstdint>

// The animation states the engine gives a meaning. Content may use further numbers, which
// the engine only reaches through an animation's next state, so the type keeps the full
// 32-bit range.
enum class ActorState : int32_t {
    Walking = 0,       // the chase code may start an attack in states 0 and 2
    Attacking = 1,
    Pain = 2,
    Dying = 3,         // only kinds that have it take damage
    Dead = 4,
    Default = 5,       // not solid; what a new actor keeps when its initial state is missing
    Appearing = 6,
    Hiding = 7,
    Hidden = 8,        // not solid
    FlyingMissile = 9, // as an initial state: the missile slot limit
    WaitingItem = 10,  // as an initial state: the item slot limit; not solid
    Touched = 11,
    SolidFixture = 12,
    FlatGate = 13,     // drawn flat beside its walls; not solid
    SecondHidden = 14, // alternates with 8; not solid
};

// Walking directions; x grows to the east, y to the south.
enum class Direction : int32_t {
    North = 0,
    East = 1,
    South = 2,
    West = 3,
    NorthEast = 4,
    SouthEast = 5,
    SouthWest = 6,
    NorthWest = 7,
    None = 8,
};
