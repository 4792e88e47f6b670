/*
 * Tests parsing of an area-names chunk. Lines end at CR, the byte after each CR is skipped
 * whatever it is, and a leading @ flags a line and is left out of its name. A zero byte cuts a
 * name, and a trailing piece with no CR is not counted. An index past the end gives an empty name
 * that is not flagged.
 */
#include "data/AreaNames.h"

#include <gtest/gtest.h>

namespace {
AreaNames Parse(const std::string& text)
{
    return AreaNames(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
}
}

TEST(AreaNamesTest, SplitsLinesAtCarriageReturnsAndFlagsAtSigns)
{
    const AreaNames names = Parse("@Crypt\r\nGarden\r\nLost tail");
    ASSERT_EQ(names.GetCount(), 2u);
    EXPECT_EQ(names.GetName(0), "Crypt");
    EXPECT_TRUE(names.IsFlagged(0));
    EXPECT_EQ(names.GetName(1), "Garden");
    EXPECT_FALSE(names.IsFlagged(1));
    EXPECT_EQ(names.GetName(2), "");
    EXPECT_FALSE(names.IsFlagged(2));
    EXPECT_EQ(names.GetName(255), "");
}

TEST(AreaNamesTest, EmptyLinesZeroBytesAndOddSeparators)
{
    // The length 26 is passed because the literal holds a zero byte, which would otherwise end the
    // string at "Cut".
    const AreaNames names = Parse(std::string("A\r\n\r\n@\r\nCut\0off\r\nB\rxC\r\rD\r\n", 26));
    ASSERT_EQ(names.GetCount(), 7u);
    EXPECT_EQ(names.GetName(0), "A");
    EXPECT_EQ(names.GetName(1), "");
    EXPECT_FALSE(names.IsFlagged(1));
    EXPECT_EQ(names.GetName(2), "");
    EXPECT_TRUE(names.IsFlagged(2));
    EXPECT_EQ(names.GetName(3), "Cut");
    EXPECT_EQ(names.GetName(4), "B"); // the byte after CR is skipped whatever it is
    EXPECT_EQ(names.GetName(5), "C"); // the CR right after is skipped, not a line end
    EXPECT_EQ(names.GetName(6), "D");
}
