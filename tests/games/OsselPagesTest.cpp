// Ossel's status bar, scroll page, ending picture and help overlay, on each edition's own
// generated graphics archive: recorded calls, HELP.TXT's markup and paging, the built-in page
// when the file is missing, and the status bar's pixels on a real context.
#include "games/ossel/OsselDataFiles.h"
#include "games/ossel/OsselPages.h"
#include "gui/GuiKeys.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "render/RendererOpenGL.h"
#include "tests/games/PagesTestSupport.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/EditionFolderWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace PagesTest;

// Members are built in declaration order, so the trap, the folder and the recorder exist before
// `graphics` and `pages` take them. Each test runs twice: the parameter is the edition index
// passed to `GetGraphicsArchiveLayout`.
class OsselPagesTest : public ::testing::TestWithParam<int32_t> {
protected:
    FatalErrorTrap trap;
    TempFolder folder;
    RecordingRenderer renderer;
    GameGraphics graphics{OsselDataFiles::GetGraphicsArchiveLayout(GetParam()), renderer};
    // The pages read their help file from this fresh temporary folder, so each test controls that
    // file by what it writes there.
    OsselPages pages{renderer, folder.Path()};

    std::vector<RecordingRenderer::Call> DrawStatusBar(uint16_t health, const std::string& text,
                                                       const Contents& contents)
    {
        // The inventory is held in a local that outlives the recorded draw, so the reference
        // passed into the lambda stays valid while the draw runs.
        const auto inventory = MakeInventory(contents);
        return Record(renderer, [&] { pages.DrawStatusBar(graphics.archive, health, text, *inventory); });
    }

    // The texts of the help page as it is drawn now.
    std::vector<DrawnText> HelpTexts()
    {
        const auto calls = Record(renderer, [&] { pages.DrawHelpPage(graphics.archive); });
        // A help page is expected as exactly one described call, "Text". If no RenderText call
        // comes back, this expectation has already failed and an empty list is returned.
        EXPECT_EQ(Describe(calls, graphics), std::vector<std::string>{"Text"});
        const auto* text = Only(calls, "RenderText");
        return text ? TextsOf(*text) : std::vector<DrawnText>{};
    }

    int16_t Centred(const std::string& text)
    {
        // Centred on x 320 in font 3, with integer halving: for example, a text 101 pixels wide
        // starts at 320 - 50 = 270.
        return static_cast<int16_t>(320 - TextDrawList(graphics.archive.GetFont(3)).GetTextWidth(text) / 2);
    }

    bool Press(int32_t key)
    {
        // A fresh input with just this key down. The result is whether the help page asks to be
        // left.
        PlayerInput input;
        input.SetKeyState(key, true);
        return pages.ProcessHelpPageInput(input);
    }
};

