// The writer and reader that every part of a saved game is described with: one description
// written and read back gives the same record and the same bytes, and a reader that runs
// out of bytes reads 0 and stays where it was (a record or a plane: nothing at all). The
// level's plane record through the same description.
#include "data/LevelPlanes.h"
#include "data/SavedGameArchive.h"
#include "data/SavedLevelPlanes.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

enum class Colour : int32_t { Red = 3, Blue = 250 };

// A record with a field of every kind the archives know, described once.
struct Sample {
    uint8_t byte = 0;
    uint16_t word = 0;
    uint32_t dword = 0;
    int32_t negative = 0;
    std::array<uint8_t, 3> bytes{};
    std::vector<uint16_t> values;

    template <typename Self, typename Archive> static bool Sync(Self& sample, Archive& archive)
    {
        return archive.U8(sample.byte) && archive.U16(sample.word) && archive.U32(sample.dword) &&
               archive.I32(sample.negative) && archive.Bytes(sample.bytes) && archive.U16Values(sample.values, 2);
    }
};

// A fixed-size record with the fields only records have.
struct FixedSample {
    static constexpr size_t Size = 1 + 2 + 2 + 4 + 4 + 1 + 1;
    uint8_t byte = 0;
    uint16_t word = 0;
    int16_t small = 0;
    int32_t large = 0;
    float real = 0.0f;
    bool flag = false;
    Colour colour = Colour::Red;

    template <typename Self, typename Archive> static bool Sync(Self& sample, Archive& archive)
    {
        auto record = archive.Record(Size);
        if (!record)
            return false;
        record.U8(sample.byte);
        record.U16(sample.word);
        record.I16(sample.small);
        record.I32(sample.large);
        record.F32(sample.real);
        record.Flag(sample.flag);
        record.Enum8(sample.colour);
        return true;
    }
};

std::vector<uint8_t> Write(const Sample& sample)
{
    std::vector<uint8_t> bytes;
    SavedGameWriter writer(bytes);
    EXPECT_TRUE(Sample::Sync(sample, writer));
    return bytes;
}

}

TEST(SavedGameArchiveTest, ARecordWrittenIsReadBackFieldForFieldLittleEndian)
{
    const Sample sample{0xA5, 0x1234, 0x89ABCDEF, -2, {7, 8, 9}, {0xBEEF, 0x0102}};
    const std::vector<uint8_t> bytes = Write(sample);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xA5, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF, 7, 8, 9,
                                           0xEF, 0xBE, 0x02, 0x01}));
    ByteReader in(bytes);
    SavedGameReader reader(in);
    Sample read;
    ASSERT_TRUE(Sample::Sync(read, reader));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.byte, sample.byte);
    EXPECT_EQ(read.word, sample.word);
    EXPECT_EQ(read.dword, sample.dword);
    EXPECT_EQ(read.negative, -2);
    EXPECT_EQ(read.bytes, sample.bytes);
    EXPECT_EQ(read.values, sample.values);
}

TEST(SavedGameArchiveTest, AFixedRecordIsWrittenInOnePieceAndReadBack)
{
    const FixedSample sample{200, 0xFFFE, std::numeric_limits<int16_t>::min(), -123456, -0.75f, true, Colour::Blue};
    std::vector<uint8_t> bytes{0x11}; // what stood before stays
    SavedGameWriter writer(bytes);
    ASSERT_TRUE(FixedSample::Sync(sample, writer));
    ASSERT_EQ(bytes.size(), 1 + FixedSample::Size);
    EXPECT_EQ(bytes[0], 0x11);
    EXPECT_EQ(bytes[FixedSample::Size - 1], 1) << "a set flag is written as 1";
    EXPECT_EQ(bytes[FixedSample::Size], 250);

    ByteReader in(bytes);
    in.Skip(1);
    SavedGameReader reader(in);
    FixedSample read;
    ASSERT_TRUE(FixedSample::Sync(read, reader));
    EXPECT_EQ(read.byte, 200);
    EXPECT_EQ(read.word, 0xFFFE);
    EXPECT_EQ(read.small, std::numeric_limits<int16_t>::min());
    EXPECT_EQ(read.large, -123456);
    EXPECT_EQ(read.real, -0.75f);
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.colour, Colour::Blue);

    // Any byte but 0 reads as a set flag.
    bytes[FixedSample::Size - 1] = 0x80;
    ByteReader again(bytes);
    again.Skip(1);
    SavedGameReader reader2(again);
    FixedSample flagged;
    ASSERT_TRUE(FixedSample::Sync(flagged, reader2));
    EXPECT_TRUE(flagged.flag);
}

