#include "render/BuiltInFonts.h"
#include "render/Font.h"
#include "render/TextDrawList.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {
// A font without GL: only the widths matter to the lists.
std::unique_ptr<Font> MakeFont(const uint8_t* widths)
{
    return std::make_unique<Font>(widths, std::make_unique<TextureAtlas>(0, 16, 10, 16, 16, 0, 6));
}

std::unique_ptr<Font> MakeEvenFont(uint8_t width, std::map<char, uint8_t> exceptions = {})
{
    uint8_t widths[256];
    std::fill(std::begin(widths), std::end(widths), width);
    for (auto [c, w] : exceptions) {
        widths[static_cast<uint8_t>(c)] = w;
    }
    return MakeFont(widths);
}

std::string TextOf(const TextDrawList& list)
{
    std::string text;
    for (const GlyphItem& glyph : list.GetGlyphs()) {
        text.push_back(static_cast<char>(glyph.character));
    }
    return text;
}

// The glyphs of each line (same y), in order.
std::map<int16_t, std::string> Lines(const TextDrawList& list)
{
    std::map<int16_t, std::string> lines;
    for (const GlyphItem& glyph : list.GetGlyphs()) {
        lines[glyph.y].push_back(static_cast<char>(glyph.character));
    }
    return lines;
}
}

TEST(TextDrawList, PlacesTextByTheFontsWidths)
{
    auto font10 = MakeFont(BuiltInFonts::GetWidths10());
    auto font7 = MakeFont(BuiltInFonts::GetWidths7());
    TextDrawList list(font10.get());
    EXPECT_EQ(14, list.GetTextWidth("AB"));
    EXPECT_EQ(12, TextDrawList(font7.get()).GetTextWidth("AB"));
    // Bytes above 127 are read as unsigned codes.
    EXPECT_EQ(7 + 11, list.GetTextWidth("\xC0\xC6"));

    list.AddText("AB", 14, 10, 20);
    ASSERT_EQ(2u, list.GetGlyphs().size());
    EXPECT_EQ(10, list.GetGlyphs()[0].x);
    EXPECT_EQ(17, list.GetGlyphs()[1].x);
    EXPECT_EQ(20, list.GetGlyphs()[1].y);
    EXPECT_EQ('B', list.GetGlyphs()[1].character);
    EXPECT_EQ(14, list.GetGlyphs()[1].colour);

    list.Clear();
    EXPECT_TRUE(list.GetGlyphs().empty());
    EXPECT_EQ(font10.get(), list.GetFont());
    list.AddText("", 1, 0, 0);
    list.AddCentredText("", 1, 0, 0);
    list.AddTextClippedLeft("", 1, 0, 0, 10);
    EXPECT_TRUE(list.GetGlyphs().empty());
}

TEST(TextDrawList, CentresAndRightAlignsNumbers)
{
    auto font = MakeEvenFont(5);
    TextDrawList list(font.get());
    list.AddCentredText("ABC", 1, 160, 0); // 15 wide
    EXPECT_EQ(153, list.GetGlyphs()[0].x);

    auto font10 = MakeFont(BuiltInFonts::GetWidths10());
    TextDrawList numbers(font10.get());
    numbers.AddNumber(42, 3, 15, 100, 5); // "0" is 8 wide: one missing digit moves it 8
    EXPECT_EQ("42", TextOf(numbers));
    EXPECT_EQ(108, numbers.GetGlyphs()[0].x);
    numbers.Clear();
    numbers.AddNumber(65535, 3, 15, 100, 5); // longer than the field: moves left
    EXPECT_EQ("65535", TextOf(numbers));
    EXPECT_EQ(84, numbers.GetGlyphs()[0].x);
}

TEST(TextDrawList, ClipsOnTheLeftBehindDots)
{
    auto font = MakeEvenFont(7, { { '.', 3 }, { 'W', 40 } });
    TextDrawList list(font.get());
    list.AddTextClippedLeft("abcdefghij", 15, 50, 8, 30); // 70 wide
    EXPECT_EQ("...ghij", TextOf(list));
    EXPECT_EQ(50, list.GetGlyphs()[0].x);
    EXPECT_EQ(59, list.GetGlyphs()[3].x);

    list.Clear();
    list.AddTextClippedLeft("abcd", 15, 50, 8, 28); // exactly fits
    EXPECT_EQ("abcd", TextOf(list));

    list.Clear();
    list.AddTextClippedLeft("Wabc", 15, 0, 0, 30); // the first character alone is too wide
    EXPECT_EQ("...abc", TextOf(list));

    list.Clear();
    list.AddTextClippedLeft("abcW", 15, 0, 0, 30); // no tail fits: the dots alone
    EXPECT_EQ("...", TextOf(list));

    list.Clear();
    const std::string longText(1000, 'x'); // far beyond any fixed buffer
    list.AddTextClippedLeft(longText, 15, 0, 0, 70);
    EXPECT_EQ("..." + std::string(10, 'x'), TextOf(list));
}

