#include "tools/forge/FittedGraphicsWriter.h"

#include "tests/forge/SmallGraphicsLayout.h"

#include "data/EgaPlanar.h"
#include "data/HuffmanTable.h"
#include "platform/ByteReader.h"
#include "tools/forge/FittedShapeWriter.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/HuffmanEncoder.h"
#include "tools/forge/LegibleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>

namespace {

TEST(FittedGraphicsWriter, GivesRoomyChunksTheRichestContentAndTightOnesLess)
{
    // Picture 6 gets 40 bytes: a 64 x 64 picture of 2048 bytes cannot fit, a plain small one can.
    // The level text of level 1 gets room for a few lines only.
    const SmallLayout small({{6, 40}, {29, 30}});
    const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout);
    EXPECT_EQ(r.file.size(), static_cast<size_t>(small.offsets.back()));
    EXPECT_EQ(r.sizes[5].width, 64);
    EXPECT_EQ(r.sizes[5].height, 64);
    EXPECT_LT(r.sizes[6].width * r.sizes[6].height, 64 * 64);
    EXPECT_GT(r.sizes[6].width * r.sizes[6].height, 0);
    ASSERT_EQ(r.fontHeights.size(), 2u);
    ASSERT_EQ(r.areaNameCounts.size(), 3u);
    EXPECT_EQ(r.areaNameCounts[0], 8);
    EXPECT_LT(r.areaNameCounts[1], 8);
    EXPECT_GE(r.areaNameCounts[1], 1);
}

TEST(FittedGraphicsWriter, FailsLoudlyWhenNotEvenThePlainestContentFits)
{
    for (uint16_t chunk : {uint16_t{3}, uint16_t{7}, uint16_t{17}, uint16_t{28}}) {
        const SmallLayout small({{chunk, 4}});
        try {
            FittedGraphicsWriter::Write(small.layout);
            ADD_FAILURE() << "chunk " << chunk << " fitted into 4 bytes";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("chunk " + std::to_string(chunk) + " "), std::string::npos)
                << e.what();
        }
    }
}

// Rows of a glyph as '#' and '.', one word per row.
std::string Art(const std::vector<uint8_t>& rows, int width)
{
    std::string art;
    for (uint8_t row : rows) {
        art += art.empty() ? "" : " ";
        for (int x = 0; x < width; x++)
            art += row & (0x80 >> x) ? '#' : '.';
    }
    return art;
}

TEST(LegibleText, CutsTheTenPixelFaceToTheFontsHeightKeepingDescenders)
{
    struct Case {
        uint8_t code;
        uint16_t height;
        const char* art;
    } cases[] = {
        // Row 0 of the face (accents only) is left out: capitals start at the top.
        {'E', 9, "##### #.... #.... ####. #.... #.... ##### ..... ....."},
        // At 9 rows the descender fits; at 8 the letter moves up one row to keep it.
        {'g', 9, "..... ..... .#### #...# #...# #...# .#### ....# .###."},
        {'g', 8, "..... .#### #...# #...# #...# .#### ....# .###."},
        // Lower-case m is drawn narrower, within one byte.
        {'m', 9, "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.# ..... ....."},
        // The high-score digits are the digits.
        {131, 9, ".###. #...# ....# ...#. ..#.. .#... ##### ..... ....."},
    };
    for (const Case& c : cases) {
        const LegibleText::Glyph glyph = LegibleText::FontGlyph(c.code, c.height);
        EXPECT_EQ(Art(glyph.rows, 5), c.art) << "code " << int(c.code) << " at " << c.height;
        EXPECT_GT(glyph.width, 0) << "code " << int(c.code);
        EXPECT_LE(glyph.width, 8) << "code " << int(c.code);
    }
    EXPECT_EQ(LegibleText::FontGlyph(200, 9).width, 0) << "no glyph above the high-score digits";
}

