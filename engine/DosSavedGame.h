#pragma once
#include "engine/DosSavedGameObject.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One game saved by a DOS program, as the import reads it: the player's state, the level's
// two planes and the object records (record 0 is the player).
struct DosSavedGame {
    std::string name; // what the list finds it by
    uint16_t difficulty = 0; // the DOS program's value: 1 easy, 2 normal, else hard
    uint16_t levelIndex = 0;
    uint16_t zappers = 0;
    uint16_t xterminators = 0;
    uint16_t potions = 0;
    std::array<uint16_t, 4> keys{};
    std::array<uint16_t, 8> scrolls{};
    std::array<uint16_t, 5> gems{};
    int32_t score = 0;
    uint16_t playerHealth = 0;
    std::vector<uint16_t> wallPlane;  // width x height of the saved level
    std::vector<uint16_t> floorPlane;
    std::vector<DosSavedGameObject> objects;
};