TEST(TextDrawList, WrapsAtSixHundredPixels)
{
    auto font = MakeEvenFont(10);
    TextDrawList list(font.get());
    EXPECT_EQ(1, list.AddWrappedText("", 1, 0, 0));
    EXPECT_TRUE(list.GetGlyphs().empty());

    EXPECT_EQ(1, list.AddWrappedText("short line", 1, 0, 0));
    EXPECT_EQ("short line", TextOf(list));

    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string twelve = "aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa"; // 59 characters
    const std::string eleven = twelve.substr(0, 54);
    const Case cases[] = {
        // The space at 600 pixels ends the line and is dropped.
        { twelve + " aaaa aaaa aaaa", { twelve, "aaaa aaaa aaaa" } },
        { twelve + " b", { twelve, "b" } },
        // The last word is reached only by the line that passes 600 pixels: one more line.
        { eleven + " aaaaa", { eleven, "aaaaa" } },
        // Only the first space of a run is dropped; the others begin the next line.
        { twelve + "   c", { twelve, "  c" } },
        // A word longer than a line is cut.
        { std::string(100, 'w'), { std::string(59, 'w'), std::string(41, 'w') } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextDrawList wrapped(font.get());
        EXPECT_EQ(c.lines.size(), wrapped.AddWrappedText(c.text, 3, 20, 40));
        std::vector<std::string> lines;
        int16_t expectedY = 40;
        for (const auto& [y, line] : Lines(wrapped)) {
            EXPECT_EQ(expectedY, y);
            expectedY += 9;
            lines.push_back(line);
        }
        EXPECT_EQ(c.lines, lines);
        EXPECT_EQ(20, wrapped.GetGlyphs().front().x);
    }
}

// A long line's count and positions never wrap: every piece counts, each lies 9 pixels below
// the last, and pieces that would pass y 32767 are left out rather than drawn over the top.
TEST(TextDrawList, ALongLineCountsEveryPieceAndKeepsItsPositions)
{
    auto font = MakeEvenFont(10);
    const std::string text(306 * 59, 'w'); // 306 pieces of 59 characters
    struct Case {
        int16_t y;
        size_t added;
    };
    const Case cases[] = {{40, 306}, {32700, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        TextDrawList list(font.get());
        EXPECT_EQ(list.AddWrappedText(text, 3, 20, c.y), 306u);
        const auto lines = Lines(list);
        ASSERT_EQ(lines.size(), c.added);
        int expectedY = c.y;
        for (const auto& [y, line] : lines) {
            EXPECT_EQ(y, expectedY);
            EXPECT_EQ(line.size(), 59u);
            expectedY += 9;
        }
    }
}

TEST(TextDrawList, SplitsIntoTheNarrowestLines)
{
    auto font = MakeEvenFont(6);
    TextDrawList list(font.get());
    struct Case {
        std::string text;
        bool three;
        std::vector<std::string> lines;
        uint16_t width;
    };
    const Case cases[] = {
        { "AAA BBB", false, { "AAA", "BBB" }, 18 },
        { "NOSPACE", false, { "NOSPACE" }, 42 },
        { "A BB CCCC", false, { "A BB", "CCCC" }, 24 },
        { "AB CD EF", false, { "AB", "CD EF" }, 30 }, // ties keep the earlier candidate
        { "A B C", true, { "A", "B", "C" }, 6 },
        { "AA B", true, { "AA", "B" }, 12 },
        { "NOSPACE", true, { "NOSPACE" }, 42 },
        { "AAAA BB CCCCCC", true, { "AAAA", "BB", "CCCCCC" }, 36 },
        { "AAAAAA BB CC", true, { "AAAAAA", "BB", "CC" }, 36 },
        // Two spaces in a row leave an empty middle line; the last line is still kept.
        { "A  B", true, { "A", "B" }, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines { "stale" };
        const uint16_t width = c.three ? list.SplitIntoThreeLines(c.text, lines) : list.SplitIntoTwoLines(c.text, lines);
        EXPECT_EQ(c.lines, lines);
        EXPECT_EQ(c.width, width);
    }
    EXPECT_TRUE(list.GetGlyphs().empty());
}
