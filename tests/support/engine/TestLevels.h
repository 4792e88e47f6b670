#pragma once
#include "data/LevelPlanes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Level;

// Hand-made levels for the running game's tests.
namespace TestLevels {

// Wall value n has wall type n for n = 0 to 9 (value 1 a plain wall, 8 the invisible wall,
// 9 the secret wall); values from 10 on have no row and count as open.
const std::vector<WallInfo>& WallTable();
// A level info named "Test level" with this ground colour (0-15).
const LevelInfo& Info(int32_t groundColour);
// Open floor (wall value 0, floor value 0) inside a border of plain walls (value 1).
LevelPlanes Walled(uint16_t width, uint16_t height, int32_t groundColour = 3, uint8_t levelIndex = 0);

} // namespace TestLevels

// Actors in a level's grid, and in its non-blocking slots.
size_t CountBlockingActors(const Level& level);
size_t CountNonBlockingActors(const Level& level);
