// Content an edition chooses itself: pictures drawn for their places, taken in the first
// form that fits their slot, and compact fonts for lines set closer than the usual face.
#include "tools/forge/FittedGraphicsWriter.h"

#include "tests/forge/SmallGraphicsLayout.h"

#include "data/HuffmanTable.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/HuffmanEncoder.h"
#include "tools/forge/LegibleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A picture of stripes, whose bytes cost much, or of one colour, whose bytes cost little.
IndexedImage Striped(uint32_t width, uint32_t height)
{
    return IndexedImage::Make(width, height, [](uint32_t x, uint32_t y) { return static_cast<uint8_t>((x + y) % 16); });
}
IndexedImage Plain(uint32_t width, uint32_t height, uint8_t colour)
{
    return IndexedImage::Make(width, height, [colour](uint32_t, uint32_t) { return colour; });
}

} // namespace

TEST(DesignedContent, APictureTakesTheFirstOfItsFormsThatFitsAtItsOwnSize)
{
    const SmallLayout small(std::map<uint16_t, int32_t>{{6, 300}});
    FittedGraphicsWriter::SmallPictures own;
    own.designed[6] = {Striped(96, 40), Plain(48, 24, 1)};
    own.designed[11] = {Plain(40, 8, 9)}; // a masked picture
    const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout, own);
    EXPECT_EQ(r.sizes[6].width, 48);
    EXPECT_EQ(r.sizes[6].height, 24);
    EXPECT_EQ(small.Expand(r, 6), Plain(48, 24, 1).ToPlanes(false));
    EXPECT_EQ(r.sizes[11].width, 40);
    EXPECT_EQ(small.Expand(r, 11), Plain(40, 8, 9).ToPlanes(true));
    EXPECT_EQ(r.sizes[7].width, 64) << "the other pictures are the generator's own";

    own.designed[6] = {Striped(96, 40)};
    try {
        FittedGraphicsWriter::Write(small.layout, own);
        ADD_FAILURE() << "the striped picture fitted into 300 bytes";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("chunk 6 (designed picture of"), std::string::npos) << e.what();
    }
}

// A sprite drawn for its place keeps its size and its see-through pixels, and the sprite table
// holds that size; the games read entries 1 and 2 of a three-sprite table as 8 x 5 whatever the
// table says, so a sprite designed there must be that size.
TEST(DesignedContent, ASpriteKeepsItsSizeAndEntriesReadAs8By5MustBeThatSize)
{
    const IndexedImage bar = IndexedImage::Make(16, 2, [](uint32_t x, uint32_t) {
        return x < 10 ? uint8_t{14} : IndexedImage::transparent;
    });
    const IndexedImage dot = IndexedImage::Make(8, 5, [](uint32_t x, uint32_t y) {
        return x < 5 && y < 3 ? uint8_t{15} : IndexedImage::transparent;
    });
    SmallLayout small(std::map<uint16_t, int32_t>{});
    FittedGraphicsWriter::SmallPictures own;
    own.designed[13] = {bar};
    const FittedGraphicsWriter::Result four = FittedGraphicsWriter::Write(small.layout, own);
    EXPECT_EQ(small.Expand(four, 13), bar.ToPlanes(true));
    const std::vector<uint8_t> table = small.Expand(four, 2);
    ASSERT_EQ(table.size(), 4u * 16);
    EXPECT_EQ(std::vector<uint8_t>(table.begin(), table.begin() + 4), (std::vector<uint8_t>{2, 0, 2, 0}));

    // Sprites 14-16: a three-sprite table.
    small.layout.firstSprite = 14;
    own.designed = {{15, {dot}}};
    const FittedGraphicsWriter::Result three = FittedGraphicsWriter::Write(small.layout, own);
    EXPECT_EQ(small.Expand(three, 15), dot.ToPlanes(true));
    own.designed = {{15, {bar}}};
    try {
        FittedGraphicsWriter::Write(small.layout, own);
        ADD_FAILURE() << "a 16 x 2 sprite was taken where the games read 8 x 5";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("chunk 15 (designed sprite of 16 x 2) is read as 8 x 5"), std::string::npos)
            << e.what();
    }
}

