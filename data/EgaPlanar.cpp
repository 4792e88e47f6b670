/*
 * Turns EGA bit-plane data into RGBA pixels. ToRgba decodes into a buffer that may be larger than
 * the image, and FillEdges, called after it on the same buffer, copies the image's last column and
 * row one pixel outward into the spare space.
 */
#include "data/EgaPlanar.h"

#include <algorithm>
#include <cstring>

namespace EgaPlanar {

void ToRgba(const uint8_t* planes, size_t planeSize, bool masked, bool colour5Transparent, uint32_t width,
            uint32_t height, uint8_t* rgba, uint32_t stride, uint32_t rows)
{
    width = std::min(width, stride);
    height = std::min(height, rows);
    if (width == 0 || height == 0)
        return;
    const size_t pixelCount = static_cast<size_t>(width) * height;
    // Bytes beyond the image would only give pixels below it.
    const size_t usedBytes = std::min(planeSize, (pixelCount + 7) / 8);
    // With a mask, the mask plane comes first and the four colour planes follow it, each planeSize
    // bytes after the one before.
    const uint8_t* mask = masked ? planes : nullptr;
    const uint8_t* colour = masked ? planes + planeSize : planes;
    for (size_t k = 0; k < usedBytes; k++) {
        for (int bit = 7; bit >= 0; bit--) {
            const size_t p = 8 * k + static_cast<size_t>(7 - bit);
            if (p >= pixelCount)
                break;
            // Pixel p lies at image row p / width and column p % width, and rows are stepped by
            // stride. For example, with width 3, pixel 4 (byte 0, bit 3) goes to row 1, column 1.
            uint8_t* out = rgba + 4 * ((p / width) * stride + p % width);
            if (mask && (mask[k] >> bit) & 1) {
                std::memset(out, 0, 4);
                continue;
            }
            uint8_t index = 0;
            // Plane n gives bit n of the index, so set bits in planes 0 and 2 alone give colour 5.
            for (int plane = 0; plane < 4; plane++)
                index = static_cast<uint8_t>(index | (((colour[plane * planeSize + k] >> bit) & 1) << plane));
            if (colour5Transparent && index == transparentColour) {
                std::memset(out, 0, 4);
                continue;
            }
            out[0] = palette[index][0];
            out[1] = palette[index][1];
            out[2] = palette[index][2];
            out[3] = 255;
        }
    }
}

void FillEdges(uint8_t* rgba, uint32_t width, uint32_t height, uint32_t stride, uint32_t rows)
{
    if (width == 0 || height == 0 || width > stride || height > rows)
        return;
    if (width < stride) {
        for (uint32_t y = 0; y < height; y++) {
            uint8_t* row = rgba + 4 * static_cast<size_t>(y) * stride;
            std::memcpy(row + 4 * width, row + 4 * (width - 1), 4);
        }
    }
    if (height < rows) {
        const uint8_t* last = rgba + 4 * static_cast<size_t>(height - 1) * stride;
        std::memcpy(rgba + 4 * static_cast<size_t>(height) * stride, last, 4 * static_cast<size_t>(width));
    }
}

} // namespace EgaPlanar
