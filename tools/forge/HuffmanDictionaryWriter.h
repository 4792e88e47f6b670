#pragma once
#include <array>
#include <cstdint>
#include <vector>

// Makes the games' 1024-byte Huffman dictionaries and codes data with them, the inverse of
// HuffmanTable::Expand: 255 nodes of (bit-0 child, bit-1 child), root node 254, leaves
// below 256, bits taken least significant first within each byte.
class HuffmanDictionaryWriter {
public:
    using Dictionary = std::array<uint8_t, 1024>;

    // A dictionary fitted to byte counts (every byte value gets a code, however rare).
    static Dictionary Build(const std::array<uint64_t, 256>& counts);
    // A dictionary fitted to the bytes of `samples`.
    static Dictionary BuildFor(const std::vector<std::vector<uint8_t>>& samples);

    explicit HuffmanDictionaryWriter(const Dictionary& dictionary);
    // The coded bits of `data`; the last byte is padded with 0 bits.
    std::vector<uint8_t> Encode(const std::vector<uint8_t>& data) const;

private:
    std::array<std::vector<uint8_t>, 256> codes; // bits from the root down
};
