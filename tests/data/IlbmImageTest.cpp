/*
 * Tests IlbmImage::Decode on FORM ILBM files, some written by IlbmWriter with chosen options and
 * some built byte by byte by Handmade, and compares the decoded planes pixel by pixel through
 * PixelAt. A decoded image holds four bit planes stored one after another, each height ×
 * bytesPerRow bytes, so the reported width is a multiple of 8. A missing or oversized BODY is
 * recoverable and is checked through the last Log message, while other plane counts and oversized
 * pictures are fatal and are checked through CatchFatal.
 */
#include "data/IlbmImage.h"

#include "platform/ByteReader.h"
#include "platform/Log.h"
#include "tests/support/FatalErrorTrap.h"
#include "tools/forge/IlbmWriter.h"

#include <gtest/gtest.h>

namespace {
// Colour index of pixel (x, y) read back from the decoded planes.
uint8_t PixelAt(const IlbmImage& image, uint32_t x, uint32_t y)
{
    // Each plane is a block of height rows of bytesPerRow bytes, and plane k starts at k *
    // planeSize.
    const size_t planeSize = static_cast<size_t>(image.height) * image.bytesPerRow;
    uint8_t index = 0;
    // Plane k gives bit k of the colour index, and bit 7 of each byte is the leftmost pixel; for
    // example x = 10 reads byte 1 of the row and shifts it right by 7 - 2 = 5.
    for (uint32_t k = 0; k < 4; k++) {
        const uint8_t byte = image.planes[k * planeSize + y * image.bytesPerRow + x / 8];
        index = static_cast<uint8_t>(index | (((byte >> (7 - x % 8)) & 1) << k));
    }
    return index;
}

// Gives false on an empty log, and true only when the most recent message equals text exactly.
bool LogEndsWith(const std::string& text)
{
    const auto& messages = Log::Instance().GetMessages();
    return !messages.empty() && messages.back() == text;
}

// A FORM ILBM of one BMHD (width, height, compression) and a raw BODY.
std::vector<uint8_t> Handmade(uint16_t width, uint16_t height, uint8_t compression, const std::vector<uint8_t>& body)
{
    // The chunks are built first so that the FORM size, which counts the ILBM type and every
    // chunk, can be written ahead of them.
    std::vector<uint8_t> chunks;
    for (char c : std::string("BMHD"))
        chunks.push_back(static_cast<uint8_t>(c));
    // A 20-byte BMHD: width and height, 4 zero bytes where the standard layout keeps the x and y
    // origin, 4 planes, masking 0, the compression, then 9 zero bytes for the remaining fields.
    AppendU32BE(chunks, 20);
    AppendU16BE(chunks, width);
    AppendU16BE(chunks, height);
    AppendU32BE(chunks, 0);
    chunks.push_back(4);
    chunks.push_back(0);
    chunks.push_back(compression);
    chunks.insert(chunks.end(), 9, 0);
    for (char c : std::string("BODY"))
        chunks.push_back(static_cast<uint8_t>(c));
    AppendU32BE(chunks, static_cast<uint32_t>(body.size()));
    chunks.insert(chunks.end(), body.begin(), body.end());
    std::vector<uint8_t> out{'F', 'O', 'R', 'M'};
    // The size is the 4 bytes of "ILBM" plus the chunks, and no pad byte is added after an
    // odd-length body.
    AppendU32BE(out, static_cast<uint32_t>(4 + chunks.size()));
    for (char c : std::string("ILBM"))
        out.push_back(static_cast<uint8_t>(c));
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}
}

