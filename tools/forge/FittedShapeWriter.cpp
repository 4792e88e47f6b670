/*
 * Builds SHP picture files of an exact byte size. Write draws a banded, framed picture with a
 * centred caption at each of several sizes, from full screen down, and keeps the first that Pack
 * can fit. Pack codes the image as ILBM with an origin that centres it on a 320 x 200 screen and
 * wraps it with Container. It then pads the file with zeros, or empties it to signal that it does
 * not fit. CaptionLayout alone decides which caption lines fit and where they go, and DrawCaption
 * paints from that layout. Strip and WriteStrip do the same for one line of text on black.
 */
#include "tools/forge/FittedShapeWriter.h"

#include "tools/forge/IlbmWriter.h"
#include "tools/forge/LegibleText.h"
#include "tools/forge/ShpWriter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <string>

std::vector<uint8_t> FittedShapeWriter::Container(const std::vector<uint8_t>& ilbm)
{
    // The result is unpadded; Pack pads it to the file size.
    return ShpWriter::Write(ilbm, 2);
}

IndexedImage FittedShapeWriter::Picture(uint32_t index, uint16_t width, uint16_t height,
                                       const std::vector<std::string>& caption)
{
    // Bands of colour that follow the file's number, inside a white frame.
    IndexedImage image = IndexedImage::Make(width, height, [&](uint32_t x, uint32_t y) {
        // Bands use colours 1 to 14, leaving 15 for the frame and text and 0 for the caption box.
        // Bands are 25 rows by 80 columns, each shifting the colour by one, and the index shifts
        // them all: index 3 at (100, 60) gives 1 + (3 + 2 + 1) % 14 = 7.
        const bool frame = x == 0 || y == 0 || x + 1u == width || y + 1u == height;
        return frame ? uint8_t{15} : static_cast<uint8_t>(1 + (index + y / 25 + x / 80) % 14);
    });
    DrawCaption(image, caption);
    return image;
}

std::vector<FittedShapeWriter::CaptionLine> FittedShapeWriter::CaptionLayout(uint16_t width, uint16_t height,
                                                                           const std::vector<std::string>& caption)
{
    // Each line in the largest form that fits: the 10-pixel face twice as large (first line
    // only), once, or the 7-pixel face.
    std::vector<CaptionLine> lines;
    int textHeight = 0;
    for (size_t i = 0; i < caption.size(); i++) {
        // Forms are tried largest first, and the first whose width plus an 8-pixel margin fits
        // wins. A line that fits none of them is left out of the caption altogether.
        for (const auto& [large, scale] : {std::pair{true, 2}, std::pair{true, 1}, std::pair{false, 1}}) {
            if (scale == 2 && i != 0)
                continue;
            if (LegibleText::Width(caption[i], large, scale) + 8 <= static_cast<int>(width)) {
                lines.push_back({caption[i], large, scale, 0, 0});
                // Each line adds its face height plus 2 pixels of spacing to the block.
                textHeight += LegibleText::Height(large, scale) + 2;
                break;
            }
        }
    }
    // If no line fits, or the block plus 6 pixels overflows the height, no caption is drawn at all
    // rather than part of one.
    if (lines.empty() || textHeight + 6 > static_cast<int>(height))
        return {};
    // The block is centred vertically: a height of 200 with a 40-pixel block starts the first line
    // at row 80.
    int y = (static_cast<int>(height) - textHeight) / 2;
    for (CaptionLine& line : lines) {
        line.x = static_cast<int>(width) / 2 - LegibleText::Width(line.text, line.large, line.scale) / 2;
        line.y = y;
        y += LegibleText::Height(line.large, line.scale) + 2;
    }
    return lines;
}

