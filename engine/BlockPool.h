#pragma once
#include <cstddef>
#include <memory>
#include <vector>

// Fixed-size blocks for one class of small objects that come and go by the hundred, as a
// level's actors do on every load and every new level. Blocks are carved from chunks and kept
// on a free list, so a load neither calls the general allocator per actor nor has it merge
// and split the freed actors of the level before. Chunks stay until the pool goes: a level's
// peak of actors is what it keeps.
//
// Not for use from more than one thread: the game's actors are made and destroyed on the
// game's thread only.
class BlockPool {
public:
    BlockPool(size_t blockSize, size_t blockAlignment, size_t blocksPerChunk);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate();
    // `block` must come from this pool's Allocate and not be freed already.
    void Free(void* block);

    size_t GetBlockSize() const { return blockSize; }
    size_t GetChunkCount() const { return chunks.size(); }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    void AddChunk();

    size_t blockSize;
    size_t blockAlignment;
    size_t blocksPerChunk;
    FreeBlock* freeList = nullptr;
    struct ChunkDeleter {
        size_t alignment;
        void operator()(std::byte* chunk) const { ::operator delete(chunk, std::align_val_t(alignment)); }
    };
    std::vector<std::unique_ptr<std::byte, ChunkDeleter>> chunks;
};
