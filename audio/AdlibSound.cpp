/*
 * Parses an expanded AdLib chunk into an AdlibSound by reading the little-endian header fields and
 * copying the data bytes, keeping only the bytes the chunk actually holds.
 */
#include "audio/AdlibSound.h"

#include "platform/ByteReader.h"

#include <algorithm>

AdlibSound::AdlibSound(const uint8_t* chunk, uint32_t size)
{
    constexpr uint32_t HeaderSize = 23;
    if (size <= HeaderSize)
        return;
    const uint32_t storedLength = LoadU32LE(chunk);
    priority = LoadU16LE(chunk + 4);
    std::copy_n(chunk + 6, InstrumentSize, instrument);
    block = chunk[22];
    // With a 30-byte chunk and a stored length of 100, the length becomes 7.
    length = std::min(storedLength, size - HeaderSize);
    data = std::make_unique<uint8_t[]>(length);
    std::copy_n(chunk + HeaderSize, length, data.get());
}
