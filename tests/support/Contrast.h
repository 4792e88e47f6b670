#pragma once
#include "render/EgaPalette.h"

#include <algorithm>
#include <cmath>

// How far apart two colours read to the eye: the contrast ratio of their relative luminances
// (sRGB weighting), from 1 (the same) to 21 (black on white). Text wants at least 4.5 against
// what it is drawn on.
inline double RelativeLuminance(const EgaColour& colour) {
    const auto linear = [](uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

inline double ContrastRatio(const EgaColour& a, const EgaColour& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline double ContrastRatio(int32_t egaA, int32_t egaB) {
    return ContrastRatio(GetEgaColour(egaA), GetEgaColour(egaB));
}
