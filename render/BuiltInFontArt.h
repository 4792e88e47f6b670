#pragma once
#include <cstdint>
#include <span>

// The designs of the built-in glyphs, turned into glyph tables by BuiltInFonts.
// `rows` holds one word per pixel row from `firstRow` down, '#' for ink and '.' for
// background, words separated by single spaces.
struct GlyphArt {
    uint8_t code;
    uint8_t firstRow;
    const char* rows;
};

// An accented letter: the base glyph moved down by `shift` rows, with the accent's ink
// (drawn from `accentRow` down) laid over it.
struct ComposedGlyph {
    uint8_t code;
    uint8_t base;
    uint8_t shift;
    uint8_t accentRow;
    const char* accent;
};

std::span<const GlyphArt> GetGlyphArt10();
std::span<const GlyphArt> GetGlyphArt7();
std::span<const ComposedGlyph> GetComposedGlyphs10();
std::span<const ComposedGlyph> GetComposedGlyphs7();
