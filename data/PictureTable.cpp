#include "data/PictureTable.h"

#include "platform/ByteReader.h"

#include <algorithm>

PictureTable::PictureTable(const uint8_t* data, uint32_t size)
{
    // The count is 16-bit like every chunk index; a longer chunk only wastes its tail.
    count = static_cast<uint16_t>(std::min<uint32_t>(size / 4, UINT16_MAX));
    widths.resize(count);
    heights.resize(count);
    for (uint16_t i = 0; i < count; i++) {
        const uint8_t* entry = data + 4 * static_cast<size_t>(i);
        // Multiplied in 32 bits; a byte width of 4096 or more wraps, and the archive rejects
        // the resulting size before it allocates anything.
        widths[i] = static_cast<int16_t>(static_cast<int16_t>(LoadU16LE(entry)) * 8);
        heights[i] = static_cast<int16_t>(LoadU16LE(entry + 2));
    }
}
