#pragma once
#include <cstdint>
#include <string>

// One level of a game's map file: its shown name, the EGA colours of sky and floor and
// its sky effects. Constant per-game content, one row per level.
struct LevelInfo {
    std::string name;     // empty in the games that show no level names
    int32_t skyColour;    // EGA index 0-15
    int32_t groundColour; // EGA index 0-15; 1 also selects the second exploding-wall tile
    uint8_t lightning;    // 1: the sky flashes now and then
    uint8_t startFlash;   // 1: the sky flashes during the first 10 s of game time
};
