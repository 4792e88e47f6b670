#pragma once
#include "tools/forge/IndexedImage.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes IFF FORM ILBM pictures (big-endian) as the SHP files carry them.
struct IlbmOptions {
    int16_t originX = 0;
    int16_t originY = 0;
    uint8_t planeCount = 4;   // written into the BMHD; the BODY always holds 4 planes
    uint8_t compression = 1;  // 0 raw rows, anything else ByteRun1
    bool writeBmhd = true;
    bool writeBody = true;
    // When not 0: the BMHD width written instead of the image's (the BODY still has the
    // image's rows, padded to this width's row length).
    uint16_t bmhdWidth = 0;
    // When not 0: the BODY size field written instead of the true size.
    uint32_t bodySizeOverride = 0;
    // A chunk of this id and 6 bytes of data before the BMHD, to be skipped by readers.
    std::string extraChunkId;
};

class IlbmWriter {
public:
    static std::vector<uint8_t> Write(const IndexedImage& image, const IlbmOptions& options);
    // One plane row in ByteRun1: runs of 3 or more equal bytes become replicate runs, the rest
    // literal runs, none longer than 128.
    static std::vector<uint8_t> ByteRun1(const std::vector<uint8_t>& row);
};
