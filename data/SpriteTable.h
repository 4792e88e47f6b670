#pragma once
#include <array>
#include <cstdint>
#include <vector>

// Sizes of the sprites of a graphics file, one 16-byte entry of eight signed 16-bit values
// each: width in bytes, height in rows and six values kept but not used.
class SpriteTable {
public:
    // `data` is the expanded table chunk; a remainder of under 16 bytes is ignored.
    SpriteTable(const uint8_t* data, uint32_t size);

    uint16_t GetCount() const { return count; }
    // Width in pixels (8 times the stored byte width); 0 for an index not below the count.
    int16_t GetWidth(uint16_t index) const { return index < count ? values[0][index] : 0; }
    int16_t GetHeight(uint16_t index) const { return index < count ? values[1][index] : 0; }
    // Any of the eight stored values (the first already multiplied by 8).
    int16_t GetValue(uint8_t field, uint16_t index) const
    {
        return field < values.size() && index < count ? values[field][index] : 0;
    }

private:
    std::array<std::vector<int16_t>, 8> values;
    uint16_t count = 0;
};
