/*
 * Checks EgaPlanar's conversion from planar data to RGBA against images made by the forge tool's
 * IndexedImage. ToRgba decodes plane bytes into a texture at least as large as the image, and
 * FillEdges then copies the last column and row once into the padding. The helpers give the colour
 * each texel should get. That is transparent black for the image's transparent index, and also for
 * colour 5 when asked, and otherwise the palette colour with full alpha.
 */
#include "data/EgaPlanar.h"

#include "tools/forge/IndexedImage.h"

#include <gtest/gtest.h>

namespace {
std::array<uint8_t, 4> Texel(const std::vector<uint8_t>& rgba, uint32_t stride, uint32_t x, uint32_t y)
{
    // 4 bytes per texel, with rows of stride texels.
    const size_t at = 4 * (static_cast<size_t>(y) * stride + x);
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

std::array<uint8_t, 4> Expected(uint8_t index, bool colour5Transparent)
{
    if (index == IndexedImage::transparent || (colour5Transparent && index == 5))
        return {0, 0, 0, 0};
    const auto& c = EgaPlanar::palette[index];
    return {c[0], c[1], c[2], 255};
}
}

TEST(EgaPlanarTest, ConvertsEveryPixelAndRepeatsTheEdgesOnce)
{
    for (const bool masked : {false, true}) {
        for (const bool transparent5 : {false, true}) {
            const IndexedImage image = IndexedImage::Pattern(3, 24, 10, masked);
            const std::vector<uint8_t> planes = image.ToPlanes(masked);
            // A masked image carries a fifth plane, so the plane size is the total divided by 5 or
            // 4.
            const size_t planeSize = planes.size() / (masked ? 5 : 4);
            std::vector<uint8_t> rgba(32 * 16 * 4, 0);
            // A 24 x 10 image goes into a 32 x 16 texture, leaving padding both to the right and
            // below.
            EgaPlanar::ToRgba(planes.data(), planeSize, masked, transparent5, 24, 10, rgba.data(), 32, 16);
            EgaPlanar::FillEdges(rgba.data(), 24, 10, 32, 16);
            for (uint32_t y = 0; y < 16; y++) {
                for (uint32_t x = 0; x < 32; x++) {
                    std::array<uint8_t, 4> want{0, 0, 0, 0};
                    // Column 24 repeats column 23 and row 10 repeats row 9; the corner (24, 10)
                    // and every texel further out stays transparent black, so the edges are
                    // repeated once and the corner is not filled.
                    if (x < 24 && y < 10)
                        want = Expected(image.At(x, y), transparent5);
                    else if (x == 24 && y < 10)
                        want = Expected(image.At(23, y), transparent5);
                    else if (y == 10 && x < 24)
                        want = Expected(image.At(x, 9), transparent5);
                    ASSERT_EQ(Texel(rgba, 32, x, y), want) << x << "," << y << " masked " << masked << " t5 " << transparent5;
                }
            }
        }
    }
}

TEST(EgaPlanarTest, Colour5IsMagentaUnlessTransparencyIsAsked)
{
    IndexedImage image;
    image.width = 8;
    image.height = 1;
    image.pixels = {5, 5, 0, 15, 5, 1, 2, 3};
    const std::vector<uint8_t> planes = image.ToPlanes(false);
    std::vector<uint8_t> rgba(8 * 4);
    // 8 pixels in one row make exactly 1 byte per plane.
    EgaPlanar::ToRgba(planes.data(), 1, false, false, 8, 1, rgba.data(), 8, 1);
    // Colour 5 decodes to {170, 0, 170}, opaque; with transparency asked it becomes all zero,
    // while another colour such as 15 stays opaque white.
    EXPECT_EQ(Texel(rgba, 8, 0, 0), (std::array<uint8_t, 4>{170, 0, 170, 255}));
    EgaPlanar::ToRgba(planes.data(), 1, false, true, 8, 1, rgba.data(), 8, 1);
    EXPECT_EQ(Texel(rgba, 8, 0, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Texel(rgba, 8, 3, 0), (std::array<uint8_t, 4>{255, 255, 255, 255}));
}

TEST(EgaPlanarTest, PlanesLongerThanTheImageAndEmptyImagesWriteNothingOutside)
{
    // 64 bytes per plane for an 8 x 2 image: rows 2 and on are dropped, not written below.
    std::vector<uint8_t> planes(4 * 64, 0xFF);
    std::vector<uint8_t> rgba(8 * 2 * 4 + 4, 0xAB);
    // Only the 64 bytes of the 8 x 2 image may be written; the 4 extra bytes must keep 0xAB.
    EgaPlanar::ToRgba(planes.data(), 64, false, false, 8, 2, rgba.data(), 8, 2);
    for (size_t i = 8 * 2 * 4; i < rgba.size(); i++)
        EXPECT_EQ(rgba[i], 0xAB);
    // Width 0 into a 1 x 2 texture: neither call may write, so byte 0, set to 255 by the all-0xFF
    // planes decoded above, keeps its value.
    EgaPlanar::ToRgba(planes.data(), 64, false, false, 0, 2, rgba.data(), 1, 2);
    EgaPlanar::FillEdges(rgba.data(), 0, 2, 1, 2);
    EXPECT_EQ(rgba[0], 255); // untouched by the empty image
}
