/*
 * Checks the built-in bitmap fonts' tables and how a renderer turns them into glyph textures. The
 * glyph table holds 16 bytes per row, height rows per code and 256 codes, with nonzero bytes as
 * ink; the parameterised test walks it for each font, and the last test reads a
 * RecordingRenderer's uploads to check caching and atlas layout.
 */
#include "render/BuiltInFonts.h"
#include "render/Font.h"
#include "render/TextureAtlas.h"
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {
struct FontCase {
    const char* name;
    uint16_t height;
    const uint8_t* (*widths)();
    const uint8_t* (*glyphs)();
    int capitalTop;    // first and last ink row of the capitals
    int capitalBottom;
};

const FontCase kFonts[] = {
    { "ten", 10, BuiltInFonts::GetWidths10, BuiltInFonts::GetGlyphs10, 1, 7 },
    { "seven", 7, BuiltInFonts::GetWidths7, BuiltInFonts::GetGlyphs7, 0, 4 },
};

// Lets gtest name a failing case by its font name instead of dumping its bytes.
void PrintTo(const FontCase& font, std::ostream* out)
{
    *out << font.name;
}

class BuiltInFontTest : public testing::TestWithParam<FontCase> {};

bool Ink(const FontCase& font, int code, int row, int column)
{
    // For the 10-pixel font, 'A' (65) at row 0, column 0 is byte (65 * 10 + 0) * 16 = 10400.
    return font.glyphs()[(code * font.height + row) * 16 + column] != 0;
}

// Draws a glyph as rows of '#' and '.', used both in failure messages and as the set key that
// proves glyphs distinct.
std::string Bitmap(const FontCase& font, int code)
{
    std::string bitmap;
    for (int row = 0; row < font.height; ++row) {
        for (int column = 0; column < 16; ++column) {
            bitmap.push_back(Ink(font, code, row, column) ? '#' : '.');
        }
        bitmap.push_back('\n');
    }
    return bitmap;
}
}

TEST_P(BuiltInFontTest, EveryGlyphLiesWithinItsWidthAndShowsSomething)
{
    const FontCase& font = GetParam();
    std::set<std::string> seen;
    for (int code = 0; code < 256; ++code) {
        const int width = font.widths()[code];
        bool anyInk = false;
        for (int row = 0; row < font.height; ++row) {
            for (int column = 0; column < 16; ++column) {
                if (!Ink(font, code, row, column)) {
                    continue;
                }
                anyInk = true;
                // The 10-pixel font's code 127 has ink and width 0: it never shows.
                if (!(font.height == 10 && code == 127)) {
                    EXPECT_LT(column, width) << "code " << code << " row " << row << "\n" << Bitmap(font, code);
                }
            }
        }
        // Space is exempt because it has a width yet no ink.
        if (width > 0 && code != ' ') {
            EXPECT_TRUE(anyInk) << "code " << code << " has a width but no glyph";
            // Legible: no two visible characters share a bitmap.
            EXPECT_TRUE(seen.insert(Bitmap(font, code)).second) << "code " << code << " repeats a glyph\n"
                                                                << Bitmap(font, code);
        }
    }
    for (int code = 'A'; code <= 'Z'; ++code) {
        // Starting past both ends makes a capital with no ink fail both checks below.
        int top = font.height;
        int bottom = -1;
        for (int row = 0; row < font.height; ++row) {
            for (int column = 0; column < 16; ++column) {
                if (Ink(font, code, row, column)) {
                    top = std::min(top, row);
                    bottom = std::max(bottom, row);
                }
            }
        }
        EXPECT_EQ(font.capitalTop, top) << static_cast<char>(code);
        EXPECT_EQ(font.capitalBottom, bottom) << static_cast<char>(code);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, BuiltInFontTest, testing::ValuesIn(kFonts),
    [](const testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

TEST(BuiltInFonts, RendererBuildsEachFontOnceAsAWhiteGlyphAtlas)
{
    RecordingRenderer renderer;
    Font* seven = renderer.GetDefaultFont(7);
    EXPECT_EQ(seven, renderer.GetDefaultFont(7));
    // The second request returns the cached font, so only one texture was uploaded.
    EXPECT_EQ(1u, renderer.Count("LoadPixelDataIntoTexture"));
    EXPECT_EQ(7, seven->GetHeight());
    EXPECT_EQ(6, seven->GetCharacterWidth('A'));

    Font* ten = renderer.GetDefaultFont(10);
    EXPECT_NE(seven, ten);
    EXPECT_EQ(ten, renderer.GetDefaultFont(12)); // any other height: the 10-pixel font
    EXPECT_EQ(2u, renderer.Count("LoadPixelDataIntoTexture"));
    EXPECT_EQ(10, ten->GetHeight());

    const TextureAtlas* atlas = ten->GetTextureAtlas();
    const auto& texture = renderer.textures.at(atlas->GetTextureId());
    // 'A' is 65, so in a grid of 16 cells of 16 pixels per row it sits in column 65 % 16 = 1 and
    // row 65 / 16 = 4; each pixel is four bytes, red first and alpha last.
    ASSERT_EQ(256, texture.width);
    ASSERT_EQ(256, texture.height);
    // Glyph 'A' sits in cell (1, 4); ink is opaque white, background transparent white.
    const uint8_t* glyphs = BuiltInFonts::GetGlyphs10();
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 16; ++column) {
            const size_t at = ((4 * 16 + row) * 256 + 1 * 16 + column) * 4;
            EXPECT_EQ(255, texture.pixels[at]);
            EXPECT_EQ(glyphs[('A' * 10 + row) * 16 + column] ? 255 : 0, texture.pixels[at + 3]);
        }
    }

    // A second renderer (another GL context) builds fonts of its own.
    RecordingRenderer other;
    EXPECT_NE(ten, other.GetDefaultFont(10));
    // Counts are kept per renderer, so the new one shows one upload of its own.
    EXPECT_EQ(1u, other.Count("LoadPixelDataIntoTexture"));
}
