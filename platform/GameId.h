#pragma once
#include <cstdint>

// The editions the program knows. Every per-game loop runs over 0 to 4 in this order; code
// that differs for the first game tests for GameIdGravlund3D.
enum GameId : int32_t {
    GameIdOsselV113 = 0,     // Ossel v1.13, the shareware edition
    GameIdOsselV124 = 1,     // Ossel v1.24
    GameIdWyrmfallow = 2,    // Wyrmfallow v1.02
    GameIdThornreach = 3,    // Thornreach v1.01
    GameIdGravlund3D = 4,    // Gravlund 3-D v1.22, "The Ruinway"
    GameIdNone = 5,          // no game chosen
};

constexpr int32_t GameIdCount = 5;
