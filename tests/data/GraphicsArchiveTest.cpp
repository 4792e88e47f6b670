/*
 * Tests GraphicsArchive by forging a small EGAGRAPH.TST with the forge tool's
 * GraphicsArchiveWriter and writing it to a temporary folder. It then opens the file with a
 * RecordingRenderer that keeps each uploaded texture. Pictures, masked pictures, sprites, tile
 * atlases, fonts and area names are compared with the patterns the writer generates, and the fatal
 * error paths are checked through CatchFatal's message. The fixture forges a fresh file per test,
 * and Open builds a new archive each time, so a test can rewrite the file and reopen it.
 */
#include "data/GraphicsArchive.h"

#include "data/EgaPlanar.h"
#include "render/Font.h"
#include "render/Picture.h"
#include "render/TextureAtlas.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/IndexedImage.h"

#include <gtest/gtest.h>

namespace {
using Texel = std::array<uint8_t, 4>;

Texel TexelAt(const RecordingRenderer::Texture& texture, uint32_t x, uint32_t y)
{
    const size_t at = 4 * (static_cast<size_t>(y) * texture.width + x);
    return {texture.pixels[at], texture.pixels[at + 1], texture.pixels[at + 2], texture.pixels[at + 3]};
}

Texel ColourOf(uint8_t index, bool colour5Transparent)
{
    if (index == IndexedImage::transparent || (colour5Transparent && index == 5))
        return {0, 0, 0, 0};
    return {EgaPlanar::palette[index][0], EgaPlanar::palette[index][1], EgaPlanar::palette[index][2], 255};
}

// The texture of `picture` must hold pattern `pattern` with its last column and row repeated
// once, and nothing else.
void ExpectPattern(const RecordingRenderer& renderer, const Picture* picture, uint32_t pattern, bool masked,
                   bool colour5Transparent)
{
    ASSERT_NE(picture, nullptr);
    const auto& texture = renderer.textures.at(picture->GetTextureId());
    const uint32_t w = picture->GetImageWidth();
    const uint32_t h = picture->GetImageHeight();
    ASSERT_EQ(texture.width, picture->GetTextureWidth());
    ASSERT_EQ(texture.height, picture->GetTextureHeight());
    // Textures are padded to the next power of two in each dimension, so a 10-pixel-wide image
    // gets a 16-wide texture.
    ASSERT_EQ(texture.width, NextPowerOfTwo(picture->GetImageWidth()));
    ASSERT_EQ(texture.height, NextPowerOfTwo(picture->GetImageHeight()));
    for (uint32_t y = 0; y < texture.height; y++) {
        for (uint32_t x = 0; x < texture.width; x++) {
            Texel want{0, 0, 0, 0};
            // Column w and row h map back to the last image column and row; the corner (w, h) is
            // excluded, and anything further out must be transparent black.
            const uint32_t sx = x == w && x < texture.width ? w - 1 : x;
            const uint32_t sy = y == h && y < texture.height ? h - 1 : y;
            if (sx < w && sy < h && !(x == w && y == h))
                want = ColourOf(IndexedImage::PatternColour(pattern, sx, sy, masked), colour5Transparent);
            ASSERT_EQ(TexelAt(texture, x, y), want) << "pattern " << pattern << " at " << x << "," << y;
        }
    }
}

// Cells are laid out row by row in GetColumns() columns, each tile plus 2 texels of spacing; cell
// 10 of an 8-column atlas of 8-pixel tiles starts at (20, 10). A blank cell is expected opaque
// black, and only the inner tile area is checked.
void ExpectAtlasTile(const RecordingRenderer& renderer, const TextureAtlas* atlas, uint16_t cell, uint32_t pattern,
                     bool masked, bool blank)
{
    const auto& texture = renderer.textures.at(atlas->GetTextureId());
    const uint32_t size = atlas->GetImageWidth();
    const uint32_t cx = (cell % atlas->GetColumns()) * (size + 2);
    const uint32_t cy = (cell / atlas->GetColumns()) * (size + 2);
    for (uint32_t y = 0; y < size; y++) {
        for (uint32_t x = 0; x < size; x++) {
            const Texel want = blank ? Texel{0, 0, 0, 255} : ColourOf(IndexedImage::PatternColour(pattern, x, y, masked), false);
            ASSERT_EQ(TexelAt(texture, cx + x, cy + y), want) << "cell " << cell << " at " << x << "," << y;
        }
    }
}

class GraphicsArchiveTest : public ::testing::Test {
protected:
    // Tiles 3 to 5 (chunks 22 to 24) are empty (black), so tile 2 runs up to the masked tiles.
    void SetUp() override { Forge(GraphicsArchiveWriter::SmallLayout(), {22, 23, 24}); }

