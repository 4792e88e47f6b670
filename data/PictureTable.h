#pragma once
#include <cstdint>
#include <vector>

// Sizes of the pictures (or masked pictures) of a graphics file, one 4-byte entry each:
// width in bytes and height in rows, signed 16-bit little-endian.
class PictureTable {
public:
    // `data` is the expanded table chunk; a remainder of under 4 bytes is ignored.
    PictureTable(const uint8_t* data, uint32_t size);

    uint16_t GetCount() const { return count; }
    // Width in pixels (8 times the stored byte width); 0 for an index not below the count.
    int16_t GetWidth(uint16_t index) const { return index < count ? widths[index] : 0; }
    int16_t GetHeight(uint16_t index) const { return index < count ? heights[index] : 0; }

private:
    std::vector<int16_t> widths;
    std::vector<int16_t> heights;
    uint16_t count = 0;
};
