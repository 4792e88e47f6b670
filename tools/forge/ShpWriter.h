#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Writes SHP files: "CMP1", the method (2 is LZH), the expanded and packed sizes and the
// LZH-packed content (an IFF ILBM picture), padded with zeros to `padTo` bytes.
class ShpWriter {
public:
    static std::vector<uint8_t> Write(const std::vector<uint8_t>& content, uint16_t method = 2, size_t padTo = 0);
};
