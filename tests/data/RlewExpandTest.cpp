/*
 * Tests RlewExpand, which expands a stream of little-endian words into a DataChunk whose size in
 * bytes is the first word. A word equal to the tag is followed by a count and a value that is
 * repeated count times, and any other word is copied as it is. The chunk always has the declared
 * size: a source that runs out leaves the rest zero, and expansion stops once the chunk is full.
 */
#include "data/RlewExpand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Case {
    const char* name;
    std::vector<uint8_t> source;
    // Because the whole output is listed, trailing zero words show where the source ran out before
    // the declared size was reached.
    std::vector<uint16_t> expected; // the whole output, as words
};

// Tag 0xABCD (bytes CD AB). Every source starts with the expanded size in bytes.
const Case Cases[] = {
    {"RunThenLiteral", {0x08, 0x00, 0xCD, 0xAB, 0x03, 0x00, 0x34, 0x12, 0x78, 0x56}, {0x1234, 0x1234, 0x1234, 0x5678}},
    {"ZeroCountWritesNothing", {0x04, 0x00, 0xCD, 0xAB, 0x00, 0x00, 0x99, 0x99, 0x11, 0x11, 0x22, 0x22}, {0x1111, 0x2222}},
    {"TagAsRunOfOne", {0x04, 0x00, 0xCD, 0xAB, 0x01, 0x00, 0xCD, 0xAB, 0x11, 0x11}, {0xABCD, 0x1111}},
    {"RunCutAtTheEnd", {0x04, 0x00, 0xCD, 0xAB, 0xFF, 0xFF, 0x07, 0x00}, {0x0007, 0x0007}},
    {"SourceEndsInARun", {0x06, 0x00, 0x11, 0x11, 0xCD, 0xAB, 0x02, 0x00}, {0x1111, 0, 0}},
    {"SourceEndsInAWord", {0x04, 0x00, 0x11}, {0, 0}},
    {"StopsWhenFull", {0x02, 0x00, 0x11, 0x11, 0xCD, 0xAB}, {0x1111}},
    {"EmptyOutputWritesNothing", {0x00, 0x00, 0xCD, 0xAB, 0x05, 0x00, 0x11, 0x11}, {}},
    {"NoSizeWord", {}, {}},
};

class RlewExpandCases : public testing::TestWithParam<Case> {};

TEST_P(RlewExpandCases, ExpandsHandWorkedStreams)
{
    const Case& c = GetParam();
    const auto chunk = RlewExpand(c.source.data(), static_cast<uint32_t>(c.source.size()), 0xABCD);
    // The chunk's size is the declared size, even when the source supplies fewer words, and it is
    // 0 when there is no size word.
    ASSERT_EQ(chunk->GetSize(), 2 * c.expected.size());
    std::vector<uint16_t> words;
    // The bytes are reassembled low byte first, matching the little-endian words of the source.
    for (uint32_t i = 0; i + 1 < chunk->GetSize(); i += 2)
        words.push_back(static_cast<uint16_t>(chunk->GetChunk()[i] | chunk->GetChunk()[i + 1] << 8));
    EXPECT_EQ(words, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Vectors, RlewExpandCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(RlewExpandTest, UsesTheGivenTag)
{
    // With tag 0xFEFE, the word 0xABCD is an ordinary word and is copied, and FE FE 02 00 05 00
    // repeats 0x0005 twice, which fills the 6 declared bytes.
    const std::vector<uint8_t> source{0x06, 0x00, 0xCD, 0xAB, 0xFE, 0xFE, 0x02, 0x00, 0x05, 0x00};
    const auto chunk = RlewExpand(source.data(), static_cast<uint32_t>(source.size()), 0xFEFE);
    ASSERT_EQ(chunk->GetSize(), 6u);
    EXPECT_EQ(std::vector<uint8_t>(chunk->GetChunk(), chunk->GetChunk() + 6),
              (std::vector<uint8_t>{0xCD, 0xAB, 0x05, 0x00, 0x05, 0x00}));
}
} // namespace
