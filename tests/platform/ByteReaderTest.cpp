/*
 * Tests ByteReader, a cursor over a byte vector that reads little- and big-endian integers, singly
 * or in runs, and fails without moving when too few bytes remain.
 */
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
    // Only one byte is left at position 6, so the read fails, sets the output to 0 and leaves the
    // position where it was.
    EXPECT_FALSE(reader.U16LE(u16));
    EXPECT_EQ(u16, 0);
    EXPECT_EQ(reader.Position(), 6u);
    int16_t signedValue = 0;
    ASSERT_TRUE(reader.Seek(5));
    ASSERT_TRUE(reader.I16LE(signedValue));
    // Bytes 0x12 then 0xFF make 0xFF12, which as a signed 16-bit value is 65298 - 65536 = -238.
    EXPECT_EQ(signedValue, -238);
    EXPECT_FALSE(reader.Seek(8));
}

TEST(ByteReaderTest, ReadsRunsOfLittleEndianValuesWholeOrNotAtAll)
{
    const std::vector<uint8_t> bytes{0x01, 0x00, 0x34, 0x12, 0xFF, 0xFE, 0x99};
    ByteReader reader(bytes);
    uint16_t values[3] = {7, 7, 7};
    ASSERT_TRUE(reader.U16LEValues(values, 3));
    EXPECT_EQ(values[0], 0x0001);
    EXPECT_EQ(values[1], 0x1234);
    EXPECT_EQ(values[2], 0xFEFF);
    EXPECT_EQ(reader.Position(), 6u);
    EXPECT_TRUE(reader.U16LEValues(values, 0));
    EXPECT_FALSE(reader.U16LEValues(values, 1)); // one byte left: nothing read
    // Unlike U16LE, a failed run leaves the caller's array as it was.
    EXPECT_EQ(values[0], 0x0001);
    EXPECT_EQ(reader.Position(), 6u);
}
