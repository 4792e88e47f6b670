#pragma once
#include "engine/ActorDefinition.h"

#include <cstdint>

// Gravlund 3-D's 35 actor kinds by id, built on first use and constant afterwards.
const ActorDefinitionMap& GetGravlund3DActorDefinitions();

// The kinds the game object hands out singly and that placement names by role.
namespace Gravlund3DKind {
constexpr uint16_t ExplodingWall = 4;
constexpr uint16_t Player = 11;
constexpr uint16_t Explosion = 20;
} // namespace Gravlund3DKind
