/*
 * Tests PictureTable and SpriteTable, which read entries of little-endian 16-bit words from a
 * chunk built by Words. A picture entry is two words, a width in bytes that is reported multiplied
 * by 8 and a height. A sprite entry is eight words that starts with the same pair, and GetValue
 * reads any word of an entry. An index past the last entry reads 0 for width and height, and
 * trailing bytes that do not fill a whole entry are ignored.
 */
#include "data/PictureTable.h"
#include "data/SpriteTable.h"

#include "platform/ByteReader.h"

#include <gtest/gtest.h>

namespace {
std::vector<uint8_t> Words(std::initializer_list<int16_t> values)
{
    std::vector<uint8_t> out;
    for (int16_t v : values)
        AppendU16LE(out, static_cast<uint16_t>(v));
    return out;
}
}

TEST(PictureTableTest, ReadsPixelWidthsAndHeightsAndIgnoresARemainder)
{
    // The first entry {5, 20} gives a width of 5 × 8 = 40 pixels and a height of 20; the second
    // gives 320 × 200.
    std::vector<uint8_t> chunk = Words({5, 20, 40, 200});
    chunk.push_back(7); // a partial third entry is ignored
    chunk.push_back(7);
    const PictureTable table(chunk.data(), static_cast<uint32_t>(chunk.size()));
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetWidth(0), 40);
    EXPECT_EQ(table.GetHeight(0), 20);
    EXPECT_EQ(table.GetWidth(1), 320);
    EXPECT_EQ(table.GetHeight(1), 200);
    EXPECT_EQ(table.GetWidth(2), 0);
    EXPECT_EQ(table.GetHeight(2), 0);

    const std::vector<uint8_t> six = Words({1, 2, 3});
    // Six bytes are three words, which makes one whole entry and a leftover word that is dropped.
    EXPECT_EQ(PictureTable(six.data(), 6).GetCount(), 1);
    // A null chunk with size 0 gives an empty table.
    EXPECT_EQ(PictureTable(nullptr, 0).GetCount(), 0);
}

TEST(SpriteTableTest, ThreeEntryTablesDrawEntriesOneAndTwoAsEightByFive)
{
    for (uint16_t entries : {2, 3, 4}) {
        std::vector<uint8_t> chunk;
        for (uint16_t i = 0; i < entries; i++) {
            const std::vector<uint8_t> entry = Words({static_cast<int16_t>(i + 2), static_cast<int16_t>(30 + i), 1, 2, 3, 4, 5,
                                                      static_cast<int16_t>(-i)});
            chunk.insert(chunk.end(), entry.begin(), entry.end());
        }
        const SpriteTable table(chunk.data(), static_cast<uint32_t>(chunk.size()));
        ASSERT_EQ(table.GetCount(), entries);
        for (uint16_t i = 0; i < entries; i++) {
            // Only a table of exactly three entries forces entries 1 and 2 to 8 × 5 whatever their
            // stored words say. With 2 or 4 entries, entry i reports 8 × (i + 2) by 30 + i.
            const bool forced = entries == 3 && i >= 1;
            EXPECT_EQ(table.GetWidth(i), forced ? 8 : 8 * (i + 2)) << entries << " entries, entry " << i;
            EXPECT_EQ(table.GetHeight(i), forced ? 5 : 30 + i) << entries << " entries, entry " << i;
            // The forcing changes only width and height, and the last word of each entry still
            // reads back as stored.
            EXPECT_EQ(table.GetValue(7, i), -i);
        }
        EXPECT_EQ(table.GetWidth(entries), 0);
        EXPECT_EQ(table.GetHeight(entries), 0);
    }
}
