/*
 * Lays equal images out in a grid inside one zeroed power-of-two RGBA buffer. The constructor
 * sizes and allocates it, CellX and CellY give each image's corner, the coordinate getters scale
 * that corner to the texture, and StoreImage copies an image into its cell and extends its edges
 * into the gaps.
 */
#include "render/TextureAtlas.h"

#include <cstring>
#include <new>

uint16_t NextPowerOfTwo(uint16_t n)
{
    uint32_t power = 1;
    // power is 32 bits, so the doubling can pass 32768 without wrapping to 0 inside the loop.
    while (power < n) {
        power <<= 1;
    }
    return static_cast<uint16_t>(power);
}

// For example, 10 columns of 16-pixel images with spacing 2 need 2 x 9 + 160 = 178 texels, rounded
// up to 256, and an image spans 16 / 256 = 0.0625.
TextureAtlas::TextureAtlas(uint32_t textureId, uint16_t imageWidth, uint16_t imageHeight,
    uint16_t columns, uint16_t rows, uint16_t spacingX, uint16_t spacingY)
    : textureId(textureId), imageWidth(imageWidth), imageHeight(imageHeight), columns(columns),
      rows(rows), spacingX(spacingX), spacingY(spacingY),
      textureWidth(NextPowerOfTwo(static_cast<uint16_t>(spacingX * (columns - 1) + imageWidth * columns))),
      textureHeight(NextPowerOfTwo(static_cast<uint16_t>(spacingY * (rows - 1) + imageHeight * rows))),
      relativeImageWidth(static_cast<float>(imageWidth) / textureWidth),
      relativeImageHeight(static_cast<float>(imageHeight) / textureHeight),
      pixels(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(textureWidth) * textureHeight, 4)))
{
    // calloc reports failure with null rather than throwing, so this raises the exception new
    // would.
    if (!pixels)
        throw std::bad_alloc();
}

uint16_t TextureAtlas::CellX(uint16_t index) const
{
    if (columns == 0) {
        return 0;
    }
    // With those numbers, index 12 is column 2 at x 36 and row 1 at y 18.
    return static_cast<uint16_t>((index % columns) * (imageWidth + spacingX));
}

uint16_t TextureAtlas::CellY(uint16_t index) const
{
    if (columns == 0) {
        return 0;
    }
    return static_cast<uint16_t>((index / columns) * (imageHeight + spacingY));
}

float TextureAtlas::GetTextureCoordinateX(uint16_t index) const
{
    return static_cast<float>(CellX(index)) / textureWidth;
}

float TextureAtlas::GetTextureCoordinateY(uint16_t index) const
{
    return static_cast<float>(CellY(index)) / textureHeight;
}

void TextureAtlas::StoreImage(uint16_t index, const uint8_t* image)
{
    if (columns == 0 || index >= static_cast<uint32_t>(columns) * rows) {
        return; // outside the grid: would write past the texture
    }
    const size_t cx = CellX(index);
    const size_t cy = CellY(index);
    // A cell that would reach past the texture's edge is skipped whole.
    if (cx + imageWidth > textureWidth || cy + imageHeight > textureHeight) {
        return;
    }
    const size_t rowBytes = static_cast<size_t>(imageWidth) * 4;
    auto at = [&](size_t x, size_t y) { return pixels.get() + (y * textureWidth + x) * 4; };
    // Copies row by row because a texture row is textureWidth pixels long and an image row only
    // imageWidth.
    for (size_t y = 0; y < imageHeight; ++y) {
        std::memcpy(at(cx, cy + y), image + y * rowBytes, rowBytes);
    }
    if (imageWidth == 0 || imageHeight == 0) {
        return;
    }
    // Repeat the edges one pixel into the gaps so linear filtering at a cell's edge never
    // picks up the neighbouring image.
    if (spacingX > 1) {
        // Only with gaps of two or more pixels, since with one the same gap pixel would be written
        // by both neighbours.
        for (size_t y = cy; y < cy + imageHeight; ++y) {
            if (cx > 0) {
                std::memcpy(at(cx - 1, y), at(cx, y), 4);
            }
            if (cx + imageWidth < textureWidth) {
                std::memcpy(at(cx + imageWidth, y), at(cx + imageWidth - 1, y), 4);
            }
        }
    }
    if (spacingY > 1) {
        if (cy > 0) {
            // The top and bottom rows are copied only imageWidth wide, so the gap corners keep
            // their zeros.
            std::memcpy(at(cx, cy - 1), at(cx, cy), rowBytes);
        }
        if (cy + imageHeight < textureHeight) {
            std::memcpy(at(cx, cy + imageHeight), at(cx, cy + imageHeight - 1), rowBytes);
        }
    }
}
