#include "data/HuffmanTable.h"

#include "platform/ByteReader.h"

HuffmanTable::HuffmanTable(const uint8_t* dictionary)
{
    for (uint32_t i = 0; i < children.size(); i++)
        children[i] = LoadU16LE(dictionary + 2 * i);
}

std::unique_ptr<DataChunk> HuffmanTable::Expand(const uint8_t* source, uint32_t sourceLength,
                                                uint32_t expandedLength) const
{
    auto chunk = std::make_unique<DataChunk>(expandedLength);
    uint8_t* out = chunk->GetChunk();
    uint8_t* const outEnd = out + expandedLength;
    const uint16_t* const nodes = children.data();
    // Index of the current node's bit-0 child; the node carries over from byte to byte.
    uint32_t node = 2 * RootNode;
    for (uint32_t i = 0; i < sourceLength && out != outEnd; i++) {
        uint32_t bits = source[i];
        for (int b = 0; b < 8; b++, bits >>= 1) {
            const uint32_t child = nodes[node + (bits & 1)];
            if (child < 256) {
                *out++ = static_cast<uint8_t>(child);
                if (out == outEnd)
                    return chunk;
                node = 2 * RootNode;
            } else if (child < 256 + NodeCount) {
                node = 2 * (child - 256);
            } else {
                // A child naming no node: the data is damaged and nothing after it can be trusted.
                return chunk;
            }
        }
    }
    return chunk;
}