void FittedShapeWriter::DrawCaption(IndexedImage& image, const std::vector<std::string>& caption)
{
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    const std::vector<CaptionLine> lines =
        CaptionLayout(static_cast<uint16_t>(width), static_cast<uint16_t>(height), caption);
    if (lines.empty())
        return;
    int boxWidth = 0;
    for (const CaptionLine& line : lines)
        boxWidth = std::max(boxWidth, LegibleText::Width(line.text, line.large, line.scale));
    const int centreX = width / 2;
    const int top = lines.front().y;
    const int bottom = lines.back().y + LegibleText::Height(lines.back().large, lines.back().scale) + 2;
    // The box runs from 2 rows above the first line to 1 row past the last line's spacing, and 3
    // pixels beyond either side of the widest line. The bounds test skips row and column 0 and the
    // last row and column, so the white frame is never painted over.
    for (int by = top - 2; by < bottom + 1; by++)
        for (int bx = centreX - boxWidth / 2 - 3; bx < centreX + boxWidth / 2 + 3; bx++)
            if (bx > 0 && by > 0 && bx + 1 < width && by + 1 < height)
                image.pixels[static_cast<size_t>(by) * image.width + static_cast<size_t>(bx)] = 0;
    for (const CaptionLine& line : lines)
        LegibleText::Draw(image, line.text, line.x, line.y, 15, line.large, line.scale);
}

FittedShapeWriter::CaptionLine FittedShapeWriter::StripLayout(uint16_t width, uint16_t height,
                                                              const std::string& text)
{
    // The capitals of the 10-pixel face fill its rows 1 to 7.
    return {text, true, 1, static_cast<int>(width) / 2 - LegibleText::Width(text, true, 1) / 2,
            (static_cast<int>(height) - 8) / 2};
}

IndexedImage FittedShapeWriter::Strip(uint16_t width, uint16_t height, const std::string& text)
{
    IndexedImage image = IndexedImage::Make(width, height, [](uint32_t, uint32_t) { return uint8_t{0}; });
    const CaptionLine line = StripLayout(width, height, text);
    LegibleText::Draw(image, line.text, line.x, line.y, 15, line.large, line.scale);
    return image;
}

FittedShapeWriter::Result FittedShapeWriter::WriteStrip(uint32_t fileSize, uint16_t width, uint16_t height,
                                                        const std::string& text)
{
    // Centred on the screen through its origin, as the other pictures, though the games draw
    // it at a place of their own.
    Result result = Pack(Strip(width, height, text), fileSize);
    if (result.file.empty())
        throw std::runtime_error("the strip \"" + text + "\" does not fit an SHP file of " + std::to_string(fileSize) +
                                 " bytes");
    return result;
}

FittedShapeWriter::Result FittedShapeWriter::Pack(const IndexedImage& image, uint32_t fileSize)
{
    Result result;
    result.width = static_cast<uint16_t>(image.width);
    result.height = static_cast<uint16_t>(image.height);
    // The x origin is rounded down to a multiple of 8, so an 8-pixel-wide image gets 152 rather
    // than 156; y is centred without rounding.
    result.originX = static_cast<int16_t>((320 - static_cast<int>(image.width)) / 2 / 8 * 8);
    result.originY = static_cast<int16_t>((200 - static_cast<int>(image.height)) / 2);
    IlbmOptions options;
    options.originX = result.originX;
    options.originY = result.originY;
    result.file = Container(IlbmWriter::Write(image, options));
    // An oversized file is emptied, which is the failure Write and WriteStrip test for; a file
    // that fits is zero-padded to exactly fileSize.
    if (result.file.size() > fileSize)
        result.file.clear();
    else
        result.file.resize(fileSize, 0);
    return result;
}

FittedShapeWriter::Result FittedShapeWriter::Write(uint32_t index, uint32_t fileSize,
                                                   const std::vector<std::string>& caption)
{
    // Each size gets its caption laid out anew, so smaller pictures may show fewer caption lines
    // or none.
    static const uint16_t sizes[][2] = {{320, 200}, {160, 100}, {80, 48}, {64, 32}, {32, 16}, {16, 8}, {8, 8}};
    for (const auto& size : sizes) {
        Result result = Pack(Picture(index, size[0], size[1], caption), fileSize);
        if (!result.file.empty())
            return result;
    }
    throw std::runtime_error("no picture fits an SHP file of " + std::to_string(fileSize) + " bytes");
}