TEST(FittedGraphicsWriter, FontsHoldTheLegibleFaceForEveryCharacterTheGamesWrite)
{
    const SmallLayout small({});
    const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout);
    ASSERT_EQ(r.fontHeights, (std::vector<uint16_t>{9, 8})) << "font 3 for 9-pixel lines, font 4 for 8";
    for (uint16_t chunk : {uint16_t{3}, uint16_t{4}}) {
        const std::vector<uint8_t> font = small.Expand(r, chunk);
        const uint16_t height = static_cast<uint16_t>(font[0] | font[1] << 8);
        ASSERT_EQ(height, r.fontHeights[chunk - 3u]);
        std::string missing;
        for (int code = 32; code < 139; code++) {
            if (code > 126 && code < 129)
                continue;
            const uint16_t offset = static_cast<uint16_t>(font[2 + 2 * code] | font[3 + 2 * code] << 8);
            const uint8_t width = font[514 + code];
            const LegibleText::Glyph expected = LegibleText::FontGlyph(static_cast<uint8_t>(code), height);
            if (offset == 0 || width != expected.width) {
                missing += static_cast<char>(code < 127 ? code : '#');
                continue;
            }
            ASSERT_LE(offset + height, font.size()) << "code " << code;
            const std::vector<uint8_t> rows(font.begin() + offset, font.begin() + offset + height);
            EXPECT_EQ(Art(rows, 8), Art(expected.rows, 8)) << "code " << code << " in font " << chunk;
        }
        EXPECT_EQ(missing, "") << "font " << chunk;
    }
}

TEST(FittedGraphicsWriter, PicturesWithRoomShowTheirChunkNumberInDigits)
{
    const SmallLayout small({});
    const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout);
    for (uint16_t chunk : {uint16_t{5}, uint16_t{10}}) {
        ASSERT_EQ(r.sizes[chunk].width, 64);
        ASSERT_EQ(r.sizes[chunk].height, 64);
        const std::vector<uint8_t> planes = small.Expand(r, chunk);
        // The colour of each pixel from the four planes of 64 x 64 / 8 bytes each.
        const auto colour = [&](int x, int y) {
            int value = 0;
            for (int plane = 0; plane < 4; plane++)
                if (planes[plane * 512 + y * 8 + x / 8] & (0x80 >> (x % 8)))
                    value |= 1 << plane;
            return value;
        };
        const uint8_t fill = static_cast<uint8_t>(1 + chunk % 15);
        const uint8_t digits = LegibleText::Contrast(fill);
        // The number's digits, in the 10-pixel face, across the upper quarter.
        IndexedImage expected = IndexedImage::Make(64, 64, [](uint32_t, uint32_t) { return uint8_t{16}; });
        LegibleText::DrawNumber(expected, chunk, digits);
        size_t inked = 0;
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++) {
                if (expected.At(x, y) == 16)
                    continue;
                inked++;
                EXPECT_EQ(colour(x, y), digits) << "chunk " << chunk << " at " << x << ", " << y;
            }
        EXPECT_GT(inked, 10u) << "chunk " << chunk;
        EXPECT_EQ(colour(1, 1), fill) << "the fill still tells the chunk by its colour";
    }
}

} // namespace

