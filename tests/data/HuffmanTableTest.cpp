#include "data/HuffmanTable.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
struct Node {
    uint16_t index;
    uint16_t child0;
    uint16_t child1;
};

// A dictionary with the given nodes; every other node reads 0, 0.
std::array<uint8_t, HuffmanTable::DictionarySize> MakeDictionary(std::initializer_list<Node> nodes)
{
    std::array<uint8_t, HuffmanTable::DictionarySize> bytes{};
    for (const Node& n : nodes) {
        bytes[4 * n.index] = static_cast<uint8_t>(n.child0);
        bytes[4 * n.index + 1] = static_cast<uint8_t>(n.child0 >> 8);
        bytes[4 * n.index + 2] = static_cast<uint8_t>(n.child1);
        bytes[4 * n.index + 3] = static_cast<uint8_t>(n.child1 >> 8);
    }
    return bytes;
}

// Codes, root first: 'a' 0, 'b' 10, 'c' 110, 'd' 111.
const auto Abcd = MakeDictionary({{254, 'a', 256 + 253}, {253, 'b', 256 + 252}, {252, 'c', 'd'}});

std::vector<uint8_t> Bytes(const DataChunk& chunk)
{
    return std::vector<uint8_t>(chunk.GetChunk(), chunk.GetChunk() + chunk.GetSize());
}

struct Case {
    const char* name;
    std::vector<uint8_t> source;
    uint32_t expandedLength;
    std::vector<uint8_t> expected;
};

// "abcd" is the bit string 0 10 110 111; taken from bit 0 of each byte up, that is the bytes
// 0xDA (bits 0-7: 0 1 0 1 1 0 1 1) and 0x01, so the code of 'd' spans the byte boundary.
const Case Cases[] = {
    {"CodeSpanningTwoBytes", {0xDA, 0x01}, 4, {'a', 'b', 'c', 'd'}},
    {"StopsAtExpandedLengthWithinAByte", {0xDA, 0x01}, 3, {'a', 'b', 'c'}},
    {"PaddingBitsDecodeUntilTheOutputIsFull", {0xDA, 0x01}, 6, {'a', 'b', 'c', 'd', 'a', 'a'}},
    // The source ends in the middle of the code of 'd': the rest of the chunk stays 0.
    {"ExhaustedSourceLeavesZeros", {0xDA}, 5, {'a', 'b', 'c', 0, 0}},
    {"EmptySourceGivesZeros", {}, 4, {0, 0, 0, 0}},
    {"EmptyOutput", {0xDA, 0x01}, 0, {}},
};

class HuffmanTableCases : public testing::TestWithParam<Case> {};

TEST_P(HuffmanTableCases, ExpandsHandWorkedBits)
{
    const Case& c = GetParam();
    const HuffmanTable table(Abcd.data());
    const auto chunk = table.Expand(c.source.data(), static_cast<uint32_t>(c.source.size()), c.expandedLength);
    ASSERT_EQ(chunk->GetSize(), c.expandedLength);
    EXPECT_EQ(Bytes(*chunk), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Vectors, HuffmanTableCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(HuffmanTableTest, ChildNamingNoNodeEndsDecoding)
{
    // Root: 0 -> 'x', 1 -> 511 (no such node).
    const auto dictionary = MakeDictionary({{254, 'x', 511}});
    const HuffmanTable table(dictionary.data());
    const std::vector<uint8_t> source{0b00000100, 0xFF}; // x x, then the 1 bit that names no node
    const auto chunk = table.Expand(source.data(), 2, 6);
    EXPECT_EQ(Bytes(*chunk), (std::vector<uint8_t>{'x', 'x', 0, 0, 0, 0}));

    // Child 510 is node 254, the root itself: a valid node, so decoding goes on.
    const auto loops = MakeDictionary({{254, 256 + 0, 'z'}, {0, 'y', 510}});
    const HuffmanTable looping(loops.data());
    const uint8_t bits = 0b00001110; // 0 1 -> back at the root; 1 -> 'z'; 1 -> 'z'; 0 0 -> 'y'
    const auto again = looping.Expand(&bits, 1, 3);
    EXPECT_EQ(Bytes(*again), (std::vector<uint8_t>{'z', 'z', 'y'}));
}

TEST(HuffmanTableTest, CopiesTheDictionary)
{
    auto dictionary = Abcd;
    const HuffmanTable table(dictionary.data());
    dictionary.fill(0xFF);
    const uint8_t source = 0b010; // 0 -> 'a', 1 0 -> 'b'
    const auto chunk = table.Expand(&source, 1, 2);
    EXPECT_EQ(Bytes(*chunk), (std::vector<uint8_t>{'a', 'b'}));
}
} // namespace
