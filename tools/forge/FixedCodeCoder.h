#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Codes bytes with a given 1024-byte Huffman dictionary (255 nodes of bit-0 and bit-1
// children, root node 254, bits written least significant first, codes running on across
// byte boundaries) and tells what a content would cost before it is written, so the
// generator can choose content that fits the fixed chunk slots of a game's layout.
class FixedCodeCoder {
public:
    // Throws std::invalid_argument when the dictionary is not a full tree.
    explicit FixedCodeCoder(const uint8_t* dictionary);

    uint32_t CodeLength(uint8_t byte) const { return static_cast<uint32_t>(codes[byte].size()); }
    // Bytes that `data` takes once coded.
    size_t CodedSize(const std::vector<uint8_t>& data) const;
    std::vector<uint8_t> Encode(const std::vector<uint8_t>& data) const;
    // The `count` byte values with the shortest codes, shortest first (ties by value).
    std::vector<uint8_t> CheapestBytes(size_t count) const;

private:
    std::array<std::vector<bool>, 256> codes; // bits from the root down
};
