#pragma once
#include <cstdint>
#include <vector>

// Writes the word-copy scheme of the map planes: the size in bytes as the first
// little-endian word, then literal words, near copies (count, 0xA7, distance back in words,
// 3 bytes) and far copies (count, 0xA8, word offset from the start, 4 bytes) wherever a copy
// is shorter than the words it stands for. A literal word whose high byte is 0xA7 or 0xA8 is
// escaped as a count of 0, the marker and its low byte.
class WordCopyWriter {
public:
    // `data` is whole words: an even number of bytes, at most 65534.
    static std::vector<uint8_t> Write(const std::vector<uint8_t>& data);
    // Without copies: only literal words and escapes, as a reference for tests.
    static std::vector<uint8_t> WriteLiterals(const std::vector<uint8_t>& data);
};
