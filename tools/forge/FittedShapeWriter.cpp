#include "tools/forge/FittedShapeWriter.h"

#include "tools/forge/IlbmWriter.h"
#include "tools/forge/ShpWriter.h"

#include <stdexcept>
#include <string>

std::vector<uint8_t> FittedShapeWriter::Container(const std::vector<uint8_t>& ilbm)
{
    return ShpWriter::Write(ilbm, 2);
}

IndexedImage FittedShapeWriter::Picture(uint32_t index, uint16_t width, uint16_t height)
{
    // Bands of colour that follow the file's number, inside a white frame.
    return IndexedImage::Make(width, height, [&](uint32_t x, uint32_t y) {
        const bool frame = x == 0 || y == 0 || x + 1u == width || y + 1u == height;
        return frame ? uint8_t{15} : static_cast<uint8_t>(1 + (index + y / 25 + x / 80) % 14);
    });
}

FittedShapeWriter::Result FittedShapeWriter::Write(uint32_t index, uint32_t fileSize)
{
    static const uint16_t sizes[][2] = {{320, 200}, {160, 100}, {80, 48}, {64, 32}, {32, 16}, {16, 8}, {8, 8}};
    for (const auto& size : sizes) {
        Result result;
        result.width = size[0];
        result.height = size[1];
        result.originX = static_cast<int16_t>((320 - size[0]) / 2 / 8 * 8);
        result.originY = static_cast<int16_t>((200 - size[1]) / 2);
        IlbmOptions options;
        options.originX = result.originX;
        options.originY = result.originY;
        result.file = Container(IlbmWriter::Write(Picture(index, size[0], size[1]), options));
        if (result.file.size() <= fileSize) {
            result.file.resize(fileSize, 0);
            return result;
        }
    }
    throw std::runtime_error("no picture fits an SHP file of " + std::to_string(fileSize) + " bytes");
}
