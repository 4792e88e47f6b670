#include "engine/ActorGrid.h"

#include <sanitizer/asan_interface.h>

#include <utility>

namespace {

using Cells = std::allocator<std::unique_ptr<Actor>>;

// The cells of the last grid that went, all empty again: the next level of the same size (a
// load builds one while the level before is still there) takes them as they are instead of
// clearing 128 KiB again. Under the address sanitizer they are out of bounds while set
// aside, so that a cell used after its level went is still reported.
struct SpareCells {
    std::unique_ptr<Actor>* cells = nullptr;
    size_t count = 0;
};

SpareCells& Spare()
{
    static SpareCells spare;
    return spare;
}

} // namespace

ActorGrid::ActorGrid(size_t cellCount) : count(cellCount), cells(nullptr), occupied((count + 63) / 64)
{
    SpareCells& spare = Spare();
    if (spare.cells && spare.count == count) {
        cells = std::exchange(spare.cells, nullptr);
        ASAN_UNPOISON_MEMORY_REGION(cells, count * sizeof(*cells));
        return;
    }
    cells = Cells().allocate(count);
    std::uninitialized_value_construct_n(cells, count);
}

ActorGrid::~ActorGrid()
{
    // The empty cells' owners have nothing to do, so only the occupied cells are destroyed;
    // then every cell is empty, as the spare cells must be.
    ForEachOccupied([this](size_t cell) { cells[cell].reset(); });
    SpareCells& spare = Spare();
    if (spare.cells) {
        ASAN_UNPOISON_MEMORY_REGION(spare.cells, spare.count * sizeof(*spare.cells));
        Cells().deallocate(spare.cells, spare.count);
    }
    ASAN_POISON_MEMORY_REGION(cells, count * sizeof(*cells));
    spare = {cells, count};
}

std::unique_ptr<Actor> ActorGrid::Exchange(size_t cell, std::unique_ptr<Actor> actor)
{
    const uint64_t bit = uint64_t{1} << (cell % 64);
    if (actor)
        occupied[cell / 64] |= bit;
    else
        occupied[cell / 64] &= ~bit;
    std::swap(cells[cell], actor);
    return actor;
}
