#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// An image of EGA colour indices that the generator turns into the games' bit planes.
// `transparent` marks pixels whose mask bit is set in masked images.
struct IndexedImage {
    static constexpr uint8_t transparent = 16;

    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels; // row by row, 0-15 or `transparent`

    uint8_t At(uint32_t x, uint32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Pixels x0 <= x < x1, y0 <= y < y1 take `colour`, clipped to the image.
    void Fill(int x0, int y0, int x1, int y1, uint8_t colour);

    // An image whose pixel (x, y) has the colour colourAt(x, y).
    template <typename F> static IndexedImage Make(uint32_t width, uint32_t height, F colourAt)
    {
        IndexedImage image;
        image.width = width;
        image.height = height;
        image.pixels.reserve(static_cast<size_t>(width) * height);
        for (uint32_t y = 0; y < height; y++)
            for (uint32_t x = 0; x < width; x++)
                image.pixels.push_back(colourAt(x, y));
        return image;
    }

    // An image of one colour.
    static IndexedImage Filled(uint32_t width, uint32_t height, uint8_t colour)
    {
        return Make(width, height, [colour](uint32_t, uint32_t) { return colour; });
    }

    // The recognisable content of item `index`: every pixel's colour follows from the index
    // and its position, so a test can check each texel (and so the image's edges) and tell
    // any two items apart. Masked images also get see-through pixels in a pattern.
    static IndexedImage Pattern(uint32_t index, uint32_t width, uint32_t height, bool masked);
    static uint8_t PatternColour(uint32_t index, uint32_t x, uint32_t y, bool masked);

    // Bit planes as the graphics file stores pictures, sprites and tiles: pixels run row by
    // row through each plane, 8 per byte with bit 7 first (the width need not be a multiple
    // of 8). Masked images get the mask plane first (a set bit is see-through).
    std::vector<uint8_t> ToPlanes(bool masked) const;

    // Bit planes of one image row per plane row, as ILBM pictures store them: `bytesPerRow`
    // bytes per row (at least (width + 7) / 8), planes interleaved by row: row y of plane k
    // is element (4y + k).
    std::vector<std::vector<uint8_t>> ToRowPlanes(uint32_t bytesPerRow) const;
};
