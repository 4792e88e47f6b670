#pragma once
#include "engine/ActorDefinition.h"

#include <cstdint>
#include <map>

// The state maps of Thornreach's actor kinds by kind id, built on first use and handed out
// by reference for the whole run. The kinds' definitions copy them.
namespace ThornreachAnimations {

using StateMapsByKind = std::map<uint16_t, ActorStateMap>;

// The 18 monsters, kinds 52-69.
const StateMapsByKind& GetMonsterStateMaps();
// The player, effects, items, missiles and fixtures. Kind 71 has no map of its own: the
// Xterminator's missiles fly with kind 70's.
const StateMapsByKind& GetOtherStateMaps();

} // namespace ThornreachAnimations
