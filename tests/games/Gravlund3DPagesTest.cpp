// Gravlund 3-D's status area, scroll page and ending picture on the game's own generated
// graphics archive: recorded calls in the classic and the wide-screen aspect, and pixels on
// a real context, the compass's among them from the generated folder's own pictures.
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/gravlund3d/Gravlund3DPages.h"
#include "gui/GuiKeys.h"
#include "platform/PlayerInput.h"
#include "render/RendererOpenGL.h"
#include "tests/games/GameObjectKit.h"
#include "tests/games/PagesTestSupport.h"
#include "tests/support/FatalErrorTrap.h"
#include "tools/forge/LegibleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using namespace PagesTest;
using Strings = std::vector<std::string>;

// What the status area shows besides the inventory.
struct Status {
    int16_t health = 100;
    std::string text = {};
    uint16_t margin = 0;
    float angle = 0;
    uint8_t level = 0;
    uint16_t charge = 0;
    uint32_t score = 0;
};

class Gravlund3DPagesTest : public ::testing::Test {
protected:
    FatalErrorTrap trap;
    RecordingRenderer renderer;
    GameGraphics graphics{Gravlund3DDataFiles::GetGraphicsArchiveLayout(), renderer};
    Gravlund3DPages pages{renderer};
    // The panel's width decides where the panel, the gauges and the bar's right part stand.
    const int w = graphics.archive.GetPicture(26)->GetImageWidth();
    const int gaugeWidth38 = graphics.archive.GetPicture(38)->GetImageWidth();
    const int width39 = graphics.archive.GetPicture(39)->GetImageWidth();
    const int width40 = graphics.archive.GetPicture(40)->GetImageWidth();
    const int height40 = graphics.archive.GetPicture(40)->GetImageHeight();

    std::vector<RecordingRenderer::Call> Draw(const Status& status, const Contents& contents = {})
    {
        const auto inventory = MakeInventory(contents);
        return Record(renderer, [&] {
            pages.DrawStatusBar(graphics.archive, static_cast<uint16_t>(status.health), status.text, *inventory,
                                status.margin, status.angle, status.level, status.charge, status.score);
        });
    }

    Strings Calls(const Status& status, const Contents& contents = {})
    {
        return Describe(Draw(status, contents), graphics);
    }

    static std::string N(int value) { return std::to_string(value); }

    // The bar, the panel and the compass of sector `compass` with the margin.
    Strings Frame(int margin, int compass = 41) const
    {
        return {"Segment 25 at 0,144 from 0,0 size " + N(320 - w) + "x56",
                "Segment 25 at " + N(318 - w + margin) + ",144 from " + N(318 - w) + ",0 size " + N(w + 2) + "x56",
                "Picture 26 at " + N(320 - w + margin) + ",0",
                "Picture " + N(compass) + " at " + N(320 - w + margin) + ",144"};
    }

    std::string EmptyHealth(int margin) const
    {
        return "Segment 39 at " + N(328 - w + margin) + ",8 from 0,0 size " + N(width39) + "x" + N(height40);
    }

    std::string FullHealth(int margin, int rows) const
    {
        return "Segment 40 at " + N(328 - w + margin) + ",8 from 0,0 size " + N(width40) + "x" + N(rows);
    }

