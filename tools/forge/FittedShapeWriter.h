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

    // One line of a caption as a picture draws it: in the 10-pixel face (`large`) or the
    // 7-pixel one, `scale` times as large, its first glyph's top left at (x, y).
    struct CaptionLine {
        std::string text;
        bool large = true;
        int scale = 1;
        int x = 0;
        int y = 0;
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
    // Where such a picture draws its caption's lines: none when they do not fit its height.
    static std::vector<CaptionLine> CaptionLayout(uint16_t width, uint16_t height,
                                                  const std::vector<std::string>& caption);
    // Draws that caption onto `image`: a black box, the lines centred in white.
    static void DrawCaption(IndexedImage& image, const std::vector<std::string>& caption);

    // A picture that shows only a strip of `height` rows where the games draw it (the
    // chosen difficulty at the foot of the screen): `text` (of letters without descenders,
    // which would fall below an 8-row strip) in white in the 10-pixel face centred on black.
    static IndexedImage Strip(uint16_t width, uint16_t height, const std::string& text);
    static CaptionLine StripLayout(uint16_t width, uint16_t height, const std::string& text);
    // An SHP file of exactly `fileSize` bytes holding that strip.
    // Throws std::runtime_error when it does not fit.
    static Result WriteStrip(uint32_t fileSize, uint16_t width, uint16_t height, const std::string& text);

    // `image` in an SHP file padded to `fileSize` bytes, centred on the screen through its
    // origin; an empty file when it takes more.
    static Result Pack(const IndexedImage& image, uint32_t fileSize);
};