    void Forge(const GraphicsArchiveLayout& indices, const std::set<uint16_t>& empty)
    {
        forged = GraphicsArchiveWriter::Forge(indices, empty, false);
        folder.Write("egagraph.tst", forged->file);
    }
    // Each call reads the file again into a new archive, so a test can rewrite the file between
    // calls.
    std::unique_ptr<GraphicsArchive> Open() { return std::make_unique<GraphicsArchive>(forged->layout, folder.Path(), &renderer); }

    TempFolder folder;
    RecordingRenderer renderer;
    std::unique_ptr<GraphicsArchiveWriter::Forged> forged;
};
}

TEST_F(GraphicsArchiveTest, PicturesMaskedPicturesAndSpritesDecodeToWhatWasWritten)
{
    auto archive = Open();
    for (uint16_t c = 5; c <= 10; c++) {
        // Only the pictures strictly between 6 and 9 draw colour 5 see-through.
        ExpectPattern(renderer, archive->GetPicture(c), c, false, c == 7 || c == 8);
        EXPECT_EQ(archive->GetPicture(c)->GetImageWidth(), forged->sizes[c].width);
        EXPECT_EQ(archive->GetPicture(c)->GetImageHeight(), forged->sizes[c].height);
    }
    for (uint16_t c = 11; c <= 12; c++)
        ExpectPattern(renderer, archive->GetMaskedPicture(c), c, true, false);
    // The hand picture index resolves to masked picture 11, and the same cached object is
    // returned.
    EXPECT_EQ(archive->GetMaskedPicture(archive->GetHandPictureIndex()), archive->GetMaskedPicture(11));
    for (uint16_t c = 13; c <= 16; c++)
        ExpectPattern(renderer, archive->GetSprite(c), c, true, false);
}

TEST_F(GraphicsArchiveTest, IndicesOutsideEachKindGiveNull)
{
    auto archive = Open();
    // In this layout pictures are chunks 5 to 10, masked pictures 11 to 12 and sprites 13 to 16;
    // an index from another kind's range or past the end gives null rather than a fatal error.
    for (uint16_t c : {0, 4, 11, 65535})
        EXPECT_EQ(archive->GetPicture(c), nullptr) << c;
    for (uint16_t c : {0, 10, 13})
        EXPECT_EQ(archive->GetMaskedPicture(c), nullptr) << c;
    for (uint16_t c : {0, 12, 17})
        EXPECT_EQ(archive->GetSprite(c), nullptr) << c;
}

TEST_F(GraphicsArchiveTest, CachedItemsComeBackWithoutASecondUpload)
{
    auto archive = Open();
    Picture* picture = archive->GetPicture(6);
    Picture* masked = archive->GetMaskedPicture(12);
    Picture* sprite = archive->GetSprite(14);
    Font* font = archive->GetFont(4);
    const AreaNames* names = archive->GetAreaNames(1);
    // The count is taken after the first fetch of each item; a repeated fetch must return the same
    // pointer and upload nothing more.
    const size_t uploads = renderer.Count("LoadPixelDataIntoTexture");
    EXPECT_EQ(archive->GetPicture(6), picture);
    EXPECT_EQ(archive->GetMaskedPicture(12), masked);
    EXPECT_EQ(archive->GetSprite(14), sprite);
    EXPECT_EQ(archive->GetFont(4), font);
    EXPECT_EQ(archive->GetAreaNames(1), names);
    EXPECT_EQ(renderer.Count("LoadPixelDataIntoTexture"), uploads);
    // For default fonts the archive hands back the renderer's own font for the same index.
    EXPECT_EQ(archive->GetDefaultFont(7), renderer.GetDefaultFont(7));
}

