/*
 * Tests how Shape loads a picture from a SHP container that wraps an ILBM image. Each case builds
 * its file with the forge writers into a temporary folder, loads it through Shape::LoadFromFile,
 * and checks the texture that the recording renderer received. WriteShp produces the file, and
 * TexelAt reads one RGBA texel back from the renderer's stored texture for a picture. The cases
 * cover a full-screen picture with both compressions and a negative origin, containers refused
 * without any log line, a missing body, an oversized body, a fatal plane count, and packed data
 * cut short.
 */
#include "data/Shape.h"

#include "data/EgaPlanar.h"
#include "platform/ByteReader.h"
#include "platform/Log.h"
#include "render/Picture.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/IlbmWriter.h"
#include "tools/forge/ShpWriter.h"

#include <gtest/gtest.h>

namespace {
using Texel = std::array<uint8_t, 4>;

class ShapeTest : public ::testing::Test {
protected:
    // Padded as the games' files are, when `padTo` is not 0.
    std::filesystem::path WriteShp(const IndexedImage& image, const IlbmOptions& options, uint16_t method = 2,
                                   size_t padTo = 0)
    {
        // The ILBM bytes are wrapped by ShpWriter using `method`. The default of 2 loads, while
        // method 1 is refused in UnreadableContainersReturnFalseSilently.
        return folder.Write("PIC.SHP", ShpWriter::Write(IlbmWriter::Write(image, options), method, padTo));
    }
    Texel TexelAt(const Picture* picture, uint32_t x, uint32_t y) const
    {
        // `at` throws if the picture's texture was never uploaded to the recording renderer, so a
        // missing upload fails loudly instead of reading garbage.
        const auto& texture = renderer.textures.at(picture->GetTextureId());
        // Rows are as wide as the texture, not the image, at 4 bytes per texel. For example, x 3,
        // y 2 in a 512-wide texture gives 4 * (2 * 512 + 3) = 4108. The product is taken in
        // size_t.
        const size_t at = 4 * (static_cast<size_t>(y) * texture.width + x);
        return {texture.pixels[at], texture.pixels[at + 1], texture.pixels[at + 2], texture.pixels[at + 3]};
    }

    // Holds every file that WriteShp and folder.Write produce during one test, so the names only
    // need to be unique within a test.
    TempFolder folder;
    // The Shape under test is given this renderer, and TexelAt looks up its uploaded textures by
    // id.
    RecordingRenderer renderer;
};

// The expected texel for a palette index is always opaque, with alpha 255. Transparent texels only
// appear outside the image.
Texel Colour(uint8_t index) { return {EgaPlanar::palette[index][0], EgaPlanar::palette[index][1], EgaPlanar::palette[index][2], 255}; }
}

TEST_F(ShapeTest, AFullScreenPictureWithItsOrigin)
{
    // The image is 318 pixels wide by 200 high. The expectations below show the picture padded to
    // 320.
    const IndexedImage image = IndexedImage::Pattern(4, 318, 200, false);
    // Both compressions must produce exactly the same texels from the same image.
    for (const uint8_t compression : {1, 0}) {
        IlbmOptions options;
        // Negative origins, including one larger than the picture's height, are read back
        // unchanged.
        options.originX = -5;
        options.originY = -300;
        options.compression = compression;
        Shape shape(&renderer);
        ASSERT_TRUE(shape.LoadFromFile(WriteShp(image, options)));
        EXPECT_EQ(shape.GetOriginX(), -5);
        EXPECT_EQ(shape.GetOriginY(), -300);
        const Picture* picture = shape.GetPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetImageWidth(), 320);
        EXPECT_EQ(picture->GetImageHeight(), 200);
        // The texture is 512 x 256, which holds the 320 x 200 image with the rest left over.
        EXPECT_EQ(picture->GetTextureWidth(), 512);
        EXPECT_EQ(picture->GetTextureHeight(), 256);
        for (uint32_t y = 0; y < 256; y++) {
            for (uint32_t x = 0; x < 512; x++) {
                // There are three regions. Pattern texels lie in x below 318. Columns 318 and 319
                // are opaque colour 0. Everything past column 320 or row 200 is all-zero.
                Texel want{0, 0, 0, 0}; // no edge repeat, no transparency
                if (x < 318 && y < 200)
                    want = Colour(image.At(x, y));
                else if (x < 320 && y < 200)
                    want = Colour(0); // the row's last bits
                // ASSERT stops at the first wrong texel, so a broken load reports one failure
                // instead of up to 512 * 256 = 131072.
                ASSERT_EQ(TexelAt(picture, x, y), want) << x << "," << y << " compression " << int(compression);
            }
        }
    }
}

