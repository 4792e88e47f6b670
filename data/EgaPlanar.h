#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// EGA bit-plane images turned into RGBA pixels. Within a plane byte k holds pixels 8k to
// 8k + 7, bit 7 first, row after row; colour plane k adds 2^k to the EGA colour index.
namespace EgaPlanar {

// The 16 EGA colours as red, green, blue.
constexpr std::array<std::array<uint8_t, 3>, 16> palette{{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

// Colour index that the games draw see-through in some picture ranges.
constexpr uint8_t transparentColour = 5;

// Writes the pixels of `planeCount` planes of `planeSize` bytes each (4 colour planes, or a
// mask plane and 4 colour planes when `masked`) into `rgba`, an image of `stride` x `rows`
// pixels. Pixels outside `width` x `height` (and so outside the buffer) are dropped: a
// plane that holds more than the image never writes past it. A set mask bit, or colour 5
// when `colour5Transparent`, gives (0, 0, 0, 0); any other pixel its colour, alpha 255.
void ToRgba(const uint8_t* planes, size_t planeSize, bool masked, bool colour5Transparent, uint32_t width,
            uint32_t height, uint8_t* rgba, uint32_t stride, uint32_t rows);

// Repeats the last column and row of a `width` x `height` image once into a texture of
// `stride` x `rows` pixels, so filtered drawing at the image edge does not blend with the
// texture's empty area. The corner pixel stays as it is.
void FillEdges(uint8_t* rgba, uint32_t width, uint32_t height, uint32_t stride, uint32_t rows);

} // namespace EgaPlanar
