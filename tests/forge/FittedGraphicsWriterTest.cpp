#include "tools/forge/FittedGraphicsWriter.h"

#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/HuffmanEncoder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// The generator's small layout (fonts 3-4, pictures 5-10, masked 11-12, sprites 13-16, tiles
// 17-27, level texts 28-30) with slots of `room` bytes, except where `slots` says otherwise,
// and a dictionary in which 0 is cheap and every other byte costs 9 bits.
struct SmallLayout {
    explicit SmallLayout(const std::map<uint16_t, int32_t>& slots, int32_t room = 3000)
    {
        std::array<uint64_t, 256> counts;
        counts.fill(1);
        counts[0] = 1000;
        dictionary = HuffmanEncoder::BuildDictionary(counts);
        layout = GraphicsArchiveWriter::SmallLayout();
        int32_t at = 0;
        for (uint16_t c = 0; c <= 30; c++) {
            offsets.push_back(at);
            at += slots.count(c) ? slots.at(c) : room;
        }
        offsets.push_back(at);
        layout.chunkOffsets = &offsets;
        layout.huffmanDictionary = dictionary.data();
    }
    HuffmanDictionary dictionary;
    std::vector<int32_t> offsets;
    GraphicsArchiveLayout layout;
};

TEST(FittedGraphicsWriter, GivesRoomyChunksTheRichestContentAndTightOnesLess)
{
    // Picture 6 gets 40 bytes: a 64 x 64 picture of 2048 bytes cannot fit, a plain small one can.
    // The level text of level 1 gets room for a few lines only.
    const SmallLayout small({{6, 40}, {29, 30}});
    const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout);
    EXPECT_EQ(r.file.size(), static_cast<size_t>(small.offsets.back()));
    EXPECT_EQ(r.sizes[5].width, 64);
    EXPECT_EQ(r.sizes[5].height, 64);
    EXPECT_LT(r.sizes[6].width * r.sizes[6].height, 64 * 64);
    EXPECT_GT(r.sizes[6].width * r.sizes[6].height, 0);
    ASSERT_EQ(r.fontHeights.size(), 2u);
    ASSERT_EQ(r.areaNameCounts.size(), 3u);
    EXPECT_EQ(r.areaNameCounts[0], 8);
    EXPECT_LT(r.areaNameCounts[1], 8);
    EXPECT_GE(r.areaNameCounts[1], 1);
}

TEST(FittedGraphicsWriter, FailsLoudlyWhenNotEvenThePlainestContentFits)
{
    for (uint16_t chunk : {uint16_t{3}, uint16_t{7}, uint16_t{17}, uint16_t{28}}) {
        const SmallLayout small({{chunk, 4}});
        try {
            FittedGraphicsWriter::Write(small.layout);
            ADD_FAILURE() << "chunk " << chunk << " fitted into 4 bytes";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("chunk " + std::to_string(chunk) + " "), std::string::npos)
                << e.what();
        }
    }
}

} // namespace
