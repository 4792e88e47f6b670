#pragma once
#include <cstdint>
#include <iosfwd>

// The editions the program knows. Every per-game loop runs over OsselV113 to Gravlund3D in
// this order; logs, saved games and the launcher count them by their numbers 0 to 5.
enum class GameId : int32_t {
    OsselV113 = 0,     // Ossel v1.13, the shareware edition
    OsselV124 = 1,     // Ossel v1.24
    Wyrmfallow = 2,    // Wyrmfallow v1.02
    Thornreach = 3,    // Thornreach v1.01
    Gravlund3D = 4,    // Gravlund 3-D v1.22, "The Ruinway"
    None = 5,          // no game chosen
};

constexpr int32_t GameIdCount = 5;

// Its number, as messages print it.
std::ostream& operator<<(std::ostream& out, GameId id);
