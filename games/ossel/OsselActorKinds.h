#pragma once
#include "engine/ActorDefinition.h"

// Ossel's 54 actor kinds by id (1-11, 20-44, 50-62 and 70-74), the same for both editions.
// Built on first use and never changed, so no start-up order between source files matters.
const ActorDefinitionMap& GetOsselActorDefinitions();