    static Strings Join(Strings a, const Strings& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(Gravlund3DPagesTest, ClassicOrderBarPanelGaugesTilesText)
{
    EXPECT_EQ(Calls({.health = 50}),
              Join(Frame(0), {EmptyHealth(0), FullHealth(0, height40 * 50 / 100), "Tiles", "Text"}));
}

TEST_F(Gravlund3DPagesTest, HealthGaugesAndDeathOverlay)
{
    struct Case {
        int16_t health;
        Strings after; // what follows the bar, panel and compass
    };
    const Case cases[] = {
        {100, {FullHealth(0, height40), "Tiles", "Text"}},
        // Health above 100 from a saved game shows the whole picture and no more.
        {150, {FullHealth(0, height40), "Tiles", "Text"}},
        {99, {EmptyHealth(0), FullHealth(0, height40 * 99 / 100), "Tiles", "Text"}},
        {1, {EmptyHealth(0), FullHealth(0, height40 / 100), "Tiles", "Text"}},
        {0, {EmptyHealth(0), "Picture 57 at 0,0", "Tiles", "Text"}},
        {-5, {EmptyHealth(0), "Picture 57 at 0,0", "Tiles", "Text"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calls({.health = c.health}), Join(Frame(0), c.after)) << "health " << c.health;
}

TEST_F(Gravlund3DPagesTest, ChargeGaugeFillsUpwardFromY136)
{
    struct Case {
        uint16_t charge;
        std::string gauge; // empty: none
    };
    const int p = 328 - w;
    const Case cases[] = {
        {0, ""},
        {1, "Segment 38 at " + N(p) + ",135 from 0,55 size " + N(gaugeWidth38) + "x1"},
        {28, "Segment 38 at " + N(p) + ",108 from 0,28 size " + N(gaugeWidth38) + "x28"},
        {56, "Segment 38 at " + N(p) + ",80 from 0,0 size " + N(gaugeWidth38) + "x56"},
        {300, "Segment 38 at " + N(p) + ",80 from 0,0 size " + N(gaugeWidth38) + "x56"},
    };
    for (const Case& c : cases) {
        Strings expected = {"Segment 25 at 0,144 from 0,0 size " + N(320 - w) + "x56",
                            "Segment 25 at " + N(318 - w) + ",144 from " + N(318 - w) + ",0 size " + N(w + 2) + "x56",
                            "Picture 26 at " + N(320 - w) + ",0"};
        if (!c.gauge.empty())
            expected.push_back(c.gauge);
        expected.push_back("Picture 41 at " + N(320 - w) + ",144");
        expected.push_back(FullHealth(0, height40));
        expected.push_back("Tiles");
        expected.push_back("Text");
        EXPECT_EQ(Calls({.charge = c.charge}), expected) << "charge " << c.charge;
    }
}

TEST_F(Gravlund3DPagesTest, CompassSectorsOf22AndAHalfDegrees)
{
    struct Case {
        float angle;
        uint16_t picture;
    };
    const Case cases[] = {
        {0.0f, 41},    {11.24f, 41},  {11.25f, 42},  {33.74f, 42},  {33.75f, 43},  {90.0f, 45},
        {180.0f, 49},  {348.74f, 56}, {348.75f, 41}, {359.99f, 41}, {720.0f, 41},  {-40.0f, 56},
        {std::numeric_limits<float>::quiet_NaN(), 41}, {std::numeric_limits<float>::infinity(), 41},
        {1e30f, 41},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gravlund3DPages::CompassPicture(c.angle), c.picture) << "angle " << c.angle;
    EXPECT_EQ(Calls({.angle = 11.25f})[3], "Picture 42 at " + N(320 - w) + ",144");
    EXPECT_EQ(Calls({.angle = 11.24f})[3], "Picture 41 at " + N(320 - w) + ",144");
}

TEST_F(Gravlund3DPagesTest, WideScreenMarginsMoveThePanelAndFillTheBar)
{
    const int right = 318 - w; // where the gap the bar's right part leaves begins
    struct Case {
        uint16_t margin;
        Strings bars; // between the tiles and the text
    };
    const Case cases[] = {
        {4, {"Bar at -4,144 size 4x56 colour 7", "Bar at " + N(right) + ",144 size 4x56 colour 7"}},
        {7, {"Bar at -7,144 size 7x56 colour 7", "Bar at " + N(right) + ",144 size 7x56 colour 7"}},
        {8,
         {"Segment 25 at -8,144 from 0,0 size 4x56", "Segment 25 at -4,144 from 258,0 size 4x56",
          "Segment 25 at " + N(right) + ",144 from 0,0 size 4x56",
          "Segment 25 at " + N(right + 4) + ",144 from 258,0 size 4x56"}},
        {23,
         {"Segment 25 at -23,144 from 0,0 size 4x56", "Segment 25 at -4,144 from 258,0 size 4x56",
          "Segment 25 at -19,144 from 50,0 size 10x56", "Segment 25 at -9,144 from 50,0 size 5x56",
          "Segment 25 at " + N(right) + ",144 from 0,0 size 4x56",
          "Segment 25 at " + N(right + 19) + ",144 from 258,0 size 4x56",
          "Segment 25 at " + N(right + 4) + ",144 from 50,0 size 10x56",
          "Segment 25 at " + N(right + 14) + ",144 from 50,0 size 5x56"}},
    };
    for (const Case& c : cases) {
        const Strings expected =
            Join(Join(Frame(c.margin), {FullHealth(c.margin, height40), "Tiles"}), Join(c.bars, {"Text"}));
        EXPECT_EQ(Calls({.margin = c.margin}), expected) << "margin " << c.margin;
    }
}

TEST_F(Gravlund3DPagesTest, DeathFillsBothSideMarginsOfTheView)
{
    const Strings expected =
        Join(Frame(23), {EmptyHealth(23), "Bar at -23,0 size 23x144 colour 8",
                         "Bar at " + N(320 - w) + ",0 size 23x144 colour 8", "Picture 57 at 0,0", "Tiles"});
    const Strings drawn = Calls({.health = 0, .margin = 23});
    ASSERT_GE(drawn.size(), expected.size());
    EXPECT_EQ(Strings(drawn.begin(), drawn.begin() + expected.size()), expected);
}

TEST_F(Gravlund3DPagesTest, IconsKeysScrollsAndScoreInTiles)
{
    Contents contents;
    contents.zappers = 12;
    contents.xterminators = 3;
    contents.potions = 0;
    contents.keys = {3, 0, 1, 0};
    contents.scrolls = {1, 0, 0, 1, 0, 0, 0, 1};
    const auto calls = Draw({.score = 1234}, contents);
    const auto* tiles = Only(calls, "RenderTiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->atlas, graphics.archive.GetTiles8Atlas());
    std::vector<PlacedTile> expected;
    for (int i = 0; i < 9; i++)
        expected.push_back({10, static_cast<int16_t>(56 + 8 * i), 165});
    for (int i = 0; i < 3; i++)
        expected.push_back({11, static_cast<int16_t>(56 + 8 * i), 175});
    expected.insert(expected.end(), {{13, 192, 165}, {13, 200, 165}, {15, 208, 165}});
    expected.insert(expected.end(), {{17, 192, 175}, {20, 216, 175}, {24, 248, 175}});
    expected.insert(expected.end(), {{26, 224, 185}, {27, 232, 185}, {28, 240, 185}, {29, 248, 185}});
    EXPECT_EQ(TilesOf(*tiles), expected);

    const auto score = [&](uint32_t value) {
        const auto calls = Draw({.score = value});
        const auto* drawn = Only(calls, "RenderTiles");
        return drawn ? TilesOf(*drawn) : std::vector<PlacedTile>{};
    };
    EXPECT_EQ(score(0), (std::vector<PlacedTile>{{25, 248, 185}}));
    EXPECT_EQ(score(4294967295u), NumberTiles("4294967295", 256, 185));
}

TEST_F(Gravlund3DPagesTest, LevelNumberAndStatusTextOverEverything)
{
    struct Case {
        uint8_t level;
        std::string number;
    };
    for (const Case& c : {Case{0, "1"}, Case{9, "10"}, Case{255, "256"}}) {
        const auto calls = Draw({.text = "Hall of Doors", .level = c.level});
        ASSERT_EQ(Describe(calls, graphics).back(), "Text");
        const auto* text = Only(calls, "RenderText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->font, graphics.archive.GetFont(3));
        const TextDrawList measure(text->font);
        const auto centred = [&](const std::string& s, int centreX) {
            return DrawnText{s, 14, static_cast<int16_t>(centreX - measure.GetTextWidth(s) / 2), 148};
        };
        EXPECT_EQ(TextsOf(*text), (std::vector<DrawnText>{centred(c.number, 12), centred("Hall of Doors", 144)}))
            << "level " << int(c.level);
    }
}

TEST_F(Gravlund3DPagesTest, ScrollPageEndingPictureAndHelpInput)
{
    for (uint8_t scroll = 0; scroll < 8; scroll++) {
        EXPECT_EQ(Describe(Record(renderer, [&] { pages.DrawScrollPage(graphics.archive, scroll); }), graphics),
                  (Strings{"Bar at 0,0 size 320x120 colour 0", "Picture 27 at 0,0",
                           "Picture " + N(28 + scroll) + " at 0,32"}))
            << "scroll " << int(scroll);
    }
    EXPECT_EQ(Describe(Record(renderer, [&] { pages.DrawEndingPicture(graphics.archive); }), graphics),
              Strings{"Picture 24 at 0,0"});

    PlayerInput input;
    EXPECT_FALSE(Gravlund3DPages::ProcessHelpPageInput(input));
    input.SetMouseButtonState(1, true);
    EXPECT_FALSE(Gravlund3DPages::ProcessHelpPageInput(input));
    input.SetKeyState(GuiKeys::Return, true);
    EXPECT_TRUE(Gravlund3DPages::ProcessHelpPageInput(input));
}

// On a real context, in the classic aspect: the bar, the panel, both gauges, the compass, an
// item icon, the score and the level number.
TEST(Gravlund3DPagesPixels, ClassicAspect)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& gl = window.Renderer();
    GameGraphics real(Gravlund3DDataFiles::GetGraphicsArchiveLayout(), gl);
    Gravlund3DPages pages(gl);
    const int w = real.archive.GetPicture(26)->GetImageWidth();
    const int p = 328 - w;
    Contents contents;
    contents.xterminators = 1;
    const auto inventory = MakeInventory(contents);
    Draw2DFrame(window, [&] { pages.DrawStatusBar(real.archive, 50, "", *inventory, 0, 90.0f, 0, 56, 1234); });
    const LogicalScreen screen(window, false);

    EXPECT_EQ(screen.At(1, 145), Ega(FillColour(25)));           // the bar's left part
    EXPECT_EQ(screen.At(320 - w + 1, 1), Ega(FillColour(26)));   // the panel
    EXPECT_EQ(screen.At(p + 1, 9), Ega(FillColour(40)));         // health left: the full gauge's top
    EXPECT_EQ(screen.At(p + 1, 8 + 33), Ega(FillColour(39)));    // the rest: the empty gauge
    EXPECT_EQ(screen.At(p + 1, 81), Ega(FillColour(38)));        // the whole charge from y 80
    EXPECT_EQ(screen.At(320 - w + 1, 145), Ega(FillColour(45))); // compass at 90 degrees
    ASSERT_NE(FillColour(11), FillColour(25));
    EXPECT_EQ(screen.At(56, 175), Ega(FillColour(11)));          // one Xterminator icon
    EXPECT_NE(screen.At(64, 175), Ega(FillColour(11)));          // and only one
    EXPECT_EQ(screen.At(228, 186), Ega(15));                     // "1" of the score at 224
    EXPECT_EQ(screen.At(225, 186), Ega(0));
    EXPECT_TRUE(screen.AnyIn(4, 148, 16, 8, Ega(14)));           // level "1" around x 12
}

// On a real context, in wide-screen aspects: the panel moved right by the margin, the bar
// pieced together over the left margin and the gap, grey margins around a dead player's view.
TEST(Gravlund3DPagesPixels, WideScreenMargins)
{
    struct Case {
        uint16_t windowWidth;
        int margin;
    };
    for (const Case& c : {Case{672, 4}, Case{875, 55}}) {
        GlTestWindow window(c.windowWidth, 492);
        const uint16_t margin = ComputeWideScreenMargin(c.windowWidth, 492, kFitToScreenAspectRatio);
        ASSERT_EQ(margin, c.margin);
        RendererOpenGL& gl = window.Renderer();
        GameGraphics real(Gravlund3DDataFiles::GetGraphicsArchiveLayout(), gl);
        Gravlund3DPages pages(gl);
        const int w = real.archive.GetPicture(26)->GetImageWidth();
        const auto inventory = MakeInventory({});
        Draw2DFrame(window, [&] { pages.DrawStatusBar(real.archive, 0, "", *inventory, margin, 0.0f, 0, 0, 0); });
        const LogicalScreen screen(window, false);

        EXPECT_EQ(screen.At(320 - w + margin + 1, 1), Ega(FillColour(26))) << "margin " << margin;
        EXPECT_EQ(screen.At(1, 1), Ega(FillColour(57))) << "margin " << margin; // the death overlay
        EXPECT_EQ(screen.At(-margin, 50), Ega(8)) << "margin " << margin;
        EXPECT_EQ(screen.At(320 - w, 50), Ega(8)) << "margin " << margin;
        if (margin < 8) {
            EXPECT_EQ(screen.At(-margin, 150), Ega(7)) << "margin " << margin;
            EXPECT_EQ(screen.At(318 - w + 1, 150), Ega(7)) << "margin " << margin;
        } else {
            // The edges and middle pieces of the bar's picture, row 1 of which is its fill.
            EXPECT_EQ(screen.At(-margin + 1, 145), Ega(FillColour(25))) << "margin " << margin;
            EXPECT_EQ(screen.At(-margin + 9, 145), Ega(FillColour(25))) << "margin " << margin;
            EXPECT_EQ(screen.At(318 - w + 9, 145), Ega(FillColour(25))) << "margin " << margin;
            EXPECT_EQ(screen.At(318 - w + margin - 10, 145), Ega(FillColour(25))) << "margin " << margin;
        }
    }
}

// At the program's usual 800 x 600 window, a logical row 2 or 3 of its rows, the
// generated folder's compass at headings of four sectors: the "N" over its dial shows every
// ink row of its glyph in light grey, under the red line of the panel's and the compass's
// frames with background rows between, and the dial, its needle and the sector's name below
// stand apart from it, from each other and from the frame.
TEST(Gravlund3DPagesPixels, CompassShowsItsNorthWholeUnderTheFrameLine)
{
    GlTestWindow window(800, 600);
    RendererOpenGL& gl = window.Renderer();
    FatalErrorTrap trap;
    GraphicsArchive archive(Gravlund3DDataFiles::GetGraphicsArchiveLayout(), GeneratedEditionFolder(GameId::Gravlund3D),
                            &gl);
    Gravlund3DPages pages(gl);
    const int left = 320 - archive.GetPicture(26)->GetImageWidth(); // the panel's and the compass's
    const int right = 320;
    const int top = 144; // the compass's
    const int bottom = 200;
    const auto inventory = MakeInventory({});

    struct Box {
        int left = 1000, top = 1000, right = -1, bottom = -1; // right and bottom included
        bool Empty() const { return right < left; }
    };
    std::vector<uint8_t> frame;
    const auto at = [&](int x, int y) {
        const auto [px, py] = window.WindowPixelOf(x + 0.5, y + 0.5);
        return window.FramePixel(frame, px, py);
    };
    // The logical pixels of one colour inside the compass's frame, from row `from` to `to`.
    const auto inkOf = [&](int32_t colour, int from, int to) {
        Box box;
        for (int y = from; y < to; y++)
            for (int x = left + 2; x < right - 2; x++)
                if (at(x, y) == Ega(colour)) {
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
                }
        return box;
    };
    // The text in the 7-pixel face shows ink exactly where the face has it, every row of it.
    const auto expectWhole = [&](const std::string& text, const Box& box, int32_t colour) {
        IndexedImage drawn = IndexedImage::Filled(64, 16, 0);
        LegibleText::Draw(drawn, text, 8, 4, 1, false, 1);
        Box ink;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 64; x++)
                if (drawn.pixels[static_cast<size_t>(y) * 64 + x] != 0)
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
        ASSERT_EQ(box.bottom - box.top, ink.bottom - ink.top) << '"' << text << "\" rows";
        ASSERT_EQ(box.right - box.left, ink.right - ink.left) << '"' << text << "\" columns";
        for (int y = 0; y <= ink.bottom - ink.top; y++)
            for (int x = 0; x <= ink.right - ink.left; x++)
                EXPECT_EQ(at(box.left + x, box.top + y) == Ega(colour),
                          drawn.pixels[static_cast<size_t>(ink.top + y) * 64 + ink.left + x] != 0)
                    << '"' << text << "\" at (" << x << ", " << y << ")";
    };
    // Logical rows from `from` to `to` show only the background between columns x0 and x1.
    const auto clear = [&](int from, int to, int x0, int x1) {
        for (int y = from; y < to; y++)
            for (int x = x0; x < x1; x++)
                if (at(x, y) != Ega(0))
                    return false;
        return true;
    };

    struct Case {
        float angle;
        int picture;
        const char* sector;
    };
    for (const Case& c : {Case{0.0f, 41, "N"}, Case{90.0f, 45, "E"}, Case{202.5f, 50, "SSW"},
                          Case{337.5f, 56, "NNW"}}) {
        SCOPED_TRACE(c.sector);
        Draw2DFrame(window, [&] { pages.DrawStatusBar(archive, 100, "", *inventory, 0, c.angle, 0, 0, 0); });
        frame = window.ReadFrame();

        // The frame line: the panel's last two rows and the compass's first two, whole.
        for (int x = left; x < right; x++) {
            for (int y : {top - 2, top - 1})
                ASSERT_EQ(at(x, y), Ega(FillColour(26))) << "(" << x << ", " << y << ")";
            for (int y : {top, top + 1})
                ASSERT_EQ(at(x, y), Ega(FillColour(c.picture))) << "(" << x << ", " << y << ")";
        }
        const Box north = inkOf(7, top + 2, top + 28);
        const Box dial = inkOf(8, top + 2, bottom - 2);
        const Box needle = inkOf(14, top + 2, bottom - 2);
        const Box name = inkOf(15, top + 2, bottom - 2);
        ASSERT_FALSE(north.Empty() || dial.Empty() || needle.Empty() || name.Empty());
        expectWhole("N", north, 7);
        expectWhole(c.sector, name, 15);
        // Two background rows at least between the frame line and the N, and between the N and
        // the dial; the needle inside the dial; the name under it, clear of the bottom frame.
        EXPECT_GE(north.top - (top + 2), 2) << "background rows above the N";
        EXPECT_TRUE(clear(top + 2, north.top, north.left - 1, north.right + 2));
        EXPECT_GE(dial.top - north.bottom - 1, 2) << "background rows between the N and the dial";
        EXPECT_TRUE(clear(north.bottom + 1, dial.top, left + 2, right - 2));
        EXPECT_TRUE(needle.left > dial.left && needle.right < dial.right && needle.top > dial.top &&
                    needle.bottom < dial.bottom);
        EXPECT_GE(name.top - dial.bottom - 1, 2) << "background rows between the dial and the name";
        EXPECT_TRUE(clear(dial.bottom + 1, name.top, left + 2, right - 2));
        EXPECT_GE(bottom - 2 - name.bottom - 1, 2) << "background rows under the name";
    }
}

} // namespace
