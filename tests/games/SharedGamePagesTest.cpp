// The status bar, ending picture and controls summary that Wyrmfallow and Thornreach share,
// on each game's own graphics archive: recorded calls, and the status bar's pixels on a real
// context.
#include "engine/SharedGamePages.h"
#include "games/thornreach/ThornreachDataFiles.h"
#include "games/wyrmfallow/WyrmfallowDataFiles.h"
#include "gui/GuiKeys.h"
#include "platform/PlayerInput.h"
#include "render/RendererOpenGL.h"
#include "tests/games/PagesTestSupport.h"
#include "tests/support/FatalErrorTrap.h"

#include <gtest/gtest.h>

namespace {

using namespace PagesTest;

// Pairs a game's name, used as the test suffix, with the function that returns its graphics
// archive layout.
struct SharedGame {
    const char* name;
    const GraphicsArchiveLayout& (*layout)();
};

const SharedGame sharedGames[] = {
    {"Wyrmfallow", &WyrmfallowDataFiles::GetGraphicsArchiveLayout},
    {"Thornreach", &ThornreachDataFiles::GetGraphicsArchiveLayout},
};

// Members are built in declaration order, so renderer exists before graphics and pages take it in
// their initialisers. Every instance draws on a recording renderer, so drawing yields a list of
// calls and no pixels.
class SharedPages : public ::testing::TestWithParam<SharedGame> {
protected:
    FatalErrorTrap trap;
    RecordingRenderer renderer;
    GameGraphics graphics{GetParam().layout(), renderer};
    SharedGamePages pages{renderer};

