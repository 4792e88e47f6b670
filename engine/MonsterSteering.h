#pragma once
#include "engine/Level.h"

#include <cstdint>

class Actor;
class IGame;

// The game time a walking step runs at: now, and the game ms the frame counts for.
struct SteeringFrame {
    uint32_t gameMs;
    uint32_t frameMs;
};

// The monsters' walking: one frame's step of a walker, tile by tile toward the player or a
// map corner, away from the player, along the floor's direction hints, straight on until
// blocked (turning about), or sideways across the player's view. Walkers go from tile centre
// to tile centre: between centres they only move along their direction; at a centre they
// leave their grid cell, choose the next tile and enter the cell of the tile they now walk
// into. A level without a player, or a frame without time, moves nobody.
class MonsterSteering {
public:
    // The game's rules (its chase speeds and whether fighters strike at random) are read at
    // every step.
    explicit MonsterSteering(const IGame& game) : game(&game) {}

    void MoveChase(Level& level, const SteeringFrame& frame, Actor& actor, bool primaryFirst,
                   ChaseTarget target) const;
    void MoveFlee(Level& level, const SteeringFrame& frame, Actor& actor) const;
    void MoveAlongFloorHints(Level& level, const SteeringFrame& frame, Actor& actor) const;
    void MoveBounce(Level& level, const SteeringFrame& frame, Actor& actor) const;
    void MoveSidestep(Level& level, const SteeringFrame& frame, Actor& actor) const;

private:
    const IGame* game;
};
