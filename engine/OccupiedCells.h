#pragma once
#include "engine/Actor.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// Calls visit(index, actor) for each actor of `cells` (a run of the blocking grid or the
// slots), in order. Most cells of a level are empty, so eight cells, one cache line of
// pointers, are tested at once and an empty eight skipped without a branch per cell.
template <typename Visit> void ForEachOccupiedCell(std::span<const std::unique_ptr<Actor>> cells, Visit visit)
{
    constexpr size_t Group = 8;
    const std::unique_ptr<Actor>* cell = cells.data();
    const size_t count = cells.size();
    size_t i = 0;
    for (; i + Group <= count; i += Group) {
        // Pairs, then pairs of pairs: the eight loads do not wait on one another.
        uintptr_t any[Group];
        for (size_t k = 0; k < Group; k++)
            any[k] = reinterpret_cast<uintptr_t>(cell[i + k].get());
        for (size_t width = Group / 2; width > 0; width /= 2)
            for (size_t k = 0; k < width; k++)
                any[k] |= any[k + width];
        if (any[0] == 0)
            continue;
        for (size_t k = 0; k < Group; k++)
            if (Actor* actor = cell[i + k].get())
                visit(i + k, *actor);
    }
    for (; i < count; i++)
        if (Actor* actor = cell[i].get())
            visit(i, *actor);
}
