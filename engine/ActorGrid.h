#pragma once
#include "engine/Actor.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The level's grid of blocking actors: one owning cell per tile, most of them empty. Beside the
// cells it keeps one bit per cell that tells whether the cell holds an actor, so that the grid
// is emptied by visiting its actors alone: a 128 x 128 grid is 128 KiB of cells but 2 KiB of
// bits, and the cells of a level just dropped are no longer in the cache. Cells change only
// through Exchange and Take, which keep the bits.
class ActorGrid {
public:
    explicit ActorGrid(size_t cellCount);
    ~ActorGrid();
    ActorGrid(const ActorGrid&) = delete;
    ActorGrid& operator=(const ActorGrid&) = delete;

    const std::unique_ptr<Actor>& operator[](size_t cell) const { return cells[cell]; }
    size_t size() const { return count; }
    operator std::span<const std::unique_ptr<Actor>>() const { return {cells, count}; }

    // Puts `actor` (or nothing) into the cell and hands back what stood there.
    std::unique_ptr<Actor> Exchange(size_t cell, std::unique_ptr<Actor> actor);
    std::unique_ptr<Actor> Take(size_t cell) { return Exchange(cell, nullptr); }
    size_t CountOccupied() const
    {
        size_t count = 0;
        for (const uint64_t bits : occupied)
            count += static_cast<size_t>(std::popcount(bits));
        return count;
    }
    // Calls visit(cell) for each cell that holds an actor, in order.
    template <typename Visit> void ForEachOccupied(Visit visit) const
    {
        for (size_t word = 0; word < occupied.size(); word++)
            for (uint64_t bits = occupied[word]; bits != 0; bits &= bits - 1)
                visit(word * 64 + static_cast<size_t>(__builtin_ctzll(bits)));
    }

private:
    size_t count;
    std::unique_ptr<Actor>* cells;
    std::vector<uint64_t> occupied;
};