TEST(SavedGameArchiveTest, ReadingPastTheEndGivesZeroAndReadsNoPartOfARecordOrOfValues)
{
    const std::vector<uint8_t> full = Write({1, 2, 3, 4, {5, 6, 7}, {8, 9}});
    // Cut inside each field: the fields before it are read, it and the rest are 0 or empty,
    // and the bytes of a field cut short stay unread.
    struct Case {
        size_t size;
        size_t remaining; // after the read
    };
    const Case cases[] = {{0, 0}, {2, 1}, {6, 3}, {10, 3}, {13, 2}, {17, 3}};
    for (const Case& c : cases) {
        const std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.size));
        ByteReader in(cut);
        SavedGameReader reader(in);
        Sample read{0xFF, 0xFFFF, 0xFFFFFFFF, -1, {0xFF, 0xFF, 0xFF}, {}};
        EXPECT_FALSE(Sample::Sync(read, reader)) << c.size;
        EXPECT_EQ(in.Remaining(), c.remaining) << c.size;
        EXPECT_EQ(read.values.size(), 0u) << "values are sized only when all are there, " << c.size;
        if (c.size < 1) {
            EXPECT_EQ(read.byte, 0) << c.size;
        }
        if (c.size >= 1 && c.size < 3) {
            EXPECT_EQ(read.word, 0) << c.size;
        }
    }

    const std::vector<uint8_t> shortRecord(FixedSample::Size - 1, 0x22);
    ByteReader in(shortRecord);
    SavedGameReader reader(in);
    FixedSample untouched{9};
    EXPECT_FALSE(FixedSample::Sync(untouched, reader));
    EXPECT_EQ(in.Remaining(), shortRecord.size()) << "a short record is not stepped into";
    EXPECT_EQ(untouched.byte, 9);
}

// The level's planes through their one description: written from references to a running
// level's fields, read back into LevelPlanes.
TEST(SavedGameArchiveTest, ALevelsPlanesAreWrittenFromItsFieldsAndReadBack)
{
    const uint8_t index = 1;
    const uint16_t width = 3;
    const uint16_t height = 2;
    const std::vector<uint16_t> walls{1, 2, 3, 4, 5, 0xFFFF};
    const std::vector<uint16_t> floors{0xFC01, 0, 0, 0, 0, 7};
    const uint32_t lightning = 0xDEADBEEF;
    const SavedLevelPlanesSource running{index, width, height, walls, floors, lightning};
    std::vector<uint8_t> bytes;
    SavedGameWriter writer(bytes);
    std::string refusal;
    ASSERT_TRUE(SyncSavedLevelPlanes(writer, running, 0, 0, "", refusal));
    ASSERT_EQ(bytes.size(), 1 + 2 + 2 + 4 * 6 + 4);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(LoadU16LE(bytes.data() + 1), 3);
    EXPECT_EQ(LoadU16LE(bytes.data() + 3), 2);
    EXPECT_EQ(LoadU16LE(bytes.data() + 5 + 2 * 5), 0xFFFF) << "the wall plane's last value";
    EXPECT_EQ(LoadU16LE(bytes.data() + 5 + 12), 0xFC01) << "the floor plane's first value";
    EXPECT_EQ(LoadU32LE(bytes.data() + 5 + 24), 0xDEADBEEFu);

    ByteReader in(bytes);
    SavedGameReader reader(in);
    LevelPlanes read;
    ASSERT_TRUE(SyncSavedLevelPlanes(reader, read, 2, 128, "MAPS", refusal)) << refusal;
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.levelIndex, 1);
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.wallPlane, walls);
    EXPECT_EQ(read.floorPlane, floors);
    EXPECT_EQ(read.lightningStartTimestamp, 0xDEADBEEFu);

    // The reading side's limits are its own: this map file has one level only.
    ByteReader again(bytes);
    SavedGameReader reader2(again);
    LevelPlanes refused;
    EXPECT_FALSE(SyncSavedLevelPlanes(reader2, refused, 1, 128, "MAPS", refusal));
    EXPECT_EQ(refusal, "Read level index 1 from saved game, but MAPS contains only 1 levels");
}
