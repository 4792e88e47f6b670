#include "tools/forge/FixedCodeCoder.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace {

// A chain: byte k has the code of k ones and a zero, except that the last two bytes share
// the deepest node. Node 254 is the root; node i - 1 hangs below node i.
std::array<uint8_t, 1024> ChainDictionary()
{
    std::array<uint8_t, 1024> d{};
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

TEST(FixedCodeCoder, CodesFollowTheTreeAndRunOnAcrossBytes)
{
    const std::array<uint8_t, 1024> d = ChainDictionary();
    const FixedCodeCoder coder(d.data());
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

TEST(FixedCodeCoder, RefusesDictionariesThatAreNotFullTrees)
{
    std::array<uint8_t, 1024> twice = ChainDictionary();
    twice[4 * 0 + 2] = 254; // byte 254 twice, byte 255 never
    EXPECT_THROW(FixedCodeCoder{twice.data()}, std::invalid_argument);
    std::array<uint8_t, 1024> loop = ChainDictionary();
    loop[4 * 1 + 2] = 254; // node 1 leads back to the root
    loop[4 * 1 + 3] = 1;
    EXPECT_THROW(FixedCodeCoder{loop.data()}, std::invalid_argument);
    std::array<uint8_t, 1024> past = ChainDictionary();
    past[4 * 5 + 3] = 2; // a child of 512 and more
    EXPECT_THROW(FixedCodeCoder{past.data()}, std::invalid_argument);
}

} // namespace
