#include "tools/forge/HuffmanEncoder.h"

#include "data/HuffmanTable.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {
std::vector<uint8_t> Expand(const HuffmanDictionary& dictionary, const std::vector<uint8_t>& packed, size_t size)
{
    const HuffmanTable table(dictionary.data());
    const auto chunk = table.Expand(packed.data(), static_cast<uint32_t>(packed.size()), static_cast<uint32_t>(size));
    return std::vector<uint8_t>(chunk->GetChunk(), chunk->GetChunk() + chunk->GetSize());
}

std::vector<uint8_t> SkewedBytes(size_t size, uint32_t seed)
{
    // Mostly a few bytes, sometimes any: like picture planes and sound data.
    std::mt19937 random(seed);
    std::vector<uint8_t> data(size);
    for (uint8_t& b : data) {
        const uint32_t r = random() % 100;
        b = r < 50 ? 0 : r < 75 ? 0xFF : r < 90 ? static_cast<uint8_t>(0x10 + random() % 4) : static_cast<uint8_t>(random());
    }
    return data;
}

TEST(HuffmanEncoderTest, FrequentBytesGetShortCodes)
{
    const std::vector<uint8_t> data = SkewedBytes(20000, 1);
    const HuffmanDictionary dictionary = HuffmanEncoder::BuildDictionary(HuffmanEncoder::CountBytes(data));
    EXPECT_EQ(HuffmanEncoder::Check(dictionary), "");
    const auto codes = HuffmanEncoder::Codes(dictionary);
    EXPECT_EQ(codes[0].size(), 1u);
    EXPECT_EQ(codes[0xFF].size(), 2u);
    EXPECT_GT(codes[0x80].size(), 8u);
    // Bytes that never occur still get a leaf.
    const HuffmanDictionary flat = HuffmanEncoder::BuildDictionary({});
    EXPECT_EQ(HuffmanEncoder::Check(flat), "");
    EXPECT_EQ(HuffmanEncoder::Codes(flat)[0x42].size(), 8u);

    const std::vector<uint8_t> packed = HuffmanEncoder::Encode(dictionary, data);
    EXPECT_LT(packed.size(), data.size() / 2);
    EXPECT_EQ(Expand(dictionary, packed, data.size()), data);
}

TEST(HuffmanEncoderTest, PacksCodesFromBitZeroAcrossBytes)
{
    // Codes a 0, b 10, c 110, d 1110: "abcd" is 0 10 110 1110, taken from bit 0 of each byte
    // up that is the bytes 0xDA and 0x01.
    const HuffmanDictionary dictionary = HuffmanEncoder::BuildDictionary(
        {}, {{254, 'a', 256 + 253}, {253, 'b', 256 + 252}, {252, 'c', 256 + 251}, {251, 'd', 256 + 250}});
    EXPECT_EQ(HuffmanEncoder::Encode(dictionary, {'a', 'b', 'c', 'd'}), (std::vector<uint8_t>{0xDA, 0x01}));
}

struct FixedCase {
    const char* name;
    std::vector<HuffmanNodeRow> rows;
};

// Rows of the kinds the games' dictionaries pin: leaves and nodes low in the table, a chain
// from the root at the top, a leaf right at the root, a node naming node 0.
const FixedCase FixedCases[] = {
    {"LeafAtTheRoot",
     {{0, 173, 182}, {1, 150, 77}, {2, 154, 165}, {3, 169, 178}, {251, 504, 505}, {252, 506, 255}, {253, 507, 508},
      {254, 0, 509}}},
    {"ChainOverLowNodes",
     {{0, 171, 173}, {1, 256, 175}, {2, 257, 185}, {3, 258, 187}, {251, 503, 504}, {252, 505, 506}, {253, 507, 0},
      {254, 508, 509}}},
    {"RootAndTwoLowNodes", {{0, 90, 150}, {1, 154, 210}, {254, 508, 509}}},
    {"RootOnly", {{254, 0, 509}}},
    // A given node whose free child lies outside the root's given chain.
    {"OpenNodeInsideALooseGivenNode", {{5, 300, 7}, {254, 505, 509}}},
};

class HuffmanFixedNodes : public testing::TestWithParam<FixedCase> {};

TEST_P(HuffmanFixedNodes, KeepsGivenRowsAndRoundTrips)
{
    const FixedCase& c = GetParam();
    const std::vector<uint8_t> data = SkewedBytes(5000, 2);
    const HuffmanDictionary dictionary = HuffmanEncoder::BuildDictionary(HuffmanEncoder::CountBytes(data), c.rows);
    EXPECT_EQ(HuffmanEncoder::Check(dictionary), "");
    for (const HuffmanNodeRow& row : c.rows) {
        const HuffmanNodeRow kept = HuffmanEncoder::GetNode(dictionary, row.node);
        EXPECT_EQ(kept.child0, row.child0) << "node " << row.node;
        EXPECT_EQ(kept.child1, row.child1) << "node " << row.node;
    }
    EXPECT_EQ(Expand(dictionary, HuffmanEncoder::Encode(dictionary, data), data.size()), data);
}