TEST(IlbmImageTest, DecodesWrittenPicturesOfEveryWidthAndCompression)
{
    struct Case {
        uint32_t width, height;
        uint8_t compression;
        uint16_t bytesPerRow;
    };
    // The decoded bytesPerRow is the width rounded up to whole bytes (318 → 40, 17 → 3). The odd
    // counts 1 and 3 also exercise the pad byte that rounds each stored plane row to an even
    // length.
    for (const Case c : {Case{318, 200, 1, 40}, Case{8, 3, 1, 1}, Case{8, 3, 0, 1}, Case{24, 5, 0, 3}, Case{17, 4, 1, 3}}) {
        const IndexedImage image = IndexedImage::Pattern(9, c.width, c.height, false);
        IlbmOptions options;
        options.compression = c.compression;
        // A negative and a large origin, plus an extra CMAP chunk that the decoder has to pass
        // over before it finds the BODY.
        options.originX = -12;
        options.originY = 300;
        options.extraChunkId = "CMAP";
        const std::vector<uint8_t> file = IlbmWriter::Write(image, options);
        const IlbmImage decoded = IlbmImage::Decode(file.data(), file.size(), "PIC.SHP");
        ASSERT_EQ(decoded.bytesPerRow, c.bytesPerRow);
        // The width comes from bytesPerRow and not from the BMHD width, so a 318-pixel picture
        // reports 8 × 40 = 320.
        EXPECT_EQ(decoded.GetWidth(), 8u * c.bytesPerRow);
        ASSERT_EQ(decoded.height, c.height);
        EXPECT_EQ(decoded.originX, -12);
        EXPECT_EQ(decoded.originY, 300);
        // Only the columns inside the written width are compared, so the padding pixels at the
        // right edge are never checked.
        for (uint32_t y = 0; y < c.height; y++)
            for (uint32_t x = 0; x < c.width; x++)
                ASSERT_EQ(PixelAt(decoded, x, y), image.At(x, y)) << c.width << ": " << x << "," << y;
    }
}

TEST(IlbmImageTest, ByteRunControlBytes)
{
    // Width 16, one row, 4 planes of 2 bytes: 128 is a no-op, 255 repeats twice, 0 copies one
    // byte, and a run past the row's end is cut there without touching the next plane row.
    const std::vector<uint8_t> body{
        128, 255, 0xAA,           // plane 0: AA AA
        0, 0x11, 128, 0, 0x22,    // plane 1: 11 22
        130, 0x33,                // plane 2: a run of 127, cut to 33 33
        3, 0x44, 0x55, 0x66, 0x77 // plane 3: literal of 4 cut to 44 55; 66 77 consumed
    };
    // Each plane row is decoded separately. A cut run or a cut literal therefore ends at the row's
    // end instead of spilling into the next plane, and the leftover 66 77 are consumed as literal
    // data instead of being read as controls.
    const std::vector<uint8_t> file = Handmade(16, 1, 1, body);
    const IlbmImage image = IlbmImage::Decode(file.data(), file.size(), "X");
    EXPECT_EQ(image.planes, (std::vector<uint8_t>{0xAA, 0xAA, 0x11, 0x22, 0x33, 0x33, 0x44, 0x55}));
}

