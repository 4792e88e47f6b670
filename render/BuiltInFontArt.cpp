/*
 * Holds the designs of the two built-in fonts as spans over constant tables; neither height has
 * any composed accented letters, so those two spans are empty.
 */
#include "render/BuiltInFontArt.h"

namespace {
constexpr GlyphArt kArt10[] = {
    { 'A', 1, "..#.. .#.#. #...# #...# ##### #...# #...#" },
};
constexpr GlyphArt kArt7[] = {
    { 'A', 0, ".##. #..# #### #..# #..#" },
};
}

std::span<const GlyphArt> GetGlyphArt10()
{
    return kArt10;
}

std::span<const GlyphArt> GetGlyphArt7()
{
    return kArt7;
}

std::span<const ComposedGlyph> GetComposedGlyphs10()
{
    return {};
}

std::span<const ComposedGlyph> GetComposedGlyphs7()
{
    return {};
}
