/*
 * Finds actor kinds by id, caching ids below 256; larger ids search the map on every call.
 */
#include "engine/ActorKindLookup.h"

const ActorDefinition& ActorKindLookup::Find(uint16_t id)
{
    if (id >= found.size())
        return Search(id);
    const ActorDefinition*& kind = found[id];
    if (!kind)
        kind = &Search(id);
    return *kind;
}

const ActorDefinition& ActorKindLookup::Search(uint16_t id) const
{
    const auto kind = definitions->find(id);
    // A missing id falls back to the smallest id.
    return kind != definitions->end() ? kind->second : definitions->begin()->second;
}
