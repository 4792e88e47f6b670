#pragma once
#include "engine/ObjectPlacement.h"

#include <vector>

// Which kind each object code of Wyrmfallow's floor plane places and the start values it
// writes; the game places the same actors at every difficulty.
namespace WyrmfallowPlacement {
const std::vector<PlacementRow>& GetCodeTable();
// The floor value that clears the floor value east of it.
constexpr uint16_t ClearEastMarker = 0xFA00;
} // namespace WyrmfallowPlacement
