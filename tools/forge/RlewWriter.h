#pragma once
#include <cstdint>
#include <vector>

// Writes run-length coded words: the size in bytes as the first little-endian word, then
// runs of more than 3 equal words as tag, count, value, and other words as they are. A word
// equal to the tag is always written as a run (of one if need be).
class RlewWriter {
public:
    static constexpr uint16_t MapTag = 0xABCD;

    // At most 32767 words.
    static std::vector<uint8_t> Write(const std::vector<uint16_t>& words, uint16_t tag);
};