    // The inventory built from contents lives until Record returns. Only the calls made while the
    // status bar is drawn are returned.
    std::vector<RecordingRenderer::Call> DrawStatusBar(uint16_t health, const std::string& text,
                                                       const Contents& contents)
    {
        const auto inventory = MakeInventory(contents);
        return Record(renderer, [&] { pages.DrawStatusBar(graphics.archive, health, text, *inventory); });
    }
};

INSTANTIATE_TEST_SUITE_P(ThirdAndFourthGames, SharedPages, ::testing::ValuesIn(sharedGames),
                         [](const auto& info) { return std::string(info.param.name); });

// The face picture follows health in quarters: 0 gives 6, 1–25 give 11, 26–50 give 10, 51–75 give
// 9, and 76 and above give 8, including 250, which is past 100. Each case also passes the face
// position 80,134 and the number's right edge 112 to the helper.
TEST_P(SharedPages, FaceAndHealthNumberFollowTheHealth)
{
    struct Case {
        uint16_t health;
        int face;
    };
    const Case cases[] = {{0, 6},  {1, 11}, {25, 11}, {26, 10}, {50, 10},
                          {51, 9}, {75, 9}, {76, 8},  {100, 8}, {250, 8}};
    for (const Case& c : cases)
        ExpectFaceAndHealthNumber(DrawStatusBar(c.health, "", {}), graphics, c.health, c.face, "80,134", 112);
}

// The call order is fixed: background picture 5, then the face (11 for health 5), then each held
// gem, then the text, then one tiles call that holds every number.
TEST_P(SharedPages, PicturesThenTextThenEveryCounterInTiles)
{
    Contents contents;
    contents.keys = {2, 0, 1, 0};
    contents.zappers = 0;
    contents.xterminators = 12;
    contents.potions = 99;
    contents.gems = {1, 0, 0, 1, 0};
    contents.scrolls = {1, 1, 1, 1, 1, 1, 1, 1}; // this bar shows no scrolls
    const auto calls = DrawStatusBar(5, "Hall 3", contents);

    EXPECT_EQ(Describe(calls, graphics),
              (std::vector<std::string>{"Picture 5 at 0,120", "Picture 11 at 80,134", "Picture 14 at 256,173",
                                        "Picture 17 at 280,173", "Text", "Tiles"}));

    // add appends the tiles of a number whose last digit ends at rightX. The expected order is
    // health, then the four key counts in index order (2, 0, 1, 0 placed in a two-by-two grid at
    // 208 and 232 by 150 and 177), then zappers, Xterminators and potions at x 176.
    std::vector<PlacedTile> expected;
    const auto add = [&](const std::string& digits, int rightX, int y) {
        const auto number = NumberTiles(digits, rightX, y);
        expected.insert(expected.end(), number.begin(), number.end());
    };
    add("5", 112, 177);
    add("2", 208, 150);
    add("0", 232, 177);
    add("1", 232, 150);
    add("0", 208, 177);
    add("0", 176, 138);
    add("12", 176, 156);
    add("99", 176, 174);
    const auto* tiles = Only(calls, "RenderTiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(TilesOf(*tiles), expected);
    EXPECT_EQ(tiles->atlas, graphics.archive.GetTiles8Atlas());

    const auto* text = Only(calls, "RenderText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font, graphics.archive.GetFont(3));
    const int width = TextDrawList(text->font).GetTextWidth("Hall 3");
    // The text is centred on x 160, starting half its width to the left of it, at y 121 in colour
    // 14.
    EXPECT_EQ(TextsOf(*text), (std::vector<DrawnText>{{"Hall 3", 14, static_cast<int16_t>(160 - width / 2), 121}}));
}

// Gem n draws picture 14+n at x 256+8n as the third call, after the background and the face. With
// no gem the bar makes four calls, so each gem adds exactly one.
TEST_P(SharedPages, EachGemOnlyWhenHeld)
{
    for (int gem = 0; gem < 5; gem++) {
        Contents contents;
        contents.gems[gem] = 1;
        const auto drawn = Describe(DrawStatusBar(100, "", contents), graphics);
        ASSERT_EQ(drawn.size(), 5u);
        EXPECT_EQ(drawn[2], "Picture " + std::to_string(14 + gem) + " at " + std::to_string(256 + 8 * gem) + ",173");
    }
    EXPECT_EQ(Describe(DrawStatusBar(100, "", {}), graphics).size(), 4u);
}

TEST_P(SharedPages, AnEmptyStatusTextAddsNoGlyph)
{
    // Even empty text produces a RenderText call, with an empty glyph list.
    const auto calls = DrawStatusBar(100, "", {});
    const auto* text = Only(calls, "RenderText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->glyphs.empty());
}

TEST_P(SharedPages, EndingPictureAndNoScrollPage)
{
    // No scroll number tried draws anything, including 0 and 255, the ends of uint8_t.
    for (uint8_t scroll : {0, 7, 255})
        EXPECT_TRUE(Describe(Record(renderer, [&] { pages.DrawScrollPage(scroll); }), graphics).empty());
    EXPECT_EQ(Describe(Record(renderer, [&] { pages.DrawEndingPicture(graphics.archive); }), graphics),
              (std::vector<std::string>{"Picture 4 at 0,0"}));
}

TEST_P(SharedPages, ControlsSummaryOnALightGreyPage)
{
    const auto calls = Record(renderer, [&] { pages.DrawHelpPage(graphics.archive); });
    // The page is one 640x200 bar in colour 7 and a single text call. The keys column is at x 128
    // in colour 4, the reactions column at x 400 in colour 8, rows 9 pixels apart from y 55, the
    // headings at y 37 and the title at y 19.
    EXPECT_EQ(Describe(calls, graphics), (std::vector<std::string>{"Bar at 0,0 size 640x200 colour 7", "Text"}));
    const auto* text = Only(calls, "RenderText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font, graphics.archive.GetFont(3));
    const std::vector<DrawnText> expected{
        {"                    SUMMARY OF GAME CONTROLS", 1, 128, 19},
        {"         ACTION", 4, 128, 37},
        {"Arrow keys, joystick, or mouse", 4, 128, 55},
        {"TAB or V while turning", 4, 128, 64},
        {"ALT or Button 2 while turning", 4, 128, 73},
        {"CTRL or Button 1", 4, 128, 82},
        {"Z", 4, 128, 91},
        {"X or Enter", 4, 128, 100},
        {"F1", 4, 128, 109},
        {"F2", 4, 128, 118},
        {"F3", 4, 128, 127},
        {"F4", 4, 128, 136},
        {"F5", 4, 128, 145},
        {"ESC", 4, 128, 154},
        {"   REACTION", 8, 400, 37},
        {"Move and turn", 8, 400, 55},
        {"Turn quickly (Quick Turn)", 8, 400, 64},
        {"Move sideways", 8, 400, 73},
        {"Shoot a Missile", 8, 400, 82},
        {"Shoot a Zapper", 8, 400, 91},
        {"Shoot an Xterminator", 8, 400, 100},
        {"Help (this screen)", 8, 400, 109},
        {"Sound control", 8, 400, 118},
        {"Save game position", 8, 400, 127},
        {"Restore a saved game", 8, 400, 136},
        {"Joystick control", 8, 400, 145},
        {"System options", 8, 400, 154},
    };
    EXPECT_EQ(TextsOf(*text), expected);

    // The same page in every frame.
    const auto again = Record(renderer, [&] { pages.DrawHelpPage(graphics.archive); });
    // A second draw must give the same texts as the first.
    const auto* textAgain = Only(again, "RenderText");
    ASSERT_NE(textAgain, nullptr);
    EXPECT_EQ(TextsOf(*textAgain), expected);
}

// Only a key pressed since the last ClearNewlyPressed leaves the page. A mouse click does not, and
// neither does a key still held after clearing.
TEST(SharedPagesInput, AnyNewlyPressedKeyLeavesTheHelpPage)
{
    struct Case {
        const char* what;
        void (*prepare)(PlayerInput&);
        bool leaves;
    };
    const Case cases[] = {
        {"nothing", [](PlayerInput&) {}, false},
        {"Escape", [](PlayerInput& in) { in.SetKeyState(GuiKeys::Escape, true); }, true},
        {"a letter", [](PlayerInput& in) { in.SetKeyState('q', true); }, true},
        {"F1 again", [](PlayerInput& in) { in.SetKeyState(0x4000003A, true); }, true},
        {"a mouse click", [](PlayerInput& in) { in.SetMouseButtonState(1, true); }, false},
        {"a key still held from before",
         [](PlayerInput& in) {
             in.SetKeyState('q', true);
             in.ClearNewlyPressed();
         },
         false},
    };
    for (const Case& c : cases) {
        PlayerInput input;
        c.prepare(input);
        EXPECT_EQ(SharedGamePages::ProcessHelpPageInput(input), c.leaves) << c.what;
    }
    EXPECT_EQ(SharedGamePages::CheatModifierKey, 8);
}

// On a real context: the background, the face, a gem and the health number, whose last digit
// ends at x 112 over the face.
TEST_P(SharedPages, StatusBarPixels)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& gl = window.Renderer();
    GameGraphics real(GetParam().layout(), gl);
    SharedGamePages realPages(gl);
    Contents contents;
    contents.gems = {1, 0, 0, 0, 0};
    const auto inventory = MakeInventory(contents);
    Draw2DFrame(window, [&] { realPages.DrawStatusBar(real.archive, 100, "Hall", *inventory); });
    // screen.At takes the coordinates the pages draw in: the face placed at 80,134 is sampled one
    // pixel inside, at 81,135.
    const LogicalScreen screen(window, false);

    EXPECT_EQ(screen.At(1, 121), Ega(FillColour(5)));     // background
    EXPECT_EQ(screen.At(81, 135), Ega(FillColour(8)));    // face of full health
    EXPECT_EQ(screen.At(257, 174), Ega(FillColour(14)));  // gem 0
    // "100" in tiles 88-111: a digit's stroke is white, its last column black.
    EXPECT_EQ(screen.At(92, 178), Ega(15));
    // Tiles 88–111 are three 8-pixel digits ending at x 112: x 92 falls in the "1" and x 105 in
    // the last "0".
    EXPECT_EQ(screen.At(105, 178), Ega(15));
    EXPECT_EQ(screen.At(111, 178), Ega(0));
    EXPECT_EQ(screen.At(113, 178), Ega(FillColour(8)));   // the face again right of the number
    // The status text in yellow somewhere on its line (text is blended, a step off the palette).
    EXPECT_TRUE(screen.AnyIn(140, 121, 40, 8, Ega(14)));
}

} // namespace