TEST_F(GraphicsArchiveTest, TileAtlasesHoldEveryTileAndTilesBeforeEmptyChunksDecodeWhole)
{
    auto archive = Open();
    ASSERT_EQ(archive->GetTiles8Atlas()->GetColumns(), 8);
    // 104 unmasked and 12 masked 8-pixel tiles in this layout, each checked in its own cell.
    for (uint16_t t = 0; t < 104; t++)
        ExpectAtlasTile(renderer, archive->GetTiles8Atlas(), t, t, false, false);
    for (uint16_t t = 0; t < 12; t++)
        ExpectAtlasTile(renderer, archive->GetMaskedTiles8Atlas(), t, t, true, false);
    ASSERT_EQ(archive->GetNumberOfTiles16(false), 6);
    for (uint16_t t = 0; t < 6; t++)
        ExpectAtlasTile(renderer, archive->GetTiles16Atlas(), t, t, false, t >= 3);
    ASSERT_EQ(archive->GetNumberOfTiles16(true), 3);
    for (uint16_t t = 0; t < 3; t++)
        ExpectAtlasTile(renderer, archive->GetMaskedTiles16Atlas(), t, t, true, false);
    // Four atlases and one upload each: tiles are not uploaded one at a time.
    EXPECT_EQ(renderer.Count("LoadPixelDataIntoTexture"), 4u); // one upload per atlas
}

TEST_F(GraphicsArchiveTest, FontsHaveTheirGlyphWidthsAndInk)
{
    auto archive = Open();
    for (uint16_t index : {3, 4}) {
        const Font* font = archive->GetFont(index);
        const uint16_t height = GraphicsArchiveWriter::FontHeight(index);
        ASSERT_EQ(font->GetHeight(), height);
        const auto& texture = renderer.textures.at(font->GetTextureAtlas()->GetTextureId());
        // Glyphs sit in a 16 x 16 grid of 16 x 16 cells, character c at column c % 16 and row c /
        // 16, so 65 starts at (16, 64). Only alpha is checked: opaque where the writer put ink and
        // clear elsewhere, and fully clear for missing glyphs.
        for (uint32_t c = 0; c < 256; c++) {
            const uint8_t ch = static_cast<uint8_t>(c);
            ASSERT_EQ(font->GetCharacterWidth(ch), GraphicsArchiveWriter::GlyphWidth(index, ch));
            for (uint32_t row = 0; row < height; row++) {
                for (uint32_t x = 0; x < 16; x++) {
                    const bool ink = !GraphicsArchiveWriter::GlyphMissing(ch) && GraphicsArchiveWriter::GlyphInk(index, ch, x, row);
                    const Texel texel = TexelAt(texture, (c % 16) * 16 + x, (c / 16) * 16 + row);
                    ASSERT_EQ(texel[3], ink ? 255 : 0) << "font " << index << " char " << c << " at " << x << "," << row;
                }
            }
        }
    }
}

TEST_F(GraphicsArchiveTest, FontIndicesOutsideTheFontChunksAreFatal)
{
    auto archive = Open();
    // Only chunks 3 and 4 are fonts here; indices 2 and 5 just outside are fatal, unlike pictures,
    // which give null.
    EXPECT_EQ(CatchFatal([&] { archive->GetFont(2); }), "No font found at index 2 in EGAGRAPH.TST");
    EXPECT_EQ(CatchFatal([&] { archive->GetFont(5); }), "No font found at index 5 in EGAGRAPH.TST");
}

TEST_F(GraphicsArchiveTest, AreaNamesOfEveryLevelText)
{
    auto archive = Open();
    // Three text chunks, one per level, each holding three names with the first flagged.
    ASSERT_EQ(archive->GetNumberOfTextChunks(), 3);
    for (uint16_t level = 0; level < 3; level++) {
        const AreaNames* names = archive->GetAreaNames(level);
        ASSERT_NE(names, nullptr);
        ASSERT_EQ(names->GetCount(), 3u);
        const std::string n = std::to_string(level);
        EXPECT_EQ(names->GetName(0), "Hall " + n);
        EXPECT_TRUE(names->IsFlagged(0));
        EXPECT_EQ(names->GetName(2), "Room " + n + ".2");
        EXPECT_FALSE(names->IsFlagged(2));
    }
    // One past the last text chunk gives null rather than a fatal error.
    EXPECT_EQ(archive->GetAreaNames(3), nullptr);
}

