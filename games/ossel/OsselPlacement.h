#pragma once
#include "engine/ObjectPlacement.h"

#include <vector>

// Which kind each object code of Ossel's floor plane places, from which difficulty, and the
// start values it writes. The game's own table decides; the spawn codes its kinds store serve
// only the automap icons and the pairing of teleporters.
namespace OsselPlacement {
const std::vector<PlacementRow>& GetCodeTable();
} // namespace OsselPlacement
