#pragma once
#include "engine/ActorDefinition.h"

// Wyrmfallow's 68 actor kinds by id, built on first use and never changed afterwards, so no
// start-up order between source files matters.
const ActorDefinitionMap& GetWyrmfallowActorDefinitions();
