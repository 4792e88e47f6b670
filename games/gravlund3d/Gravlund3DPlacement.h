#pragma once
#include "engine/ActorState.h"

#include <array>
#include <cstdint>
#include <vector>

// What the floor-plane values of a Gravlund 3-D level place. The game's own code table
// decides; the spawn codes its kinds store are only read for automap icons and teleporter
// pairs, and code 30 stands in none of them.
namespace Gravlund3DPlacement {

enum class What : uint8_t { Nothing, PlayerStart, Actor };

// The answer for one tile.
struct Placement {
    What what = What::Nothing;
    uint16_t kindId = 0;                   // Actor: the kind to make at the tile's centre
    float playerAngle = 0.0f;              // PlayerStart: the player's facing in degrees
    Direction direction = Direction::None; // Actor: walking direction; None is what a new actor has
};

// One row of the code table: codes[d] places from difficulty d on (codes[0] at every
// difficulty); 0 is no code.
struct CodeRow {
    std::array<uint16_t, 3> codes;
    What what;
    uint16_t kindId;
    float playerAngle;
    Direction direction;
};

const std::vector<CodeRow>& GetCodeTable();

// Values with a non-zero high byte place nothing; so does a second or third code of a
// monster triple below its difficulty (signed: a negative difficulty places neither).
Placement PlacementFor(uint16_t floorValue, int32_t difficulty);

} // namespace Gravlund3DPlacement
