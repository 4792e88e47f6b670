#include "platform/ByteReader.h"

#include <gtest/gtest.h>

TEST(ByteReaderTest, ReadsBothByteOrdersAndStopsAtTheEnd)
{
    const std::vector<uint8_t> bytes{0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF};
    ByteReader reader(bytes);
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    ASSERT_TRUE(reader.U16LE(u16));
    EXPECT_EQ(u16, 0x1234);
    ASSERT_TRUE(reader.U32BE(u32));
    EXPECT_EQ(u32, 0x78563412u);
    EXPECT_FALSE(reader.U16LE(u16));
    EXPECT_EQ(u16, 0);
    EXPECT_EQ(reader.Position(), 6u);
    int16_t signedValue = 0;
    ASSERT_TRUE(reader.Seek(5));
    ASSERT_TRUE(reader.I16LE(signedValue));
    EXPECT_EQ(signedValue, -238);
    EXPECT_FALSE(reader.Seek(8));
}
