#include "data/LzhExpand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Hand-worked streams. In the starting tree the leaf of symbol s sits at node s, inner node j
// has the children 2(j - 284) and 2(j - 284) + 1, and a symbol's code is the parity of each
// node on its path, read from below the root (566) down:
//   'A' (65):   564 560 552 536 505 442 316 65  -> 0000 1001
//   length 3 (symbol 256): 565 563 558 548 529 490 412 256 -> 1100 1000
// After one 'A' its leaf (frequency now 2) trades places with the last leaf of frequency 1,
// node 283, so the second 'A' is 565 563 559 550 532 496 425 283 -> 1110 0011; that leaf then
// trades with inner node 424, so the third 'A' is 565 563 559 550 532 496 424 -> 111 0000.
// Positions: upper 6 bits 0 is the 3 bits 000, upper 1 the 4 bits 0010, upper 63 the 8 bits
// 1111 1111; the lower 6 bits follow as they are. Bits are taken most significant first. The
// window starts as 4066 spaces and 30 zeros, written from index 4066 on; position p copies
// from index (write index - p - 1) mod 4096.
struct Case {
    const char* name;
    std::vector<uint8_t> source;
    uint32_t expandedLength;
    std::vector<uint8_t> expected;
};

const Case Cases[] = {
    {"OneLiteral", {0x09}, 1, {'A'}},
    {"RepeatedLiteralMovesItsLeaf", {0x09, 0xE3, 0xE0}, 3, {'A', 'A', 'A'}},
    // Length 3 at position 0 reaches the byte just written and repeats it.
    {"MatchRepeatsTheLastByte", {0x09, 0xC8, 0x00, 0x00}, 4, {'A', 'A', 'A', 'A'}},
    // First symbol a match: position 0 reads the spaces below the start of the window.
    {"FirstSymbolMatchCopiesSpaces", {0xC8, 0x00, 0x00}, 3, {' ', ' ', ' '}},
    // Position 4095 (bits 1111 1111 111111) reaches the zeros at the top of the window.
    {"MatchFromTheWindowTop", {0xC8, 0xFF, 0xFC}, 3, {0, 0, 0}},
    // Position 4067 (upper 63, lower 35 = 100011): window bytes 4094, 4095, then 0 after the wrap.
    {"MatchWrapsAroundTheWindow", {0xC8, 0xFF, 0x8C}, 3, {0, 0, ' '}},
    // After 'A', position 64 (upper 1, lower 0) reaches back past the 'A' into the spaces.
    {"FourBitPositionCode", {0x09, 0xC8, 0x20, 0x00}, 4, {'A', ' ', ' ', ' '}},
    // A match longer than what is left is cut at the end of the output.
    {"FinalMatchIsCut", {0xC8, 0x00, 0x00}, 2, {' ', ' '}},
    // After the source, zero bits: 564 560 552 536 504 440 312 56 -> 0000 0000 is symbol 56.
    {"ExhaustedSourceReadsZeroBits", {}, 1, {'8'}},
};

class LzhExpandCases : public testing::TestWithParam<Case> {};

TEST_P(LzhExpandCases, ExpandsHandWorkedStreams)
{
    const Case& c = GetParam();
    // Guard bytes after the output show that nothing is written past it.
    std::vector<uint8_t> out(c.expandedLength + 32, 0xEE);
    const uint32_t written =
        LzhExpand(c.source.data(), out.data(), c.expandedLength, static_cast<uint32_t>(c.source.size()));
    EXPECT_EQ(written, c.expandedLength);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + c.expandedLength), c.expected);
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + c.expandedLength, out.end()), std::vector<uint8_t>(32, 0xEE));
}

INSTANTIATE_TEST_SUITE_P(Vectors, LzhExpandCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(LzhExpandTest, ZeroLengthReadsNothing)
{
    uint8_t out = 0xEE;
    EXPECT_EQ(LzhExpand(nullptr, &out, 0, 0), 0u);
    EXPECT_EQ(out, 0xEE);
}

TEST(LzhExpandTest, NoStateCarriesOverBetweenCalls)
{
    // A first call that stops in the middle of a code and leaves the tree changed must not
    // alter what the next call decodes.
    const std::vector<uint8_t> noise{0x5A, 0xC3, 0x99, 0x12, 0xFE, 0x77, 0x01, 0x80};
    std::vector<uint8_t> scratch(7);
    LzhExpand(noise.data(), scratch.data(), 7, static_cast<uint32_t>(noise.size()));
    const std::vector<uint8_t> source{0x09, 0xE3, 0xE0};
    std::vector<uint8_t> out(3);
    EXPECT_EQ(LzhExpand(source.data(), out.data(), 3, 3), 3u);
    EXPECT_EQ(out, (std::vector<uint8_t>{'A', 'A', 'A'}));
}
} // namespace