// A compact font keeps the usual face's height and cells for all but the capitals, which are 5
// rows high and as wide as their ink and a column, so that "YOU:" takes 21 pixels.
TEST(DesignedContent, ACompactFontHasCapitalsFiveRowsHigh)
{
    const SmallLayout small(std::map<uint16_t, int32_t>{});
    FittedGraphicsWriter::SmallPictures own;
    own.compactFonts.insert(4);
    const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout, own);
    const std::vector<uint8_t> font = small.Expand(r, 4);
    const uint16_t height = static_cast<uint16_t>(font[0] | font[1] << 8);
    ASSERT_EQ(height, 8);
    const auto width = [&](char c) { return font[514 + static_cast<uint8_t>(c)]; };
    const auto rows = [&](char c) {
        const uint16_t offset = static_cast<uint16_t>(font[2 + 2 * static_cast<uint8_t>(c)] |
                                                      font[3 + 2 * static_cast<uint8_t>(c)] << 8);
        return std::vector<uint8_t>(font.begin() + offset, font.begin() + offset + height);
    };
    for (char c : {'A', 'W', 'z', '0', ' ', '.'})
        EXPECT_EQ(width(c), LegibleText::FontGlyph(static_cast<uint8_t>(c), 8).width) << c;
    EXPECT_EQ(width('Y') + width('O') + width('U') + width(':'), 21);
    for (char c = 'A'; c <= 'Z'; c++) {
        const std::vector<uint8_t> glyph = rows(c);
        EXPECT_NE(glyph[0], 0) << c;
        EXPECT_NE(glyph[4], 0) << c;
        EXPECT_EQ(glyph[5] | glyph[6] | glyph[7], 0) << c;
    }
    // Font 3 is not compact: its capitals are the 10-pixel face's, 7 rows high.
    const std::vector<uint8_t> usual = small.Expand(r, 3);
    const uint16_t offset = static_cast<uint16_t>(usual[2 + 2 * 'E'] | usual[3 + 2 * 'E'] << 8);
    EXPECT_NE(usual[offset + 6], 0);
}

// A narrow font sets each letter (and '?') as wide as its ink and one blank column, its ink
// from the cell's left: "RESET TO CLASSIC LOOK?" then fits a box 120 pixels wide. Digits,
// space and other punctuation keep the compact font's cells, and so do A to J, W and z, their
// ink centred; capitals stay 5 rows high.
TEST(DesignedContent, ANarrowFontSetsLettersAsWideAsTheirInk)
{
    const SmallLayout small(std::map<uint16_t, int32_t>{});
    FittedGraphicsWriter::SmallPictures own;
    own.compactFonts.insert(4);
    const std::vector<uint8_t> compact = small.Expand(FittedGraphicsWriter::Write(small.layout, own), 4);
    own.narrowFonts.insert(4);
    const std::vector<uint8_t> narrow = small.Expand(FittedGraphicsWriter::Write(small.layout, own), 4);
    const uint16_t height = static_cast<uint16_t>(narrow[0] | narrow[1] << 8);
    ASSERT_EQ(height, 8);
    const auto width = [](const std::vector<uint8_t>& font, char c) {
        return int{font[514 + static_cast<uint8_t>(c)]};
    };
    const auto rows = [&](const std::vector<uint8_t>& font, char c) {
        const size_t offset = font[2 + 2 * static_cast<uint8_t>(c)] | font[3 + 2 * static_cast<uint8_t>(c)] << 8;
        return std::vector<uint8_t>(font.begin() + static_cast<std::ptrdiff_t>(offset),
                                    font.begin() + static_cast<std::ptrdiff_t>(offset + height));
    };
    const auto ink = [&](const std::vector<uint8_t>& font, char c) {
        int left = 8;
        int right = -1;
        for (uint8_t row : rows(font, c))
            for (int column = 0; column < 8; column++)
                if (row & (0x80 >> column)) {
                    left = std::min(left, column);
                    right = std::max(right, column);
                }
        return std::pair{left, right};
    };
    for (const char c : std::string("KLORSTUZMNPQVXYabemnorstuvw?")) {
        const auto [left, right] = ink(narrow, c);
        EXPECT_EQ(left, 0) << c;
        EXPECT_EQ(width(narrow, c), right + 2) << c;
        EXPECT_LE(width(narrow, c), width(compact, c)) << c;
    }
    for (const char c : std::string("ABCDEFGHIJWz0123456789 .,:'!-/")) {
        EXPECT_EQ(width(narrow, c), width(compact, c)) << c;
        const auto [left, right] = ink(narrow, c);
        if (right >= left && c != ',' && c != '.' && c != ':' && c != '\'' && c != '!') {
            EXPECT_LE(std::abs(left - (width(narrow, c) - 1 - right)), 1) << c << " is centred";
        }
    }
    for (char c = 'A'; c <= 'Z'; c++) {
        const std::vector<uint8_t> glyph = rows(narrow, c);
        EXPECT_NE(glyph[0], 0) << c;
        EXPECT_NE(glyph[4], 0) << c;
        EXPECT_EQ(glyph[5] | glyph[6] | glyph[7], 0) << c;
    }
    int classicLook = 0;
    for (const char c : std::string("RESET TO CLASSIC LOOK?"))
        classicLook += width(narrow, c);
    EXPECT_LE(classicLook, 114);
}

// The high-score table's zero (code 129) is a plain oval, as wide as the face's slashed one.
TEST(DesignedContent, TheHighScoreZeroIsAPlainOval)
{
    const LegibleText::Glyph zero = LegibleText::FontGlyph(129, 9);
    const LegibleText::Glyph face = LegibleText::FontGlyph('0', 9);
    EXPECT_EQ(zero.width, face.width);
    EXPECT_NE(zero.rows, face.rows);
    const std::vector<uint8_t> oval{0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70, 0, 0};
    EXPECT_EQ(zero.rows, oval);
    EXPECT_EQ(LegibleText::FontGlyph(130, 9).rows, LegibleText::FontGlyph('1', 9).rows);
}
