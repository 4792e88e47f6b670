/*
 * Draws, patterns and converts images of EGA colour indices. Fill and Pattern produce pixels.
 * ToPlanes and ToRowPlanes split each pixel's four colour bits into bit planes. A transparent
 * pixel sets no colour bit in either, the same as colour 0, and only ToPlanes adds a mask plane
 * that records it.
 */
#include "tools/forge/IndexedImage.h"

#include <algorithm>

void IndexedImage::Fill(int x0, int y0, int x1, int y1, uint8_t colour)
{
    // Bounds are clamped to the image, so parts outside it and empty or reversed ranges write
    // nothing.
    for (int y = std::max(y0, 0); y < std::min(y1, static_cast<int>(height)); y++)
        for (int x = std::max(x0, 0); x < std::min(x1, static_cast<int>(width)); x++)
            pixels[static_cast<size_t>(y) * width + static_cast<size_t>(x)] = colour;
}

uint8_t IndexedImage::PatternColour(uint32_t index, uint32_t x, uint32_t y, bool masked)
{
    // Example: for item 1, pixel (2, 0) is see-through when masked, since (2 + 0 + 1) % 7 = 3;
    // otherwise its colour is (5 + 2) % 16 = 7.
    if (masked && (x + 2 * y + index) % 7 == 3)
        return transparent;
    return static_cast<uint8_t>((index * 5 + x + 3 * y) % 16);
}

IndexedImage IndexedImage::Pattern(uint32_t index, uint32_t width, uint32_t height, bool masked)
{
    return Make(width, height, [&](uint32_t x, uint32_t y) { return PatternColour(index, x, y, masked); });
}

std::vector<uint8_t> IndexedImage::ToPlanes(bool masked) const
{
    const size_t pixelCount = static_cast<size_t>(width) * height;
    // Planes are not padded per row: a 3 by 3 image has 9 pixels and 2 bytes per plane.
    const size_t planeSize = (pixelCount + 7) / 8;
    const size_t planeCount = masked ? 5 : 4;
    std::vector<uint8_t> planes(planeSize * planeCount, 0);
    for (size_t p = 0; p < pixelCount; p++) {
        const uint8_t value = pixels[p];
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (p % 8));
        const size_t byte = p / 8;
        size_t first = 0;
        if (masked) {
            if (value == transparent)
                planes[byte] |= bit;
            // The colour planes then start after the mask plane.
            first = planeSize;
        }
        if (value == transparent)
            continue;
        for (size_t k = 0; k < 4; k++)
            if (value & (1u << k))
                planes[first + k * planeSize + byte] |= bit;
    }
    return planes;
}

std::vector<std::vector<uint8_t>> IndexedImage::ToRowPlanes(uint32_t bytesPerRow) const
{
    std::vector<std::vector<uint8_t>> rows(4 * static_cast<size_t>(height), std::vector<uint8_t>(bytesPerRow, 0));
    for (uint32_t y = 0; y < height; y++) {
        // Pixels beyond bytesPerRow * 8 are left out.
        for (uint32_t x = 0; x < width && x / 8 < bytesPerRow; x++) {
            const uint8_t value = At(x, y);
            if (value == transparent)
                continue;
            for (uint32_t k = 0; k < 4; k++)
                if (value & (1u << k))
                    rows[4 * y + k][x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    }
    return rows;
}
