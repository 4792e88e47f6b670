#include "data/SpriteTable.h"

#include "platform/ByteReader.h"

#include <algorithm>

SpriteTable::SpriteTable(const uint8_t* data, uint32_t size)
{
    count = static_cast<uint16_t>(std::min<uint32_t>(size / 16, UINT16_MAX));
    for (auto& field : values)
        field.resize(count);
    for (uint16_t i = 0; i < count; i++) {
        const uint8_t* entry = data + 16 * static_cast<size_t>(i);
        for (size_t f = 0; f < values.size(); f++)
            values[f][i] = static_cast<int16_t>(LoadU16LE(entry + 2 * f));
        values[0][i] = static_cast<int16_t>(values[0][i] * 8);
    }
    // The games' three-sprite tables carry unusable sizes in entries 1 and 2; the games
    // themselves draw those sprites as 8 x 5.
    if (count == 3) {
        for (uint16_t i = 1; i < 3; i++) {
            values[0][i] = 8;
            values[1][i] = 5;
        }
    }
}