INSTANTIATE_TEST_SUITE_P(BothEditions, OsselPagesTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Shareware" : "Full"; });

TEST_P(OsselPagesTest, FaceAndHealthNumberFollowTheHealth)
{
    struct Case {
        uint16_t health;
        int face;
    };
    // Each health edge is paired with its neighbour: 0 gives picture 16, 1 to 25 give 21, 26 to 50
    // give 20, 51 to 75 give 19 and 76 to 100 give 18.
    const Case cases[] = {{0, 16}, {1, 21}, {25, 21}, {26, 20}, {50, 20}, {51, 19}, {75, 19}, {76, 18}, {100, 18}};
    for (const Case& c : cases)
        ExpectFaceAndHealthNumber(DrawStatusBar(c.health, "", {}), graphics, c.health, c.face, "64,134", 96);
}

TEST_P(OsselPagesTest, PicturesThenScrollDigitsAndTextThenCountersInTiles)
{
    Contents contents;
    contents.keys = {3, 0, 1, 0};
    contents.zappers = 7;
    contents.xterminators = 0;
    contents.potions = 42;
    contents.gems = {1, 0, 0, 0, 1};
    contents.scrolls = {1, 1, 1, 1, 1, 1, 1, 1};
    const auto calls = DrawStatusBar(100, "The Crypt", contents);

    // Only the held gems 0 and 4 are drawn, as pictures 24 + index, each 32 pixels further right.
    // Picture 18 is the face for health 100. All text goes in one call and every number in one
    // tiles call, after the pictures.
    EXPECT_EQ(Describe(calls, graphics),
              (std::vector<std::string>{"Picture 5 at 0,120", "Picture 18 at 64,134", "Picture 24 at 256,173",
                                        "Picture 28 at 288,173", "Text", "Tiles"}));

    std::vector<PlacedTile> expected;
    // Zero counts are still drawn as "0". The four key counts go to two columns and two rows, in
    // the order 176,150 / 200,177 / 200,150 / 176,177.
    for (const auto& [digits, x, y] : std::vector<std::tuple<std::string, int, int>>{{"100", 96, 177},
                                                                                     {"3", 176, 150},
                                                                                     {"0", 200, 177},
                                                                                     {"1", 200, 150},
                                                                                     {"0", 176, 177},
                                                                                     {"7", 152, 138},
                                                                                     {"0", 152, 156},
                                                                                     {"42", 152, 174}}) {
        const auto number = NumberTiles(digits, x, y);
        expected.insert(expected.end(), number.begin(), number.end());
    }
    const auto* tiles = Only(calls, "RenderTiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(TilesOf(*tiles), expected);

    // The scroll digits in black, four to a row, then the status text.
    const auto* text = Only(calls, "RenderText");
    ASSERT_NE(text, nullptr);
    // There are eight scroll digits and the nine characters of "The Crypt", all in one text call.
    ASSERT_EQ(text->glyphs.size(), 8u + 9u);
    for (int i = 0; i < 8; i++) {
        const GlyphItem& glyph = text->glyphs[i];
        EXPECT_EQ(glyph.character, '1' + i);
        EXPECT_EQ(glyph.colour, 0);
        // For example, scroll 6 sits in column 6 % 4 = 2, so x = 209 + 16 = 225, in the second row
        // at y 160.
        EXPECT_EQ(glyph.x, 209 + 8 * (i % 4)) << "scroll " << i;
        EXPECT_EQ(glyph.y, i < 4 ? 150 : 160) << "scroll " << i;
    }
    const int width = TextDrawList(text->font).GetTextWidth("The Crypt");
    // The status text is centred on x 160, below the scroll digits in the same call.
    EXPECT_EQ(text->glyphs[8].x, 160 - width / 2);
    EXPECT_EQ(text->glyphs[8].y, 121);
    EXPECT_EQ(text->glyphs[8].colour, 14);
}

TEST_P(OsselPagesTest, OnlyTheScrollsHeldShowTheirDigits)
{
    Contents some;
    some.scrolls = {0, 1, 0, 0, 0, 0, 1, 0};
    const auto calls = DrawStatusBar(50, "", some);
    const auto* text = Only(calls, "RenderText");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->glyphs.size(), 2u);
    // A digit's place follows its scroll's index, not how many scrolls are held: index 1 gives '2'
    // at 217,150 and index 6 gives '7' at 225,160.
    EXPECT_EQ((std::array<int, 3>{text->glyphs[0].character, text->glyphs[0].x, text->glyphs[0].y}),
              (std::array<int, 3>{'2', 217, 150}));
    EXPECT_EQ((std::array<int, 3>{text->glyphs[1].character, text->glyphs[1].x, text->glyphs[1].y}),
              (std::array<int, 3>{'7', 225, 160}));

    // With nothing held and no status text, the text call is still made, only with no glyphs.
    const auto none = DrawStatusBar(50, "", {});
    const auto* empty = Only(none, "RenderText");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->glyphs.empty());
}

TEST_P(OsselPagesTest, ScrollPageAndEndingPicture)
{
    for (uint8_t scroll = 0; scroll < 8; scroll++) {
        // The top 320x120 is cleared to colour 0, then the frame pictures 6 and 7 and the scroll's
        // own picture 8 + scroll are drawn. Scroll 7 uses picture 15.
        EXPECT_EQ(Describe(Record(renderer, [&] { pages.DrawScrollPage(graphics.archive, scroll); }), graphics),
                  (std::vector<std::string>{"Bar at 0,0 size 320x120 colour 0", "Picture 6 at 80,0",
                                            "Picture " + std::to_string(8 + scroll) + " at 80,32",
                                            "Picture 7 at 80,88"}))
            << "scroll " << int(scroll);
    }
    EXPECT_EQ(Describe(Record(renderer, [&] { pages.DrawEndingPicture(graphics.archive); }), graphics),
              (std::vector<std::string>{"Picture 4 at 0,0"}));
}

