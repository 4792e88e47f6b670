#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One node of a Huffman dictionary: the child for a 0 bit and for a 1 bit. A child below 256
// is the byte it stands for, a child v of 256 or more is node v - 256.
struct HuffmanNodeRow {
    uint16_t node;
    uint16_t child0;
    uint16_t child1;
};

// 255 nodes of two 16-bit little-endian children, root node 254, then 4 zero bytes.
using HuffmanDictionary = std::array<uint8_t, 1024>;

// Writes the games' static Huffman code: builds full dictionaries (every byte a leaf once,
// every node but the root a child once) and codes data with them, bits least significant
// first, one code straight after the other across byte boundaries.
class HuffmanEncoder {
public:
    static std::array<uint64_t, 256> CountBytes(const std::vector<uint8_t>& data);

    // A dictionary in which frequent bytes get short codes. The rows of `fixedNodes` are kept
    // as given (as the games' own dictionaries require of some nodes); the other nodes are
    // built around them. Throws std::invalid_argument when the fixed rows cannot belong to a
    // full dictionary.
    static HuffmanDictionary BuildDictionary(const std::array<uint64_t, 256>& frequencies,
                                             const std::vector<HuffmanNodeRow>& fixedNodes = {});

    // Throws std::invalid_argument when the dictionary is not a full tree.
    static std::vector<uint8_t> Encode(const HuffmanDictionary& dictionary, const std::vector<uint8_t>& data);

    // "" for a full tree: every child below 511, every byte a leaf exactly once, nodes 0-253
    // each the child of exactly one node and all reached from node 254, 4 zero bytes at the end.
    // Otherwise what is wrong.
    static std::string Check(const HuffmanDictionary& dictionary);

    static HuffmanNodeRow GetNode(const HuffmanDictionary& dictionary, uint16_t node);
    // The code of each byte, the bit for the root's child first.
    static std::array<std::vector<bool>, 256> Codes(const HuffmanDictionary& dictionary);
};
