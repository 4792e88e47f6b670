#pragma once
#include "engine/ActorDefinition.h"

#include <cstdint>
#include <map>

// Gravlund 3-D's 25 animation sets, built on first use and constant afterwards. Each is
// keyed by the first actor kind that uses it; the kinds that share one hold a copy of the
// owner's (6-9 share 6's, 27-34 share 27's).
namespace Gravlund3DAnimations {

const std::map<uint16_t, ActorStateMap>& GetStateMaps();
// The set owned by that kind; an unknown key is a fault of the game's tables.
const ActorStateMap& GetStateMap(uint16_t ownerKind);

} // namespace Gravlund3DAnimations