TEST_P(OsselPagesTest, WithoutHelpFileTheBuiltInPageShowsAndNothingIsLogged)
{
    // Compared afterwards, the log size shows that a missing file is not reported.
    const size_t logged = Log::Instance().GetMessages().size();
    const std::string error = "Error loading HELP file.";
    EXPECT_EQ(HelpTexts(),
              (std::vector<DrawnText>{{error, 8, Centred(error), 17}, {"Press ESC", 8, Centred("Press ESC"), 35}}));
    EXPECT_EQ(Log::Instance().GetMessages().size(), logged);
    // With no pages loaded, Right neither leaves nor turns a page.
    EXPECT_FALSE(Press(GuiKeys::Right));
    EXPECT_EQ(pages.GetHelpPageIndex(), 0);
}

TEST_P(OsselPagesTest, HelpMarkupCentresMarkedLinesAndWrapsTheOthers)
{
    // Words of the generated font: the first 600 pixels of the long line end inside a word
    // (not on its edge), so the line breaks at the space before that word.
    const Font* font = graphics.archive.GetFont(3);
    const int word = TextDrawList(font).GetTextWidth("abcdefgh");
    const int space = font->GetCharacterWidth(' ');
    ASSERT_GT(word, 0);
    ASSERT_GT(space, 0);
    // Counts the most words that fit in 600 pixels with single spaces between them. With widths of
    // 48 and 8, for example, 10 words take 552 and 11 take 608, so `fitting` ends at 10.
    int fitting = 0;
    while ((fitting + 1) * word + fitting * space <= 600)
        fitting++;
    ASSERT_GT((fitting + 1) * word + fitting * space, 600);
    // The words that fit, each with its trailing space, must end before 600, so the edge falls
    // inside the next word rather than in a space.
    ASSERT_LT(fitting * (word + space), 600) << "the edge falls inside the next word, not on it";
    std::string longLine;
    // With two words more than fit, the line should break into `fitting` words, then the last two
    // words.
    for (int w = 0; w < fitting + 2; w++)
        longLine += (w ? " " : "") + std::string("abcdefgh");
    // `^` marks a line to centre and `@` ends a page. CRLF endings are used so the carriage
    // returns are exercised as well.
    folder.Write("help.txt", "^Title line\r\nplain line\r\n\r\n" + longLine + "\r\nafter\r\n@^Second page\r\n@");

    // Each word and its separator take 9 characters, so the first piece is 9 * fitting - 1 long
    // and the break's space sits at index 9 * fitting. With 10 words, the pieces are characters 0
    // to 88 and 90 onward.
    const std::string firstPiece = longLine.substr(0, 9 * static_cast<size_t>(fitting) - 1);
    const std::string secondPiece = longLine.substr(9 * static_cast<size_t>(fitting));
    // Lines step down 9 pixels from y 8. The empty line takes the slot at 26, so the wrapped
    // pieces are at 35 and 44. Plain lines start at x 16.
    EXPECT_EQ(HelpTexts(), (std::vector<DrawnText>{{"Title line", 8, Centred("Title line"), 8},
                                                   {"plain line", 8, 16, 17},
                                                   {firstPiece, 8, 16, 35},
                                                   {secondPiece, 8, 16, 44},
                                                   {"after", 8, 16, 53}}));
    EXPECT_EQ(pages.LoadHelpPages().GetNumberOfPages(), 2u);
}

