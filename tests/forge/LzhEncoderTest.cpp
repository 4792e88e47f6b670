#include "tools/forge/LzhEncoder.h"

#include "data/LzhExpand.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {
std::vector<uint8_t> Expand(const std::vector<uint8_t>& packed, size_t size)
{
    std::vector<uint8_t> out(size + 64, 0xEE);
    const uint32_t written =
        LzhExpand(packed.data(), out.data(), static_cast<uint32_t>(size), static_cast<uint32_t>(packed.size()));
    EXPECT_EQ(written, size);
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + static_cast<std::ptrdiff_t>(size), out.end()),
              std::vector<uint8_t>(64, 0xEE));
    out.resize(size);
    return out;
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Rows of 4 bit planes of 40 bytes with long runs and repeats, like a packed ILBM body.
std::vector<uint8_t> PictureRows(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> data;
    std::vector<uint8_t> row(40);
    while (data.size() < size) {
        for (size_t x = 0; x < row.size(); x++)
            if (random() % 6 == 0)
                row[x] = random() % 3 == 0 ? static_cast<uint8_t>(random()) : static_cast<uint8_t>(row[x] ^ 0x0F);
        data.insert(data.end(), row.begin(), row.end());
    }
    data.resize(size);
    return data;
}

TEST(LzhEncoderTest, WritesHandWorkedStreams)
{
    // Worked out from the starting tree (see the decoder's tests): 'A' is 0000 1001; its second
    // and third codes are 1110 0011 and 111 0000; length 3 is 1100 1000; position 0 is 000 000000.
    EXPECT_EQ(LzhEncoder::EncodeLiterals(Bytes("AAA")), (std::vector<uint8_t>{0x09, 0xE3, 0xE0}));
    EXPECT_EQ(LzhEncoder::Encode(Bytes("AAAA")), (std::vector<uint8_t>{0x09, 0xC8, 0x00, 0x00}));
    // The first symbol a match over the spaces the window starts with.
    EXPECT_EQ(LzhEncoder::Encode(Bytes("   ")), (std::vector<uint8_t>{0xC8, 0x00, 0x00}));
    EXPECT_TRUE(LzhEncoder::Encode({}).empty());
}

TEST(LzhEncoderTest, RoundTrips)
{
    std::mt19937 random(8);
    std::vector<uint8_t> noise(5000);
    for (uint8_t& b : noise)
        b = static_cast<uint8_t>(random());
    std::vector<uint8_t> letters(20000);
    for (uint8_t& b : letters)
        b = static_cast<uint8_t>('a' + random() % 5);
    const std::vector<std::vector<uint8_t>> inputs = {
        Bytes("A"),
        Bytes("    starts with spaces from the window, then text, then text again"),
        std::vector<uint8_t>(40, 0),  // zeros: first a match reaching the top of the window
        std::vector<uint8_t>(5000, 0x20),
        Bytes("abcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabc"),
        noise,
        letters,
        PictureRows(30000, 9),
    };
    for (const auto& data : inputs) {
        EXPECT_EQ(Expand(LzhEncoder::Encode(data), data.size()), data) << data.size();
        EXPECT_EQ(Expand(LzhEncoder::EncodeLiterals(data), data.size()), data) << data.size();
    }
    const std::vector<uint8_t> picture = PictureRows(30000, 10);
    EXPECT_LT(LzhEncoder::Encode(picture).size(), picture.size() / 2);
}

TEST(LzhEncoderTest, RoundTripsLongInputsThroughManyRebuilds)
{
    // The tree is rebuilt every 32768 symbols or so: these make many.
    std::mt19937 random(11);
    std::vector<uint8_t> text(300000);
    for (uint8_t& b : text)
        b = static_cast<uint8_t>(random() % 7 == 0 ? ' ' : 'a' + random() % 26);
    EXPECT_EQ(Expand(LzhEncoder::Encode(text), text.size()), text);
    EXPECT_EQ(Expand(LzhEncoder::EncodeLiterals(text), text.size()), text);
    const std::vector<uint8_t> picture = PictureRows(150000, 12);
    EXPECT_EQ(Expand(LzhEncoder::Encode(picture), picture.size()), picture);
}

TEST(LzhEncoderTest, CutOutputIsAPrefix)
{
    const std::vector<uint8_t> picture = PictureRows(3000, 13);
    const std::vector<uint8_t> packed = LzhEncoder::Encode(picture);
    for (size_t size : {1u, 2u, 29u, 1000u, 2999u}) {
        const std::vector<uint8_t> prefix(picture.begin(), picture.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(Expand(packed, size), prefix) << size;
    }
}
} // namespace