INSTANTIATE_TEST_SUITE_P(Rows, HuffmanFixedNodes, testing::ValuesIn(FixedCases),
                         [](const testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

TEST(HuffmanEncoderTest, RejectsRowsNoFullDictionaryHas)
{
    const std::vector<std::vector<HuffmanNodeRow>> bad = {
        {{254, 'a', 'a'}},                 // a byte twice
        {{254, 256, 256}},                 // a node twice
        {{10, 'a', 510}},                  // the root as a child
        {{254, 'a', 511}},                 // no such node
        {{3, 'a', 'b'}, {3, 'c', 'd'}},    // a row twice
        {{5, 256 + 6, 'a'}, {6, 256 + 5, 'b'}}, // a cycle
    };
    for (const auto& rows : bad)
        EXPECT_THROW(HuffmanEncoder::BuildDictionary({}, rows), std::invalid_argument);
    HuffmanDictionary broken = HuffmanEncoder::BuildDictionary({});
    broken[0] ^= 1;
    EXPECT_NE(HuffmanEncoder::Check(broken), "");
    EXPECT_THROW(HuffmanEncoder::Encode(broken, {1}), std::invalid_argument);
}

TEST(HuffmanEncoderTest, RoundTripsRandomData)
{
    std::mt19937 random(3);
    for (size_t size : {1u, 7u, 255u, 4096u, 100000u}) {
        std::vector<uint8_t> data(size);
        for (uint8_t& b : data)
            b = static_cast<uint8_t>(random());
        const HuffmanDictionary dictionary = HuffmanEncoder::BuildDictionary(HuffmanEncoder::CountBytes(data));
        EXPECT_EQ(Expand(dictionary, HuffmanEncoder::Encode(dictionary, data), size), data) << size;
    }
}
// A chain: byte k has the code of k ones and a zero, except that the last two bytes share
// the deepest node. Node 254 is the root; node i - 1 hangs below node i.
HuffmanDictionary ChainDictionary()
{
    HuffmanDictionary d{};
    const auto set = [&d](int node, uint16_t bit0, uint16_t bit1) {
        d[4 * node] = static_cast<uint8_t>(bit0);
        d[4 * node + 1] = static_cast<uint8_t>(bit0 >> 8);
        d[4 * node + 2] = static_cast<uint8_t>(bit1);
        d[4 * node + 3] = static_cast<uint8_t>(bit1 >> 8);
    };
    // Root: bit 0 gives byte 0, bit 1 goes on to node 253, which gives byte 1 or node 252 ...
    for (int node = 254; node >= 1; node--)
        set(node, static_cast<uint16_t>(254 - node), static_cast<uint16_t>(256 + node - 1));
    set(0, 254, 255);
    return d;
}

TEST(HuffmanEncoderTest, CodesFollowTheTreeAndRunOnAcrossBytes)
{
    const HuffmanDictionary d = ChainDictionary();
    const HuffmanEncoder coder(d);
    EXPECT_EQ(coder.CodeLength(0), 1u);
    EXPECT_EQ(coder.CodeLength(1), 2u);
    EXPECT_EQ(coder.CodeLength(253), 254u);
    EXPECT_EQ(coder.CodeLength(255), 255u);
    // 0 -> "0", 1 -> "10", 2 -> "110": bits least significant first.
    EXPECT_EQ(coder.Encode({0, 1, 2}), std::vector<uint8_t>{0b00011010});
    EXPECT_EQ(coder.CodedSize({0, 1, 2}), 1u);
    // Nine one-bit codes spill into a second byte.
    EXPECT_EQ(coder.Encode(std::vector<uint8_t>(9, 0)), (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(coder.CheapestBytes(3), (std::vector<uint8_t>{0, 1, 2}));
}

TEST(HuffmanEncoderTest, RefusesDictionariesThatAreNotFullTrees)
{
    HuffmanDictionary twice = ChainDictionary();
    twice[4 * 0 + 2] = 254; // byte 254 twice, byte 255 never
    EXPECT_THROW(HuffmanEncoder{twice}, std::invalid_argument);
    HuffmanDictionary loop = ChainDictionary();
    loop[4 * 1 + 2] = 254; // node 1 leads back to the root
    loop[4 * 1 + 3] = 1;
    EXPECT_THROW(HuffmanEncoder{loop}, std::invalid_argument);
    HuffmanDictionary past = ChainDictionary();
    past[4 * 5 + 3] = 2; // a child of 512 and more
    EXPECT_THROW(HuffmanEncoder{past}, std::invalid_argument);
}

TEST(HuffmanEncoderTest, DictionaryForSamplesCodesEveryByte)
{
    const HuffmanDictionary dictionary = HuffmanEncoder::BuildDictionaryFor({std::vector<uint8_t>(1000, 7), {1, 2, 3}});
    const HuffmanEncoder coder(dictionary);
    EXPECT_EQ(coder.CheapestBytes(1), std::vector<uint8_t>{7});
    const std::vector<uint8_t> unseen = {0x80, 0xFE};
    EXPECT_EQ(Expand(dictionary, coder.Encode(unseen), unseen.size()), unseen);
    EXPECT_EQ(coder.CodedSize(unseen), coder.Encode(unseen).size());
}

} // namespace
