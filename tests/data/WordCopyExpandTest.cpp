#include "data/WordCopyExpand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Case {
    const char* name;
    std::vector<uint8_t> source;
    std::vector<uint16_t> expected; // the whole output, as words
};

// X = 0x1111, Y = 0x2222. Every source starts with the expanded size in bytes.
const Case Cases[] = {
    {"LiteralWords", {0x04, 0x00, 0x11, 0x11, 0x22, 0x22}, {0x1111, 0x2222}},
    {"NearEscape", {0x02, 0x00, 0x00, 0xA7, 0x12}, {0xA712}},
    {"FarEscape", {0x02, 0x00, 0x00, 0xA8, 0x34}, {0xA834}},
    // Count 3, distance 2 after X Y: the copy overlaps its own output and repeats X Y.
    {"OverlappingNearCopy", {0x0A, 0x00, 0x11, 0x11, 0x22, 0x22, 0x03, 0xA7, 0x02}, {0x1111, 0x2222, 0x1111, 0x2222, 0x1111}},
    // Count 2 from word offset 1 after X Y Z.
    {"FarCopy",
     {0x0A, 0x00, 0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 0x02, 0xA8, 0x01, 0x00},
     {0x1111, 0x2222, 0x3333, 0x2222, 0x3333}},
    // A far copy starting one word back overlaps like a near copy.
    {"OverlappingFarCopy", {0x08, 0x00, 0x11, 0x11, 0x03, 0xA8, 0x00, 0x00}, {0x1111, 0x1111, 0x1111, 0x1111}},
    // A copy longer than what is left is cut at the end of the output.
    {"CopyCutAtTheEnd", {0x06, 0x00, 0x11, 0x11, 0xFF, 0xA7, 0x01}, {0x1111, 0x1111, 0x1111}},
    // Near copy reaching 3 words back with 1 written: the two words before the output are 0.
    {"NearCopyBeforeTheStart", {0x08, 0x00, 0x11, 0x11, 0x03, 0xA7, 0x03}, {0x1111, 0, 0, 0x1111}},
    // Far copy from word 5, not written yet (nor ever inside a 3-word output).
    {"FarCopyPastTheOutput", {0x06, 0x00, 0x11, 0x11, 0x02, 0xA8, 0x05, 0x00}, {0x1111, 0, 0}},
    // Distance 0 names the word about to be written.
    {"NearCopyDistanceZero", {0x06, 0x00, 0x11, 0x11, 0x02, 0xA7, 0x00}, {0x1111, 0, 0}},
    // The source ends before the output is full, in the middle of a word or of a copy.
    {"SourceEndsInAWord", {0x06, 0x00, 0x11, 0x11, 0x22}, {0x1111, 0, 0}},
    {"SourceEndsInANearCopy", {0x06, 0x00, 0x11, 0x11, 0x02, 0xA7}, {0x1111, 0, 0}},
    {"SourceEndsInAFarCopy", {0x06, 0x00, 0x11, 0x11, 0x02, 0xA8, 0x00}, {0x1111, 0, 0}},
    {"SourceEndsInAnEscape", {0x04, 0x00, 0x00, 0xA8}, {0, 0}},
    // Words after the output is full are never read.
    {"StopsWhenFull", {0x02, 0x00, 0x11, 0x11, 0x22, 0x22}, {0x1111}},
    {"EmptyOutput", {0x00, 0x00, 0x11, 0x11}, {}},
    {"NoSizeWord", {0x08}, {}},
};

class WordCopyExpandCases : public testing::TestWithParam<Case> {};

TEST_P(WordCopyExpandCases, ExpandsHandWorkedStreams)
{
    const Case& c = GetParam();
    const auto chunk = WordCopyExpand(c.source.data(), static_cast<uint32_t>(c.source.size()));
    ASSERT_EQ(chunk->GetSize(), 2 * c.expected.size());
    std::vector<uint16_t> words;
    for (uint32_t i = 0; i + 1 < chunk->GetSize(); i += 2)
        words.push_back(static_cast<uint16_t>(chunk->GetChunk()[i] | chunk->GetChunk()[i + 1] << 8));
    EXPECT_EQ(words, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Vectors, WordCopyExpandCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(WordCopyExpandTest, OddSizeLeavesTheLastByteZero)
{
    const std::vector<uint8_t> source{0x03, 0x00, 0x34, 0x12, 0x78, 0x56};
    const auto chunk = WordCopyExpand(source.data(), static_cast<uint32_t>(source.size()));
    ASSERT_EQ(chunk->GetSize(), 3u);
    EXPECT_EQ(std::vector<uint8_t>(chunk->GetChunk(), chunk->GetChunk() + 3), (std::vector<uint8_t>{0x34, 0x12, 0}));
}
} // namespace
