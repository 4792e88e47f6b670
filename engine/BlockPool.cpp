#include "engine/BlockPool.h"

#include <algorithm>
#include <new>

namespace {

size_t RoundUp(size_t value, size_t multiple) { return (value + multiple - 1) / multiple * multiple; }

} // namespace

BlockPool::BlockPool(size_t blockSize, size_t blockAlignment, size_t blocksPerChunk)
    : blockAlignment(std::max(blockAlignment, alignof(FreeBlock))), blocksPerChunk(std::max<size_t>(blocksPerChunk, 1))
{
    // Room for the free list's link, and every block of a chunk aligned like the first.
    this->blockSize = RoundUp(std::max(blockSize, sizeof(FreeBlock)), this->blockAlignment);
}

void* BlockPool::Allocate()
{
    if (!freeList)
        AddChunk();
    FreeBlock* block = freeList;
    freeList = block->next;
    return block;
}

void BlockPool::Free(void* block)
{
    if (!block)
        return;
    auto* freed = ::new (block) FreeBlock{freeList};
    freeList = freed;
}

void BlockPool::AddChunk()
{
    auto* chunk = static_cast<std::byte*>(::operator new(blockSize * blocksPerChunk, std::align_val_t(blockAlignment)));
    chunks.emplace_back(chunk, ChunkDeleter{blockAlignment});
    // Linked so that the chunk's blocks are handed out in address order.
    for (size_t i = blocksPerChunk; i-- > 0;)
        freeList = ::new (chunk + i * blockSize) FreeBlock{freeList};
}
