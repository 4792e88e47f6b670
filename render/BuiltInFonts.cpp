/*
 * Turns the glyph designs into flat pixel tables, one per font height, each built once on first
 * request and kept for the rest of the program. A table starts all zero, draws every plain glyph
 * from its art, then builds the composed glyphs out of glyphs already in the table. Codes without
 * art therefore stay blank, and a composed glyph's base must be drawn before it.
 */
#include "render/BuiltInFonts.h"

#include "render/BuiltInFontArt.h"

#include <array>
#include <vector>

namespace {
template <uint16_t Height> class GlyphTable {
public:
    GlyphTable(std::span<const GlyphArt> art, std::span<const ComposedGlyph> composed)
    {
        for (const GlyphArt& glyph : art) {
            Draw(glyph);
        }
        for (const ComposedGlyph& glyph : composed) {
            Compose(glyph);
        }
    }

    const uint8_t* Data() const { return pixels.data(); }

private:
    // Glyph code first, then row, then 16 columns: in the 10-row table, code 65, row 1, column 2
    // is byte (65 * 10 + 1) * 16 + 2 = 10418.
    uint8_t& At(uint32_t code, uint32_t row, uint32_t column) { return pixels[(code * Height + row) * 16 + column]; }

    void Draw(const GlyphArt& glyph)
    {
        uint32_t row = glyph.firstRow;
        uint32_t column = 0;
        // A space ends one row word and starts the next row at column 0; any character other than
        // '#' writes background, and pixels past the height or 16 columns are dropped while the
        // column still advances.
        for (const char* p = glyph.rows; *p != '\0'; ++p) {
            if (*p == ' ') {
                ++row;
                column = 0;
                continue;
            }
            if (row < Height && column < 16) {
                At(glyph.code, row, column) = *p == '#' ? 1 : 0;
            }
            ++column;
        }
    }

    void Compose(const ComposedGlyph& glyph)
    {
        for (uint32_t row = 0; row < Height; ++row) {
            for (uint32_t column = 0; column < 16; ++column) {
                // Height marks a source row above the base glyph, so the top `shift` rows come out
                // blank; with shift 2, row 2 takes base row 0.
                const uint32_t from = row >= glyph.shift ? row - glyph.shift : Height;
                At(glyph.code, row, column) = from < Height ? At(glyph.base, from, column) : 0;
            }
        }
        uint32_t row = glyph.accentRow;
        uint32_t column = 0;
        for (const char* p = glyph.accent; *p != '\0'; ++p) {
            if (*p == ' ') {
                ++row;
                column = 0;
                continue;
            }
            // Only '#' adds ink, so the accent's '.' leave the shifted base showing through.
            if (*p == '#' && row < Height && column < 16) {
                At(glyph.code, row, column) = 1;
            }
            ++column;
        }
    }

    std::array<uint8_t, 256 * Height * 16> pixels {};
};
}

const uint8_t* BuiltInFonts::GetGlyphs10()
{
    // The function-local static is built on the first call only, and the returned pointer stays
    // valid until the program ends.
    static const GlyphTable<10> table(GetGlyphArt10(), GetComposedGlyphs10());
    return table.Data();
}

const uint8_t* BuiltInFonts::GetGlyphs7()
{
    static const GlyphTable<7> table(GetGlyphArt7(), GetComposedGlyphs7());
    return table.Data();
}
