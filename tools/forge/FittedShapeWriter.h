#pragma once
#include "tools/forge/IndexedImage.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes SHP picture files of an exact size, as the games' folders hold them: "CMP1", method
// 2 (LZH), the expanded and packed sizes, the LZH-coded IFF ILBM picture, then zero bytes up
// to the size. The picture is the largest of a few sizes whose coded form fits, centred on the
// 320 x 200 screen through its origin.
class FittedShapeWriter {
public:
    struct Result {
        std::vector<uint8_t> file;
        uint16_t width = 0;
        uint16_t height = 0;
        int16_t originX = 0;
        int16_t originY = 0;
    };

    // Throws std::runtime_error when not even the smallest picture fits `fileSize`.
    // `caption`: lines the picture shows, as far as they fit its width.
    static Result Write(uint32_t index, uint32_t fileSize, const std::vector<std::string>& caption = {});
    // The container around an ILBM picture, without padding.
    static std::vector<uint8_t> Container(const std::vector<uint8_t>& ilbm);
    // Bands of colour that follow `index` in a white frame, with the caption's lines centred
    // in white on a black box: the first line twice as large where it fits.
    static IndexedImage Picture(uint32_t index, uint16_t width, uint16_t height,
                                const std::vector<std::string>& caption = {});
};
