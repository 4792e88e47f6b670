// Where actors live: the pool of blocks they are made in, and the level's grid of cells with
// its record of which cells are occupied. These run under AddressSanitizer and the leak
// checker, which catch a block written past its end, a cell used after its grid went and an
// actor a grid failed to destroy.
#include "engine/ActorGrid.h"
#include "engine/BlockPool.h"
#include "tests/support/engine/FakeActorDefinitions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

std::vector<size_t> OccupiedCells(const ActorGrid& grid)
{
    std::vector<size_t> cells;
    grid.ForEachOccupied([&cells](size_t cell) { cells.push_back(cell); });
    return cells;
}

class ActorGridTest : public ::testing::Test {
protected:
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();

    std::unique_ptr<Actor> Make() const { return std::make_unique<Actor>(1.5f, 1.5f, 0, kinds.at(FakeKind::StillObject)); }
};

} // namespace

TEST(BlockPool, HandsOutSeparateAlignedBlocksAcrossChunksAndReusesFreedOnes)
{
    // An odd size, aligned to 16, three blocks a chunk: every block is rounded up alike.
    BlockPool pool(20, 16, 3);
    EXPECT_EQ(pool.GetBlockSize(), 32u);
    std::vector<void*> blocks;
    for (int i = 0; i < 10; i++) {
        void* block = pool.Allocate();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
        // The whole requested size is the caller's: the sanitizer reports a write past a chunk.
        std::memset(block, i, 20);
        blocks.push_back(block);
    }
    EXPECT_EQ(pool.GetChunkCount(), 4u);
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(static_cast<const uint8_t*>(blocks[static_cast<size_t>(i)])[19], i) << "block " << i;

    pool.Free(blocks[4]);
    pool.Free(blocks[7]);
    pool.Free(nullptr);
    EXPECT_EQ(pool.Allocate(), blocks[7]);
    EXPECT_EQ(pool.Allocate(), blocks[4]);
    EXPECT_EQ(pool.GetChunkCount(), 4u) << "freed blocks come back before a new chunk is made";

    // A block too small for the free list's link is made big enough for it.
    BlockPool tiny(1, 1, 2);
    EXPECT_GE(tiny.GetBlockSize(), sizeof(void*));
    void* first = tiny.Allocate();
    void* second = tiny.Allocate();
    EXPECT_NE(first, second);
    tiny.Free(first);
    tiny.Free(second);
}

TEST_F(ActorGridTest, KeepsItsRecordOfOccupiedCellsThroughEveryChange)
{
    ActorGrid grid(200);
    EXPECT_TRUE(OccupiedCells(grid).empty());
    for (size_t cell : {0u, 63u, 64u, 130u, 199u})
        EXPECT_EQ(grid.Exchange(cell, Make()), nullptr);
    EXPECT_EQ(OccupiedCells(grid), (std::vector<size_t>{0, 63, 64, 130, 199}));

    // An actor put over another hands the first back; nothing put empties the cell.
    Actor* second = nullptr;
    {
        auto replacement = Make();
        second = replacement.get();
        EXPECT_NE(grid.Exchange(63, std::move(replacement)), nullptr);
    }
    EXPECT_EQ(grid[63].get(), second);
    EXPECT_NE(grid.Exchange(64, nullptr), nullptr);
    EXPECT_NE(grid.Take(199), nullptr);
    EXPECT_EQ(grid.Take(5), nullptr);
    EXPECT_EQ(OccupiedCells(grid), (std::vector<size_t>{0, 63, 130}));
    const std::span<const std::unique_ptr<Actor>> cells = grid;
    EXPECT_EQ(cells.size(), 200u);
    EXPECT_EQ(cells[130].get(), grid[130].get());
    EXPECT_EQ(cells[64], nullptr);
}

// The cells of a grid that went are handed to the next grid of the same size: it must start
// empty whatever the one before held, and a grid of another size gets cells of its own.
TEST_F(ActorGridTest, AGridBuiltAfterAnotherWentStartsEmpty)
{
    for (size_t size : {300u, 300u, 301u, 300u}) {
        ActorGrid grid(size);
        for (size_t cell = 0; cell < size; cell++)
            ASSERT_EQ(grid[cell], nullptr) << "cell " << cell << " of a grid of " << size;
        EXPECT_TRUE(OccupiedCells(grid).empty());
        for (size_t cell = 0; cell < size; cell += 7)
            grid.Exchange(cell, Make());
    }
}