TEST_P(OsselPagesTest, HelpPagesTurnWithinTheFileAndEscapeStartsOverNextTime)
{
    folder.Write("HELP.TXT", "^Page one\n@^Page two\n@");
    struct Step {
        const char* what;
        std::vector<int32_t> keys;
        bool leaves;
        uint8_t page;
    };
    // The steps share one `pages` object, so each expected page depends on the steps before it.
    // Down and Up turn like Right and Left, Left wins when both are held, and only Escape reports
    // leaving and resets the page to 0.
    const Step steps[] = {
        {"Right", {GuiKeys::Right}, false, 1},
        {"Right on the last page", {GuiKeys::Right}, false, 1},
        {"Left", {GuiKeys::Left}, false, 0},
        {"Left on the first page", {GuiKeys::Left}, false, 0},
        {"Down", {GuiKeys::Down}, false, 1},
        {"Up", {GuiKeys::Up}, false, 0},
        {"Left and Right together turn back", {GuiKeys::Right}, false, 1},
        {"", {GuiKeys::Left, GuiKeys::Right}, false, 0},
        {"another key", {'q'}, false, 0},
        {"Right again", {GuiKeys::Right}, false, 1},
        {"Escape", {GuiKeys::Escape}, true, 0},
    };
    for (const Step& step : steps) {
        PlayerInput input;
        for (int32_t key : step.keys)
            input.SetKeyState(key, true);
        EXPECT_EQ(pages.ProcessHelpPageInput(input), step.leaves) << step.what;
        EXPECT_EQ(pages.GetHelpPageIndex(), step.page) << step.what;
        const std::string title = step.page == 0 ? "Page one" : "Page two";
        // After every step, the drawn page's title must agree with the reported index.
        EXPECT_EQ(HelpTexts(), (std::vector<DrawnText>{{title, 8, Centred(title), 8}})) << step.what;
    }
    // A mouse click turns nothing.
    PlayerInput click;
    // Mouse button 1 neither leaves nor turns a page.
    click.SetMouseButtonState(1, true);
    EXPECT_FALSE(pages.ProcessHelpPageInput(click));
}

TEST_P(OsselPagesTest, TheGeneratorsHelpFilePagesToItsLastPage)
{
    folder.Write("HELP.TXT", EditionFolderWriter::HelpText());
    const char* titles[] = {"HELP PAGE 1: MOVING", "HELP PAGE 2: FIGHTING", "HELP PAGE 3: DOORS AND KEYS",
                            "HELP PAGE 4: ITEMS", "HELP PAGE 4: ITEMS"};
    for (const char* title : titles) {
        const auto texts = HelpTexts();
        ASSERT_GE(texts.size(), 3u) << title;
        EXPECT_EQ(texts[0], (DrawnText{title, 8, Centred(title), 8}));
        // After an empty line, the first text line wraps onto a second line 9 pixels lower.
        EXPECT_EQ(texts[1].x, 16) << title;
        // Y 26 is one empty line (at 17) below the title at 8.
        EXPECT_EQ(texts[1].y, 26) << title;
        EXPECT_EQ(texts[1].text.rfind("Line 1 of the page", 0), 0u) << title;
        EXPECT_EQ(texts[2].x, 16) << title;
        EXPECT_EQ(texts[2].y, 35) << title;
        for (const DrawnText& text : texts)
            EXPECT_EQ(text.text.find('\r'), std::string::npos) << title;
        EXPECT_FALSE(Press(GuiKeys::Right));
    }
    EXPECT_EQ(pages.GetHelpPageIndex(), 3);
}

TEST_P(OsselPagesTest, HelpFileIsReadOnce)
{
    folder.Write("HELP.TXT", "^Kept\n@");
    EXPECT_EQ(HelpTexts(), (std::vector<DrawnText>{{"Kept", 8, Centred("Kept"), 8}}));
    // The second draw still shows "Kept" after the file is gone, so the pages are not read again.
    std::filesystem::remove(folder.Path() / "HELP.TXT");
    EXPECT_EQ(HelpTexts(), (std::vector<DrawnText>{{"Kept", 8, Centred("Kept"), 8}}));
}

TEST_P(OsselPagesTest, AFileWithoutACompletePageShowsTheBuiltInPage)
{
    // With no `@`, no page is complete and the count stays 0.
    folder.Write("HELP.TXT", "no page ends here\n");
    EXPECT_EQ(pages.LoadHelpPages().GetNumberOfPages(), 0u);
    const auto texts = HelpTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Error loading HELP file.");
    EXPECT_FALSE(Press(GuiKeys::Right));
    EXPECT_EQ(pages.GetHelpPageIndex(), 0);
}

