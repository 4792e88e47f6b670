#include "tools/forge/RlewWriter.h"
#include "tools/forge/WordCopyWriter.h"

#include "data/RlewExpand.h"
#include "data/WordCopyExpand.h"
#include "platform/ByteReader.h"

#include <gtest/gtest.h>

#include <random>

namespace {
std::vector<uint8_t> ToBytes(const std::vector<uint16_t>& words)
{
    std::vector<uint8_t> bytes;
    for (uint16_t w : words)
        AppendU16LE(bytes, w);
    return bytes;
}

std::vector<uint8_t> WordCopyRoundTrip(const std::vector<uint8_t>& packed)
{
    const auto chunk = WordCopyExpand(packed.data(), static_cast<uint32_t>(packed.size()));
    return std::vector<uint8_t>(chunk->GetChunk(), chunk->GetChunk() + chunk->GetSize());
}

std::vector<uint8_t> RlewRoundTrip(const std::vector<uint8_t>& packed, uint16_t tag)
{
    const auto chunk = RlewExpand(packed.data(), static_cast<uint32_t>(packed.size()), tag);
    return std::vector<uint8_t>(chunk->GetChunk(), chunk->GetChunk() + chunk->GetSize());
}

// A 64 x 64 wall plane: a border, rooms of walls in rows and columns, doors, a few odd values.
std::vector<uint16_t> MapPlane(uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint16_t> plane(64 * 64, 0x8C);
    for (int y = 0; y < 64; y++) {
        for (int x = 0; x < 64; x++) {
            uint16_t& tile = plane[y * 64 + x];
            if (x == 0 || y == 0 || x == 63 || y == 63 || x % 8 == 0 || y % 12 == 0)
                tile = static_cast<uint16_t>(1 + (x / 8 + y / 12) % 5);
            if ((x % 8 == 0 && y % 12 == 6) || (y % 12 == 0 && x % 8 == 4))
                tile = 0x5A;
            if (random() % 97 == 0)
                tile = static_cast<uint16_t>(random());
        }
    }
    return plane;
}

// Counts of near copies, far copies and escapes, read straight from the packed bytes.
struct Ops {
    int nears = 0;
    int fars = 0;
    int escapes = 0;
};
Ops CountOps(const std::vector<uint8_t>& packed)
{
    Ops ops;
    for (size_t i = 2; i + 1 < packed.size();) {
        const uint8_t count = packed[i];
        const uint8_t marker = packed[i + 1];
        if (marker == 0xA7 || marker == 0xA8) {
            if (count == 0)
                ops.escapes++, i += 3;
            else if (marker == 0xA7)
                ops.nears++, i += 3;
            else
                ops.fars++, i += 4;
        } else {
            i += 2;
        }
    }
    return ops;
}

TEST(WordCopyWriterTest, WritesHandWorkedStreams)
{
    // X Y X Y X: two literal words, then count 3 from 2 words back.
    EXPECT_EQ(WordCopyWriter::Write(ToBytes({0x1111, 0x2222, 0x1111, 0x2222, 0x1111})),
              (std::vector<uint8_t>{0x0A, 0x00, 0x11, 0x11, 0x22, 0x22, 0x03, 0xA7, 0x02}));
    // Words with the markers as high byte are escaped.
    EXPECT_EQ(WordCopyWriter::Write(ToBytes({0xA712, 0xA834, 0xA6A7})),
              (std::vector<uint8_t>{0x06, 0x00, 0x00, 0xA7, 0x12, 0x00, 0xA8, 0x34, 0xA7, 0xA6}));
    // A single repeated word pays only from 2 copies on when near.
    EXPECT_EQ(WordCopyWriter::Write(ToBytes({0x1111, 0x1111})), (std::vector<uint8_t>{0x04, 0x00, 0x11, 0x11, 0x11, 0x11}));
}

TEST(WordCopyWriterTest, UsesNearAndFarCopies)
{
    // 300 distinct words, then the first 20 again (too far for a near copy), then the last 5
    // words of that again (near).
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < 300; i++)
        words.push_back(static_cast<uint16_t>(i * 7 + 1));
    for (int i = 0; i < 20; i++)
        words.push_back(words[i]);
    for (int i = 0; i < 5; i++)
        words.push_back(words[315 + i]);
    const std::vector<uint8_t> data = ToBytes(words);
    const std::vector<uint8_t> packed = WordCopyWriter::Write(data);
    const Ops ops = CountOps(packed);
    EXPECT_EQ(ops.fars, 1);
    EXPECT_EQ(ops.nears, 1);
    EXPECT_EQ(packed.size(), 2 + 600 + 4 + 3);
    EXPECT_EQ(WordCopyRoundTrip(packed), data);
}

