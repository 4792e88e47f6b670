#pragma once
#include <cstdint>

class ByteReader;

// One 80-byte little-endian object record of a DOS game's saved game; object 0 is the
// player. Only the fields the import reads are kept.
struct DosSavedGameObject {
    static constexpr uint32_t RecordSize = 80;

    uint16_t active = 0;      // byte 0; non-zero = active
    uint16_t objectClass = 0; // byte 4
    uint16_t state16 = 0;     // byte 6: state reference of the second and first games
    uint32_t state32 = 0;     // byte 8: state reference of the third and fourth games
    int32_t x = 0;            // byte 28, 1/65536 tile
    int32_t y = 0;            // byte 32, 1/65536 tile
    uint16_t tileX = 0;       // byte 36
    uint16_t tileY = 0;       // byte 38
    int16_t angle = 0;        // byte 44, degrees
    uint16_t hitPoints = 0;   // byte 46
    uint16_t scratch1 = 0;    // byte 72
    uint16_t scratch2 = 0;    // byte 74

    // Reads one record and leaves the reader after it; false (and the reader where it
    // was) when fewer than 80 bytes remain.
    static bool Read(ByteReader& reader, DosSavedGameObject& object);
};
