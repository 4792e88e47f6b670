#pragma once
#include "engine/ActorDefinition.h"

#include <array>
#include <cstdint>

// Finds actor kinds by id for many records in a row, as a load reads them: a level holds many
// actors of few kinds, so each id below 256 is searched for in the map once. An id the game
// lacks gives the kind with the smallest id, as a saved game's record takes it.
class ActorKindLookup {
public:
    explicit ActorKindLookup(const ActorDefinitionMap& definitions) : definitions(&definitions) {}

    bool IsEmpty() const { return definitions->empty(); }
    // The kind of `id`; the map must not be empty.
    const ActorDefinition& Find(uint16_t id);

private:
    const ActorDefinition& Search(uint16_t id) const;

    const ActorDefinitionMap* definitions;
    std::array<const ActorDefinition*, 256> found{};
};