TEST(IlbmImageTest, OddRowLengthsKeepOnlyTheBytesOfTheRow)
{
    // Width 8: a plane row is 1 byte stored in 2; the padding byte is consumed, not stored.
    const std::vector<uint8_t> raw{1, 0xEE, 2, 0xEE, 3, 0xEE, 4, 0xEE};
    const std::vector<uint8_t> rawFile = Handmade(8, 1, 0, raw);
    EXPECT_EQ(IlbmImage::Decode(rawFile.data(), rawFile.size(), "X").planes, (std::vector<uint8_t>{1, 2, 3, 4}));
    // Plane 0 is a literal of 2 (01 EE), plane 1 is a run of 2, plane 2 is a literal of 2, and
    // plane 3 is a run of 2. In every case only the first byte is kept, whether the pad byte
    // arrived as a literal or as part of a run.
    const std::vector<uint8_t> packed{1, 1, 0xEE, 255, 2, 1, 3, 0xEE, 255, 4};
    const std::vector<uint8_t> packedFile = Handmade(8, 1, 1, packed);
    EXPECT_EQ(IlbmImage::Decode(packedFile.data(), packedFile.size(), "X").planes, (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(IlbmImageTest, ShortBodiesLeaveTheRestZero)
{
    // At width 16 a plane row is 2 bytes, and the body holds rows interleaved plane by plane. The
    // 3 bytes fill row 0 of plane 0 (1, 2) and the first byte of row 0 of plane 1 (3).
    const std::vector<uint8_t> file = Handmade(16, 2, 0, {1, 2, 3});
    const IlbmImage image = IlbmImage::Decode(file.data(), file.size(), "X");
    // The output is stored plane by plane, so plane 1's row 0 starts at offset 2 rows × 2 bytes =
    // 4, and every byte that was never read stays 0.
    EXPECT_EQ(image.planes, (std::vector<uint8_t>{1, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(IlbmImageTest, MissingAndOversizedBodiesAreLoggedAndDecodingGoesOn)
{
    const IndexedImage image = IndexedImage::Pattern(1, 16, 4, false);
    IlbmOptions noBody;
    noBody.writeBody = false;
    const std::vector<uint8_t> a = IlbmWriter::Write(image, noBody);
    // Without a BODY, decoding still returns an image, but with width 0 and no plane data.
    const IlbmImage empty = IlbmImage::Decode(a.data(), a.size(), "dir/P1.SHP");
    EXPECT_TRUE(LogEndsWith("Failed to read shape dir/P1.SHP: body not found"));
    EXPECT_EQ(empty.GetWidth(), 0u);
    EXPECT_TRUE(empty.planes.empty());

    IlbmOptions oversized;
    oversized.compression = 0;
    oversized.bodySizeOverride = 5000;
    const std::vector<uint8_t> b = IlbmWriter::Write(image, oversized);
    // FORM size = 4 + BMHD (8 + 20) + BODY (8 + 32); at the BODY 4 + 40 bytes remain.
    const IlbmImage decoded = IlbmImage::Decode(b.data(), b.size(), "P2.SHP");
    EXPECT_TRUE(LogEndsWith(
        "Failed to read shape P2.SHP: body reports data size of 5000 bytes, but only 44 bytes remaining in the file"));
    // The real 32-byte body (16 / 8 × 4 rows × 4 planes) lies within the remaining bytes, so the
    // pixels decode correctly despite the false size.
    for (uint32_t y = 0; y < 4; y++)
        for (uint32_t x = 0; x < 16; x++)
            ASSERT_EQ(PixelAt(decoded, x, y), image.At(x, y));

    // Three inputs with no usable BODY: a bare wrong id, a FORM of size 0, and a FORM of type
    // ILBX. Each one logs "body not found" and returns height 0.
    for (const std::string& text : {std::string("FORX"), std::string("FORM\0\0\0\0ILBM", 12),
                                    std::string("FORM\0\0\0\x10ILBX", 12)}) {
        IlbmImage none = IlbmImage::Decode(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "Q");
        EXPECT_TRUE(LogEndsWith("Failed to read shape Q: body not found"));
        EXPECT_EQ(none.height, 0);
    }
}

TEST(IlbmImageTest, PlaneCountsOtherThanFourAndHugePicturesAreFatal)
{
    const IndexedImage image = IndexedImage::Pattern(1, 16, 4, false);
    IlbmOptions three;
    three.planeCount = 3;
    const std::vector<uint8_t> a = IlbmWriter::Write(image, three);
    EXPECT_EQ(CatchFatal([&] { IlbmImage::Decode(a.data(), a.size(), "S3.SHP"); }),
              "Failed to read shape S3.SHP: number of planes is 3; expected: 4");
    IlbmOptions wide;
    // Only the header width is overridden, and the body is still the 16-pixel-wide image, yet the
    // size limit is reported as fatal.
    wide.bmhdWidth = 60000;
    const std::vector<uint8_t> b = IlbmWriter::Write(image, wide);
    EXPECT_EQ(CatchFatal([&] { IlbmImage::Decode(b.data(), b.size(), "W.SHP"); }),
              "Failed to read shape W.SHP: picture of 60000 x 4 pixels is larger than 1024 x 1024");
}
