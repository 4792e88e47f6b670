#pragma once
#include "data/MapArchiveLayout.h"

#include <cstdint>
#include <vector>

// Writes a whole map file (GAMEMAPS) for a game's own layout: each level header at its fixed
// offset and the level's two planes (word-copy over RLEW with the tag 0xABCD) in the free room
// between the headers. Every level is a walled hall with a player start (floor code 1) on its
// west side, one wall of every wall type of the game's wall table in a row along its north
// side, a dividing wall with a door that needs key 0 (the key named by the floor below the
// door, or by the door's own type where the game has no plain doors), a door out to the next
// level in its east wall, a secret wall (floor high byte 0xFC), open floor (wall value 0) along
// the north side and two named areas (wall values 181 and 182) west and east of the dividing
// wall.
class FittedMapWriter {
public:
    struct Plan {
        uint16_t width;
        uint16_t height;
        std::vector<uint16_t> wallPlane;  // width x height, row by row
        std::vector<uint16_t> floorPlane;
        uint16_t startX, startY;          // the player start
        uint16_t keyDoorX, keyDoorY;      // the door that needs key 0
        uint16_t exitX, exitY;            // the door to the next level
    };
    struct Result {
        std::vector<uint8_t> file;
        std::vector<Plan> levels;
    };

    static Plan MakeLevel(const MapArchiveLayout& layout, uint16_t width, uint16_t height);
    // Throws std::runtime_error when a level does not fit even at its smallest.
    static Result Write(const MapArchiveLayout& layout);
};
