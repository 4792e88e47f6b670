#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The picture of an IFF FORM ILBM file (the content of an SHP file) as 4 bit planes.
struct IlbmImage {
    int16_t originX = 0; // BMHD x and y, 0 without a BMHD
    int16_t originY = 0;
    uint16_t height = 0;
    uint16_t bytesPerRow = 0; // (BMHD width + 7) / 8; 0 without a BODY
    // 4 planes one after the other (plane k at k x height x bytesPerRow), row y of a plane at
    // y x bytesPerRow, bit 7 of a byte the leftmost pixel.
    std::vector<uint8_t> planes;

    uint32_t GetWidth() const { return 8u * bytesPerRow; }

    // Larger pictures are damaged files: the shipped ones are 320 x 200 at most. Checked
    // before the planes are allocated.
    static constexpr uint16_t maxSide = 1024;

    // Reads the BMHD and BODY of `content` and decodes the BODY (none or ByteRun1). `path`
    // names the file in the messages: a plane count other than 4 and a picture side above
    // `maxSide` are fatal; a missing or overlong BODY is only logged.
    static IlbmImage Decode(const uint8_t* content, size_t size, const std::string& path);
};
