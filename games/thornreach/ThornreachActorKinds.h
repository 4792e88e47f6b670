#pragma once
#include "engine/ActorDefinition.h"

// Thornreach's 62 actor kinds by id, built on first use and handed out by reference for the
// whole run. The explosion is kind 20, the exploding wall kind 4 and the player kind 11.
const ActorDefinitionMap& GetThornreachActorDefinitions();
