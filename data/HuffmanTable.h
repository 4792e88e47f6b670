#pragma once
#include "data/DataChunk.h"

#include <array>
#include <cstdint>
#include <memory>

// A game's static Huffman dictionary: 255 nodes of two 16-bit little-endian children (the
// child for a 0 bit, then for a 1 bit) and 4 unused bytes, 1024 bytes in all. A child below
// 256 is an output byte; a child v of 256 or more continues at node v - 256. Node 254 is
// the root.
class HuffmanTable {
public:
    static constexpr uint32_t DictionarySize = 1024;
    static constexpr uint16_t NodeCount = 255;
    static constexpr uint16_t RootNode = 254;

    // Copies DictionarySize bytes.
    explicit HuffmanTable(const uint8_t* dictionary);

    // Decodes the bits of `source`, least significant first, into a chunk of exactly
    // `expandedLength` bytes. Decoding stops when the output is full, when the source is used
    // up, or at a child that names no node (511 or more); bytes not reached stay 0. The
    // caller bounds `expandedLength`: it is allocated as given.
    std::unique_ptr<DataChunk> Expand(const uint8_t* source, uint32_t sourceLength, uint32_t expandedLength) const;

private:
    // Children of node n at 2n (bit 0) and 2n + 1 (bit 1).
    std::array<uint16_t, 2 * NodeCount> children;
};