// The menu cursor is made at the size of its place, not the largest that fits: see-through
// down to an arrow in the pictures drawn with colour 5 transparent, the arrow alone on black
// in the others; a slot too small for it fails naming the cursor.
TEST(FittedGraphicsWriter, MenuCursorIsAnArrowAtTheCursorsSize)
{
    struct Case {
        uint16_t chunk;
        uint16_t height;
        uint16_t arrowTop;
        uint8_t background;
    } cases[] = {{7, 35, 26, 5}, {10, 9, 0, 0}};
    for (const Case& c : cases) {
        const SmallLayout small(std::map<uint16_t, int32_t>{});
        const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout, {c.chunk, 0});
        ASSERT_EQ(r.sizes[c.chunk].width, 32) << "chunk " << c.chunk;
        ASSERT_EQ(r.sizes[c.chunk].height, c.height) << "chunk " << c.chunk;
        EXPECT_EQ(r.sizes[c.chunk == 7 ? 10 : 7].width, 64) << "other pictures keep their size";
        const std::vector<uint8_t> planes = small.Expand(r, c.chunk);
        ASSERT_EQ(planes.size(), 4u * 4 * c.height);
        const auto colour = [&](int x, int y) {
            int value = 0;
            for (int plane = 0; plane < 4; plane++)
                if (planes[(plane * c.height + y) * 4 + x / 8] & (0x80 >> (x % 8)))
                    value |= 1 << plane;
            return value;
        };
        std::string art;
        for (int y = c.arrowTop; y < c.arrowTop + 9; y++) {
            art += art.empty() ? "" : " ";
            for (int x = 0; x < 32; x++)
                art += colour(x, y) == 14 ? '#' : colour(x, y) == 0 ? 'o' : colour(x, y) == c.background ? '.' : '?';
        }
        if (c.background == 0)
            std::replace(art.begin(), art.end(), '.', 'o');
        const std::string arrow = ".................oooooooo....... "
                                  ".................o######ooo..... "
                                  "...ooooooooooooooo########ooo... "
                                  "...o########################ooo. "
                                  "...o##########################o. "
                                  "...o########################ooo. "
                                  "...ooooooooooooooo########ooo... "
                                  ".................o######ooo..... "
                                  ".................oooooooo.......";
        std::string expected = arrow;
        if (c.background == 0)
            std::replace(expected.begin(), expected.end(), '.', 'o');
        EXPECT_EQ(art, expected) << "chunk " << c.chunk;
        for (int y = 0; y < c.arrowTop; y++)
            for (int x = 0; x < 32; x++)
                ASSERT_EQ(colour(x, y), 5) << "see-through above the arrow, at " << x << ", " << y;
    }
    const SmallLayout tight(std::map<uint16_t, int32_t>{{7, 40}});
    try {
        FittedGraphicsWriter::Write(tight.layout, {7, 0});
        ADD_FAILURE() << "the cursor fitted into 40 bytes";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("chunk 7 (menu cursor)"), std::string::npos) << e.what();
    }
}

// The radar needle is a white dot of 8 x 5 pixels, see-through round it, where the largest
// sprite that fits would cover the radar; a white block where the slot is too small for the
// dot (in this dictionary the block's bytes are cheaper); a slot too small for either fails.
TEST(FittedGraphicsWriter, RadarNeedleIsADotAtTheNeedlesSize)
{
    struct Case {
        int32_t slot;
        const char* art;
    } cases[] = {
        {3000, "....#... ...###.. ..#####. ...###.. ....#..."},
        {30, "######## ######## ######## ######## ########"},
    };
    for (const Case& c : cases) {
        const SmallLayout small(std::map<uint16_t, int32_t>{{14, c.slot}});
        const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout, {0, 14});
        ASSERT_EQ(r.sizes[14].width, 8);
        ASSERT_EQ(r.sizes[14].height, 5);
        EXPECT_EQ(r.sizes[13].width, 64) << "other sprites keep their size";
        const std::vector<uint8_t> planes = small.Expand(r, 14);
        ASSERT_EQ(planes.size(), 5u * 5);
        // The mask plane first (a set bit is see-through), then the four colour planes.
        std::string art;
        for (int y = 0; y < 5; y++) {
            art += art.empty() ? "" : " ";
            for (int x = 0; x < 8; x++) {
                const uint8_t bit = static_cast<uint8_t>(0x80 >> x);
                int colour = 0;
                for (int plane = 0; plane < 4; plane++)
                    if (planes[(1 + plane) * 5 + y] & bit)
                        colour |= 1 << plane;
                art += planes[y] & bit ? '.' : colour == 15 ? '#' : '?';
            }
        }
        EXPECT_EQ(art, c.art) << "slot " << c.slot;
    }
    const SmallLayout tight(std::map<uint16_t, int32_t>{{14, 20}});
    EXPECT_THROW(FittedGraphicsWriter::Write(tight.layout, {0, 14}), std::runtime_error);
}