TEST(WordCopyWriterTest, RoundTripsPlanesAndRandomWords)
{
    std::mt19937 random(5);
    std::vector<std::vector<uint8_t>> inputs;
    inputs.push_back({});
    inputs.push_back(ToBytes(MapPlane(1)));
    inputs.push_back(RlewWriter::Write(MapPlane(2), RlewWriter::MapTag));
    for (size_t size : {1u, 2u, 300u, 32767u}) {
        std::vector<uint16_t> words(size);
        // Few values, so copies of every length and distance turn up; markers among them.
        for (uint16_t& w : words)
            w = static_cast<uint16_t>(0xA6A6 + random() % 4);
        inputs.push_back(ToBytes(words));
        for (uint16_t& w : words)
            w = static_cast<uint16_t>(random());
        inputs.push_back(ToBytes(words));
    }
    for (const auto& data : inputs) {
        const std::vector<uint8_t> packed = WordCopyWriter::Write(data);
        EXPECT_EQ(WordCopyRoundTrip(packed), data) << data.size();
        EXPECT_LE(packed.size(), WordCopyWriter::WriteLiterals(data).size());
        EXPECT_EQ(WordCopyRoundTrip(WordCopyWriter::WriteLiterals(data)), data);
    }
    const std::vector<uint8_t> plane = ToBytes(MapPlane(3));
    const Ops ops = CountOps(WordCopyWriter::Write(plane));
    EXPECT_GT(ops.nears, 10);
    EXPECT_GT(ops.fars, 10);
    EXPECT_LT(WordCopyWriter::Write(plane).size(), plane.size() / 3);
}

TEST(RlewWriterTest, WritesHandWorkedStreams)
{
    EXPECT_EQ(RlewWriter::Write({0x1234, 0x1234, 0x1234, 0x1234, 0x5678}, 0xABCD),
              (std::vector<uint8_t>{0x0A, 0x00, 0xCD, 0xAB, 0x04, 0x00, 0x34, 0x12, 0x78, 0x56}));
    // Three equal words stay literal; the tag itself is a run of one.
    EXPECT_EQ(RlewWriter::Write({7, 7, 7, 0xABCD}, 0xABCD),
              (std::vector<uint8_t>{0x08, 0x00, 7, 0, 7, 0, 7, 0, 0xCD, 0xAB, 0x01, 0x00, 0xCD, 0xAB}));
}

TEST(RlewWriterTest, RoundTripsWithAnyTag)
{
    std::mt19937 random(6);
    for (uint16_t tag : {uint16_t{0xABCD}, uint16_t{0}, uint16_t{0xFEFE}}) {
        std::vector<uint16_t> words = MapPlane(4);
        words.insert(words.end(), 70000 % 32767, tag); // a long run of the tag
        words.resize(32767);
        for (size_t i = 0; i < 50; i++)
            words[random() % words.size()] = tag;
        const std::vector<uint8_t> packed = RlewWriter::Write(words, tag);
        EXPECT_EQ(RlewRoundTrip(packed, tag), ToBytes(words));
    }
    const std::vector<uint16_t> plane = MapPlane(5);
    EXPECT_LT(RlewWriter::Write(plane, RlewWriter::MapTag).size(), 2 * plane.size() * 3 / 4);
}

TEST(MapCodingTest, PlaneThroughBothSchemes)
{
    // The map archive's order: run-length coding first, then word copies over the result.
    const std::vector<uint16_t> plane = MapPlane(7);
    const std::vector<uint8_t> packed = WordCopyWriter::Write(RlewWriter::Write(plane, RlewWriter::MapTag));
    EXPECT_EQ(RlewRoundTrip(WordCopyRoundTrip(packed), RlewWriter::MapTag), ToBytes(plane));
}
} // namespace
