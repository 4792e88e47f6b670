/*
 * Decodes run-length coded words into a chunk sized by the source's own first word, writing each
 * word low byte first until the chunk is full or the source ends.
 */
#include "data/RlewExpand.h"

#include "platform/ByteReader.h"

#include <algorithm>

std::unique_ptr<DataChunk> RlewExpand(const uint8_t* source, uint32_t sourceLength, uint16_t tag)
{
    ByteReader reader(source, sourceLength);
    uint16_t expandedSize = 0;
    reader.U16LE(expandedSize);
    auto chunk = std::make_unique<DataChunk>(expandedSize);
    uint8_t* out = chunk->GetChunk();
    // An odd size is rounded down: a size word of 7 fills 6 bytes and leaves the seventh 0.
    uint8_t* const end = out + 2 * (expandedSize / 2u);
    while (out != end) {
        uint16_t word = 0;
        if (!reader.U16LE(word))
            break;
        uint32_t count = 1;
        if (word == tag) {
            uint16_t runLength = 0;
            if (!reader.U16LE(runLength) || !reader.U16LE(word))
                break;
            // Clamped to the room left, so a run longer than the output cannot write past end.
            count = std::min<uint32_t>(runLength, static_cast<uint32_t>(end - out) / 2);
        }
        for (uint32_t i = 0; i < count; i++) {
            *out++ = static_cast<uint8_t>(word);
            *out++ = static_cast<uint8_t>(word >> 8);
        }
    }
    return chunk;
}
