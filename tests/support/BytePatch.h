#pragma once
// Little-endian words written in place into bytes a test builds or damages by hand.
#include <cstddef>
#include <cstdint>
#include <vector>

inline void PutU16LE(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    bytes.at(offset) = static_cast<uint8_t>(value);
    bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

inline void PutU32LE(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    PutU16LE(bytes, offset, static_cast<uint16_t>(value));
    PutU16LE(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}
