#include "gui/MessageLines.h"

#include "render/Font.h"
#include "render/TextDrawList.h"
#include "render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every character 4 pixels wide, so widths are easy to count.
std::unique_ptr<Font> FourPixelFont()
{
    std::array<uint8_t, 256> widths{};
    widths.fill(4);
    return std::make_unique<Font>(widths.data(), std::make_unique<TextureAtlas>(0, 16, 10, 16, 16, 0, 6));
}

class MessageLinesTest : public ::testing::Test {
protected:
    std::unique_ptr<Font> font = FourPixelFont();
    TextDrawList list{font.get()};
};

}

TEST_F(MessageLinesTest, BreaksAtSpacesAndCutsWordsWiderThanALine)
{
    struct Case {
        const char* name;
        std::string text;
        uint16_t width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits", "short text", 40, {"short text"}},
        {"exactly fits", "abcd efgh", 36, {"abcd efgh"}},
        {"at spaces", "one two three four", 40, {"one two", "three four"}},
        {"a long word", "in /a/very/long/path.sav now", 32, {"in", "/a/very/", "long/pat", "h.sav", "now"}},
        {"spaces collapse", "a  b", 40, {"a b"}},
        {"empty", "", 40, {""}},
        {"narrower than a character", "ab", 2, {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakIntoLines(list, c.text, c.width), c.lines) << c.name;
}

// A failure's text in a box of a few lines: the path in it gives up characters from its middle,
// as many as it must and no more; a text without such a word loses its middle lines. What went
// wrong (the first words) and why (the last) stay on screen.
TEST_F(MessageLinesTest, WithinALineBoundTheLongestWordGivesWayFirst)
{
    const std::string path = "/home/" + std::string(60, 'p') + "/GAME.sav";
    struct Case {
        const char* name;
        std::string text;
        size_t maximumLines;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits", "Unable to write to file /a.sav: the disk is full", 8,
         {"Unable to", "write to", "file", "/a.sav:", "the disk", "is full"}},
        {"a long path", "Unable to write " + path + ": the disk is full", 7,
         {"Unable to", "write", "/home/pppp", "pppp...ppp", "p/GAME.sav", ": the disk", "is full"}},
        {"a long path, at its shortest", "Unable to write " + path + ": the disk is full", 6,
         {"Unable to", "write", "/home/ppp.", "..GAME.sav", ": the disk", "is full"}},
        {"too long still", "Unable to write " + path + ": the disk is full", 5,
         {"Unable to", "write", "...", "the disk", "is full"}},
        {"no long word", "one two three four five six seven eight nine ten", 4,
         {"one two", "...", "eight nine", "ten"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = BreakIntoLinesWithin(list, c.text, 40, c.maximumLines);
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_LE(lines.size(), c.maximumLines) << c.name;
    }
}