TEST_P(OsselPagesTest, AHugeHelpFileIsReadOnlyUpToItsBound)
{
    // The second page lies past the bound, so only the first is read.
    std::string text = "^First\n@";
    // This filler of exactly the bound's size pushes the second page's markup past the bound.
    text += std::string(OsselPages::MaxHelpFileBytes, 'y');
    text += "\n^Second\n@";
    folder.Write("HELP.TXT", text);
    EXPECT_EQ(pages.LoadHelpPages().GetNumberOfPages(), 1u);
}

TEST_P(OsselPagesTest, APageLongerThanTheScreenNeverWrapsItsPositions)
{
    std::string text;
    // At 9 pixels a line, 5000 lines would reach about y 45000, past a signed 16-bit range.
    // Strictly rising y values show that no position falls back.
    for (int line = 0; line < 5000; line++)
        text += "x\n";
    folder.Write("HELP.TXT", text + "@");
    const auto calls = Record(renderer, [&] { pages.DrawHelpPage(graphics.archive); });
    const auto* drawn = Only(calls, "RenderText");
    ASSERT_NE(drawn, nullptr);
    ASSERT_GT(drawn->glyphs.size(), 100u);
    int lastY = 0;
    for (const GlyphItem& glyph : drawn->glyphs) {
        ASSERT_GT(glyph.y, lastY);
        lastY = glyph.y;
    }
    EXPECT_EQ(drawn->glyphs[0].y, 8);
}

// A line of 120 KB (well inside the read bound) wraps into more than 255 pieces; the next
// line still comes below the last of them.
TEST_P(OsselPagesTest, ALineOfManyPiecesPushesTheNextBelowItsLast)
{
    std::string longLine = "abcdefgh";
    while (longLine.size() < 120 * 1024)
        longLine += " abcdefgh";
    folder.Write("HELP.TXT", "^Top\n" + longLine + "\nafter\n@");
    const auto texts = HelpTexts();
    // More than 258 texts means at least 257 pieces besides "Top" and "after".
    ASSERT_GT(texts.size(), 258u);
    EXPECT_EQ(texts.front(), (DrawnText{"Top", 8, Centred("Top"), 8}));
    for (size_t i = 1; i < texts.size(); i++)
        ASSERT_EQ(texts[i].y, 8 + 9 * static_cast<int>(i)) << i;
    EXPECT_EQ(texts.back().text, "after");
    size_t pieceBytes = 0;
    for (size_t i = 1; i + 1 < texts.size(); i++)
        pieceBytes += texts[i].text.size() + 1;
    EXPECT_EQ(pieceBytes, longLine.size() + 1) << "every piece is drawn";
}

// On a real context: the background, the face, the gems and the health number, whose last
// digit ends at x 96 over the face.
TEST_P(OsselPagesTest, StatusBarPixels)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& gl = window.Renderer();
    GameGraphics real(OsselDataFiles::GetGraphicsArchiveLayout(GetParam()), gl);
    OsselPages realPages(gl, folder.Path());
    Contents contents;
    contents.gems = {1, 0, 0, 0, 1};
    const auto inventory = MakeInventory(contents);
    // The status bar is drawn once through the real renderer, then read back as logical-screen
    // pixels.
    Draw2DFrame(window, [&] { realPages.DrawStatusBar(real.archive, 100, "Hall", *inventory); });
    const LogicalScreen screen(window, false);

    EXPECT_EQ(screen.At(1, 121), Ega(FillColour(5)));     // background
    EXPECT_EQ(screen.At(120, 135), Ega(FillColour(18)));  // face of full health
    EXPECT_EQ(screen.At(257, 174), Ega(FillColour(24)));  // gem 0
    EXPECT_EQ(screen.At(289, 174), Ega(FillColour(28)));  // gem 4 over gem 0's right part
    // "100" in tiles 72-95: a digit's stroke is white, its last column black.
    EXPECT_EQ(screen.At(76, 178), Ega(15));
    EXPECT_EQ(screen.At(89, 178), Ega(15));
    EXPECT_EQ(screen.At(95, 178), Ega(0));
    EXPECT_EQ(screen.At(97, 178), Ega(FillColour(18)));   // the face again right of the number
    EXPECT_TRUE(screen.AnyIn(140, 121, 40, 8, Ega(14)));  // the status text
}

} // namespace