// A picture whose place bounds its size is made no larger than its room, in the richest form
// that fits: a face framed with its number, a gem 8 pixels wide with its number's digits one
// above the other below two rows of its fill, an ending with its caption on its framed
// colour; a slot too small for the room takes a smaller size inside it.
TEST(FittedGraphicsWriter, PlacedPicturesKeepToTheirRoom)
{
    const SmallLayout small(std::map<uint16_t, int32_t>{{7, 20000}, {9, 200}});
    FittedGraphicsWriter::SmallPictures placed;
    placed.placed = {{5, {{64, 40}, {}}},
                     {10, {{8, 18}, {}}},
                     {7, {{320, 120}, {"THE END", "The game is won"}}},
                     {9, {{64, 40}, {}}}};
    const FittedGraphicsWriter::Result r = FittedGraphicsWriter::Write(small.layout, placed);
    const auto expectSize = [&](uint16_t chunk, uint16_t width, uint16_t height) {
        EXPECT_EQ(r.sizes[chunk].width, width) << "chunk " << chunk;
        EXPECT_EQ(r.sizes[chunk].height, height) << "chunk " << chunk;
    };
    expectSize(5, 64, 40);
    expectSize(10, 8, 18);
    expectSize(7, 320, 120);
    EXPECT_LT(r.sizes[9].width * r.sizes[9].height, 64 * 40) << "a tight slot";
    EXPECT_LE(r.sizes[9].height, 40) << "a tight slot";
    expectSize(6, 64, 64);

    // The picture's colours from its four planes.
    const auto colours = [&](uint16_t chunk) {
        const std::vector<uint8_t> planes = small.Expand(r, chunk);
        const int width = r.sizes[chunk].width;
        const int height = r.sizes[chunk].height;
        const size_t plane = static_cast<size_t>(width / 8) * height;
        IndexedImage image = IndexedImage::Make(width, height, [&](uint32_t x, uint32_t y) {
            uint8_t value = 0;
            for (size_t p = 0; p < 4; p++)
                if (planes[p * plane + y * (width / 8) + x / 8] & (0x80 >> (x % 8)))
                    value = static_cast<uint8_t>(value | 1 << p);
            return value;
        });
        return image;
    };
    // Chunk 10: fill 11, black digits 1 and 0 of the 10-pixel face.
    const IndexedImage gem = colours(10);
    std::string art;
    for (uint32_t y = 0; y < 18; y++) {
        art += art.empty() ? "" : " ";
        for (uint32_t x = 0; x < 8; x++)
            art += gem.At(x, y) == 11 ? '.' : gem.At(x, y) == 0 ? '#' : '?';
    }
    IndexedImage expected = IndexedImage::Make(8, 18, [](uint32_t, uint32_t) { return uint8_t{11}; });
    LegibleText::Draw(expected, "1", 1, 1, 0, true, 1);
    LegibleText::Draw(expected, "0", 1, 9, 0, true, 1);
    std::string expectedArt;
    for (uint32_t y = 0; y < 18; y++) {
        expectedArt += expectedArt.empty() ? "" : " ";
        for (uint32_t x = 0; x < 8; x++)
            expectedArt += expected.At(x, y) == 11 ? '.' : '#';
    }
    EXPECT_EQ(art, expectedArt);
    EXPECT_EQ(art.substr(0, 17), "........ ........") << "two rows of fill first";

    // Chunk 7: its fill round a black box with the caption's first line twice as large.
    const IndexedImage ending = colours(7);
    EXPECT_EQ(ending.At(1, 1), 8);
    const auto lines = FittedShapeWriter::CaptionLayout(320, 120, {"THE END", "The game is won"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].scale, 2);
    IndexedImage caption = IndexedImage::Make(320, 120, [](uint32_t, uint32_t) { return uint8_t{16}; });
    for (const auto& line : lines)
        LegibleText::Draw(caption, line.text, line.x, line.y, 15, line.large, line.scale);
    size_t inked = 0;
    for (uint32_t y = 0; y < 120; y++)
        for (uint32_t x = 0; x < 320; x++)
            if (caption.At(x, y) == 15) {
                inked++;
                EXPECT_EQ(ending.At(x, y), 15) << "caption at " << x << ", " << y;
            } else if (x >= static_cast<uint32_t>(lines[0].x) && y >= static_cast<uint32_t>(lines[0].y) &&
                       y < static_cast<uint32_t>(lines[0].y + 20) &&
                       x < static_cast<uint32_t>(lines[0].x + LegibleText::Width("THE END", true, 2))) {
                EXPECT_EQ(ending.At(x, y), 0) << "the box at " << x << ", " << y;
            }
    EXPECT_GT(inked, 200u);
}
