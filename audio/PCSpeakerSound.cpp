/*
 * Copies a PC-speaker effect out of an expanded chunk into storage it owns.
 */
#include "audio/PCSpeakerSound.h"

#include "platform/ByteReader.h"

#include <algorithm>

PCSpeakerSound::PCSpeakerSound(const uint8_t* chunk, uint32_t size)
{
    constexpr uint32_t HeaderSize = 6;
    if (size <= HeaderSize)
        return;
    const uint32_t storedLength = LoadU32LE(chunk);
    priority = LoadU16LE(chunk + 4);
    // A chunk of size 10 with a stored length of 20 gives a length of 4.
    length = std::min(storedLength, size - HeaderSize);
    data = std::make_unique<uint8_t[]>(length);
    std::copy_n(chunk + HeaderSize, length, data.get());
}
