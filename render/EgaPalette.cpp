/*
 * Maps EGA colour indices 0-15 to fixed red, green and blue values, each channel being one of 0,
 * 85, 170 or 255.
 */
#include "render/EgaPalette.h"

namespace {
constexpr EgaColour kEgaPalette[16] = {
    { 0, 0, 0 },
    { 0, 0, 170 },
    { 0, 170, 0 },
    { 0, 170, 170 },
    { 170, 0, 0 },
    { 170, 0, 170 },
    { 170, 85, 0 },
    { 170, 170, 170 },
    { 85, 85, 85 },
    { 85, 85, 255 },
    { 85, 255, 85 },
    { 85, 255, 255 },
    { 255, 85, 85 },
    { 255, 85, 255 },
    { 255, 255, 85 },
    { 255, 255, 255 },
};
}

EgaColour GetEgaColour(int32_t index)
{
    if (index < 0 || index > 15) {
        return { 0, 0, 0 };
    }
    return kEgaPalette[index];
}