TEST_F(GraphicsArchiveTest, MissingAndShortFilesAreFatal)
{
    TempFolder empty;
    // Messages name the file EGAGRAPH.TST even though the fixture writes egagraph.tst, and the
    // reopen below still finds that file; a missing file reports the full path.
    EXPECT_EQ(CatchFatal([&] { GraphicsArchive(forged->layout, empty.Path(), &renderer); }),
              "Failed to read file " + (empty.Path() / "EGAGRAPH.TST").string());
    std::vector<uint8_t> shorter = forged->file;
    shorter.pop_back();
    folder.Write("egagraph.tst", shorter);
    // One byte short: the message reports the size the layout needs, which is the forged file's
    // full length.
    EXPECT_EQ(CatchFatal([&] { Open(); }),
              "Failed to read " + std::to_string(forged->file.size()) + " bytes from EGAGRAPH.TST");
    // A longer file is read up to the layout's size.
    std::vector<uint8_t> longer = forged->file;
    longer.resize(longer.size() + 100, 0xEE);
    folder.Write("egagraph.tst", longer);
    // An empty message means no fatal error was raised, even when fetching the last picture.
    EXPECT_EQ(CatchFatal([&] { Open()->GetPicture(10); }), "");
}

TEST_F(GraphicsArchiveTest, TablesShorterThanTheLayoutAreFatalLongerOnesAccepted)
{
    GraphicsArchiveLayout layout = forged->layout;
    layout.firstMaskedPicture = 12; // 7 pictures, the table has 6
    EXPECT_EQ(CatchFatal([&] { GraphicsArchive(layout, folder.Path(), &renderer); }),
              "Picture table only contains 6 entries, while there are 7 pictures in EGAGRAPH.TST");
    layout = forged->layout;
    layout.firstSprite = 14; // 3 masked pictures, the table has 2
    EXPECT_EQ(CatchFatal([&] { GraphicsArchive(layout, folder.Path(), &renderer); }),
              "Masked picture table only contains 2 entries, while there are 3 masked pictures in EGAGRAPH.TST");
    layout = forged->layout;
    // Counting from 6, index 11 is the sixth table entry and still returns a picture, while 12 is
    // past the table and gives null.
    layout.firstPicture = 6; // 5 pictures, the table has 6: the sixth entry still answers
    GraphicsArchive longer(layout, folder.Path(), &renderer);
    EXPECT_NE(longer.GetPicture(11), nullptr);
    EXPECT_EQ(longer.GetPicture(12), nullptr);

    GraphicsArchiveLayout noSprites = GraphicsArchiveWriter::SmallLayout();
    // firstSprite 17 leaves the sprite table empty, which is fatal as soon as the archive opens.
    noSprites.firstSprite = 17;
    Forge(noSprites, {});
    EXPECT_EQ(CatchFatal([&] { Open(); }), "Sprite table in EGAGRAPH.TST has no entries.");
}

TEST_F(GraphicsArchiveTest, OversizedChunksAreRefusedBeforeAllocating)
{
    std::vector<uint8_t> file = forged->file;
    const int32_t at = forged->offsets[0];
    // The byte at offset + 3 is the top byte of a little-endian 32-bit value, so 0x40 there makes
    // the size at least 0x40000000.
    file[at + 3] = 0x40; // chunk 0 now claims 1 GiB and more
    folder.Write("egagraph.tst", file);
    const std::string message = CatchFatal([&] { Open(); });
    // rfind from position 0 checks only the prefix, since the reported size follows it.
    EXPECT_EQ(message.rfind("Chunk 0 in EGAGRAPH.TST reports an expanded size of ", 0), 0u) << message;
}