TEST_F(ShapeTest, UnreadableContainersReturnFalseSilently)
{
    const IndexedImage image = IndexedImage::Pattern(1, 16, 2, false);
    // The log size is taken here so that the last check proves none of the refusals below wrote a
    // message.
    const size_t logged = Log::Instance().GetMessages().size();
    Shape shape(&renderer);
    EXPECT_FALSE(shape.LoadFromFile(WriteShp(image, {}, 1)));
    EXPECT_FALSE(shape.LoadFromFile(folder.Path() / "NONE.SHP"));
    std::vector<uint8_t> bytes = ShpWriter::Write(IlbmWriter::Write(image, {}));
    // Changes the fourth byte of the container. A file holding just the first three bytes, as in
    // SHORT.SHP, is refused as well.
    bytes[3] = '2';
    EXPECT_FALSE(shape.LoadFromFile(folder.Write("BAD.SHP", bytes)));
    bytes = ShpWriter::Write(IlbmWriter::Write(image, {}));
    bytes[8] = 0x20; // expands to 2 MiB and more: refused before allocating
    EXPECT_FALSE(shape.LoadFromFile(folder.Write("HUGE.SHP", bytes)));
    EXPECT_FALSE(shape.LoadFromFile(folder.Write("SHORT.SHP", std::vector<uint8_t>{'C', 'M', 'P'})));
    // After only failed loads, the shape still has no picture and a zero origin.
    EXPECT_EQ(shape.GetPicture(), nullptr);
    EXPECT_EQ(shape.GetOriginX(), 0);
    EXPECT_EQ(Log::Instance().GetMessages().size(), logged);
}

TEST_F(ShapeTest, AMissingBodyGivesAnEmptyPicture)
{
    IlbmOptions options;
    options.writeBody = false;
    Shape shape(&renderer);
    const auto path = WriteShp(IndexedImage::Pattern(1, 16, 5, false), options, 2, 4096);
    ASSERT_TRUE(shape.LoadFromFile(path));
    // A missing body still counts as a successful load, but it leaves this log line behind.
    EXPECT_EQ(Log::Instance().GetMessages().back(), "Failed to read shape " + path.string() + ": body not found");
    EXPECT_EQ(shape.GetPicture()->GetImageWidth(), 0);
    // The empty picture has an image width of 0 and still a texture width of 1.
    EXPECT_EQ(shape.GetPicture()->GetTextureWidth(), 1);
}

TEST_F(ShapeTest, OversizedBodiesAreLoggedAndThreePlanesAreFatal)
{
    IlbmOptions oversized;
    // The body claims 100000 bytes, more than the file holds. This is logged, and the load still
    // returns true.
    oversized.bodySizeOverride = 100000;
    Shape shape(&renderer);
    const auto path = WriteShp(IndexedImage::Pattern(1, 16, 5, false), oversized);
    ASSERT_TRUE(shape.LoadFromFile(path));
    const std::string& line = Log::Instance().GetMessages().back();
    // Only the message's prefix is checked with rfind at position 0, because the byte count that
    // follows depends on the written file.
    EXPECT_EQ(line.rfind("Failed to read shape " + path.string() + ": body reports data size of 100000 bytes, but only ", 0), 0u) << line;

    IlbmOptions three;
    three.planeCount = 3;
    const auto bad = WriteShp(IndexedImage::Pattern(1, 16, 5, false), three);
    // A shape built on the spot is enough here, because the plane count is reported through the
    // fatal-error path and not through the return value.
    EXPECT_EQ(CatchFatal([&] { Shape(&renderer).LoadFromFile(bad); }),
              "Failed to read shape " + bad.string() + ": number of planes is 3; expected: 4");
}

TEST_F(ShapeTest, PackedDataCutShortStillExpands)
{
    std::vector<uint8_t> bytes = ShpWriter::Write(IlbmWriter::Write(IndexedImage::Pattern(2, 64, 8, false), {}));
    // Keeps only the first half of the container's bytes.
    bytes.resize(bytes.size() / 2);
    Shape shape(&renderer);
    // The test expects CatchFatal to report no message: the shortened packed data loads without a
    // fatal error.
    EXPECT_EQ(CatchFatal([&] { shape.LoadFromFile(folder.Write("CUT.SHP", bytes)); }), "");
}
