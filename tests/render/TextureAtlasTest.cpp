#include "render/TextureAtlas.h"

#include <gtest/gtest.h>
#include <vector>

TEST(TextureAtlas, NextPowerOfTwo)
{
    const std::pair<uint16_t, uint16_t> cases[] = { { 0, 1 }, { 1, 1 }, { 2, 2 }, { 3, 4 }, { 256, 256 }, { 257, 512 },
        { 32768, 32768 } };
    for (auto [n, power] : cases) {
        EXPECT_EQ(power, NextPowerOfTwo(n)) << n;
    }
}

TEST(TextureAtlas, GridOfSpacedCells)
{
    const TextureAtlas atlas(7, 16, 16, 28, 28, 2, 2); // 2 x 27 + 16 x 28 = 502 pixels
    EXPECT_EQ(512, atlas.GetTextureWidth());
    EXPECT_EQ(512, atlas.GetTextureHeight());
    EXPECT_FLOAT_EQ(18.0f / 512, atlas.GetTextureCoordinateX(29));
    EXPECT_FLOAT_EQ(18.0f / 512, atlas.GetTextureCoordinateY(29));
    EXPECT_FLOAT_EQ(16.0f / 512, atlas.GetRelativeImageWidth());
    EXPECT_EQ(7u, atlas.GetTextureId());
    EXPECT_EQ(4, atlas.GetBytesPerPixel());

    const TextureAtlas tiles8(1, 8, 8, 8, 13, 2, 2);
    EXPECT_EQ(128, tiles8.GetTextureWidth());
    EXPECT_EQ(128, tiles8.GetTextureHeight());
    const TextureAtlas masked8(1, 8, 8, 3, 4, 2, 2);
    EXPECT_EQ(32, masked8.GetTextureWidth());
    EXPECT_EQ(64, masked8.GetTextureHeight());
}

TEST(TextureAtlas, FontCellsRepeatTheirTopAndBottomRowsIntoTheGaps)
{
    TextureAtlas atlas(1, 16, 7, 16, 16, 0, 9);
    ASSERT_EQ(256, atlas.GetTextureWidth());
    ASSERT_EQ(256, atlas.GetTextureHeight());
    // Each row of the image has its own value so copies can be traced.
    std::vector<uint8_t> image(16 * 7 * 4);
    for (size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<uint8_t>(10 + (i / 64) * 10 + i % 4);
    }
    const uint16_t index = 16 * 3 + 5; // column 5, row 3
    atlas.StoreImage(index, image.data());
    const uint8_t* pixels = atlas.GetImageData();
    auto pixel = [&](int x, int y) { return pixels + (y * 256 + x) * 4; };
    const int cx = 16 * 5;
    const int cy = 16 * 3;
    EXPECT_FLOAT_EQ(cx / 256.0f, atlas.GetTextureCoordinateX(index));
    EXPECT_FLOAT_EQ(cy / 256.0f, atlas.GetTextureCoordinateY(index));
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(10, pixel(cx + x, cy)[0]);
        EXPECT_EQ(70, pixel(cx + x, cy + 6)[0]);
        EXPECT_EQ(10, pixel(cx + x, cy - 1)[0]);  // above: the first row
        EXPECT_EQ(70, pixel(cx + x, cy + 7)[0]);  // below: the last row
        EXPECT_EQ(0, pixel(cx + x, cy - 2)[0]);   // only one pixel of the gap
        EXPECT_EQ(0, pixel(cx + x, cy + 8)[0]);
    }
    // No horizontal spacing: the neighbours' columns stay untouched.
    EXPECT_EQ(0, pixel(cx - 1, cy + 2)[3]);
    EXPECT_EQ(0, pixel(cx + 16, cy + 2)[3]);

    atlas.StoreImage(0, image.data()); // first grid row: nothing above to fill
    EXPECT_EQ(70, pixel(3, 7)[0]);
    atlas.StoreImage(256, image.data()); // outside the grid: ignored
}

TEST(TextureAtlas, SpacedTilesRepeatAllFourEdges)
{
    TextureAtlas atlas(1, 2, 2, 3, 3, 2, 2); // 10 x 10 pixels in a 16 x 16 texture
    const uint8_t image[16] = { 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4 }; // rows 1 2 / 3 4
    atlas.StoreImage(4, image); // the centre cell at (4, 4)
    const uint8_t* pixels = atlas.GetImageData();
    auto value = [&](int x, int y) { return pixels[(y * 16 + x) * 4]; };
    EXPECT_EQ(1, value(3, 4));  // left of the first row
    EXPECT_EQ(2, value(6, 4));  // right of the first row
    EXPECT_EQ(3, value(3, 5));
    EXPECT_EQ(4, value(6, 5));
    EXPECT_EQ(1, value(4, 3));  // above
    EXPECT_EQ(2, value(5, 3));
    EXPECT_EQ(3, value(4, 6));  // below
    EXPECT_EQ(4, value(5, 6));
    EXPECT_EQ(0, value(3, 3));  // corners stay empty
    EXPECT_EQ(0, value(6, 6));
}
