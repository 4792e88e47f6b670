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
// first, one code straight after the other across byte boundaries. An encoder made for one
// dictionary also tells what a content would cost before it is written, so the generator can
// choose content that fits the fixed chunk slots of a game's layout.
class HuffmanEncoder {
public:
    static std::array<uint64_t, 256> CountBytes(const std::vector<uint8_t>& data);
    // The 1024 dictionary bytes at `bytes` (a layout's dictionary).
    static HuffmanDictionary CopyDictionary(const uint8_t* bytes);

    // A dictionary in which frequent bytes get short codes. The rows of `fixedNodes` are kept
    // as given (as the games' own dictionaries require of some nodes); the other nodes are
    // built around them. Throws std::invalid_argument when the fixed rows cannot belong to a
    // full dictionary.
    static HuffmanDictionary BuildDictionary(const std::array<uint64_t, 256>& frequencies,
                                             const std::vector<HuffmanNodeRow>& fixedNodes = {});
    // A dictionary fitted to the bytes of `samples`, each byte value counted once more than it
    // occurs so that bytes the samples lack still get codes of moderate length.
    static HuffmanDictionary BuildDictionaryFor(const std::vector<std::vector<uint8_t>>& samples);

    // Throws std::invalid_argument when the dictionary is not a full tree.
    static std::vector<uint8_t> Encode(const HuffmanDictionary& dictionary, const std::vector<uint8_t>& data);

    // "" for a full tree: every child below 511, every byte a leaf exactly once, nodes 0-253
    // each the child of exactly one node and all reached from node 254, 4 zero bytes at the end.
    // Otherwise what is wrong.
    static std::string Check(const HuffmanDictionary& dictionary);

    static HuffmanNodeRow GetNode(const HuffmanDictionary& dictionary, uint16_t node);
    // The code of each byte, the bit for the root's child first.
    static std::array<std::vector<bool>, 256> Codes(const HuffmanDictionary& dictionary);

    // Throws std::invalid_argument when the dictionary is not a full tree.
    explicit HuffmanEncoder(const HuffmanDictionary& dictionary);

    uint32_t CodeLength(uint8_t byte) const { return static_cast<uint32_t>(codes[byte].size()); }
    // Bytes that `data` takes once coded.
    size_t CodedSize(const std::vector<uint8_t>& data) const;
    // The coded bits of `data`; the last byte is padded with 0 bits.
    std::vector<uint8_t> Encode(const std::vector<uint8_t>& data) const;
    // The `count` byte values with the shortest codes, shortest first (ties by value).
    std::vector<uint8_t> CheapestBytes(size_t count) const;

private:
    std::array<std::vector<bool>, 256> codes; // bits from the root down
};
