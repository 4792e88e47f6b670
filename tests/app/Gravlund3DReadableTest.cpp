// Gravlund 3-D's generated screens read as their words at the program's usual 800 x 600
// window, by OCR (tesseract). The level banner, the intro's high-score page, the status bar,
// the controls page, the options page's questions and the automap's statistics are read in
// the test's own process: the edition's real game object over its generated folder, the
// running game on a fake clock drawn by the OpenGL renderer, so that screens that go by
// themselves stay as long as the test needs them. The menu's questions, which stay until the
// next key, are read from the real program as well.
#include "tests/app/GameReference.h"
#include "tests/app/InProcessGame.h"
#include "tests/app/PlayedGame.h"
#include "tests/app/TextReader.h"

#include "data/GraphicsArchive.h"
#include "data/MapArchiveLayout.h"
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "engine/Level.h"
#include "engine/PlayerInventory.h"
#include "engine/PlayerScore.h"
#include "games/GameEditions.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "games/gravlund3d/Gravlund3DMenuContent.h"
#include "gui/IMenu.h"
#include "platform/ByteReader.h"
#include "platform/Clock.h"
#include "platform/ConsoleVariableBool.h"
#include "platform/ConsoleVariableInt.h"
#include "platform/ControlAction.h"
#include "platform/KeyBindings.h"
#include "platform/PlayerInput.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "render/Font.h"
#include "render/RendererOpenGL.h"
#include "render/ScreenGeometry.h"
#include "render/TextDrawList.h"
#include "tests/support/Contrast.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedGraphicsWriter.h"
#include "tools/forge/Gravlund3DPictures.h"
#include "tools/forge/LegibleText.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {


// What OCR reads of a text, and the failure message when it is not the text's words.
testing::AssertionResult Reads(const WindowImage& image, const TextInk& text, const std::string& words,
                               TextReader::Characters characters = TextReader::Characters::Any)
{
    const std::string read = TextReader::Read(image, AreaOf(text), {text.rgb}, 1.0, characters);
    const bool same = characters == TextReader::Characters::Digits ? WordsOf(read) == words : ReadsAs(read, words);
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << words << "\" read as \"" << WordsOf(read) << '"';
}

// The high-score table writes its numbers in the font's glyphs 129-138.
std::string TableDigits(uint32_t value)
{
    std::string digits = std::to_string(value);
    for (char& c : digits)
        c = static_cast<char>(c + 81);
    return digits;
}

struct ScoreEntry {
    std::string name;
    uint32_t score;
    uint16_t level;
};

// CONFIG.G3D holding the seven entries, best first.
void WriteHighScores(const std::filesystem::path& folder, const std::vector<ScoreEntry>& entries)
{
    std::vector<uint8_t> bytes{'G', '3', 'D', 0};
    AppendU16LE(bytes, 1);
    for (const ScoreEntry& entry : entries) {
        std::vector<uint8_t> name(58, 0);
        std::copy(entry.name.begin(), entry.name.end(), name.begin());
        bytes.insert(bytes.end(), name.begin(), name.end());
        AppendU32LE(bytes, entry.score);
        AppendU16LE(bytes, entry.level);
    }
    bytes.resize(474, 0);
    std::ofstream(folder / "CONFIG.G3D", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The logical pixels of one colour inside an area of a frame, as a box (right and bottom
// included); empty when there are none.
struct InkBox {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
};
InkBox InkIn(const WindowImage& image, const LogicalRect& area, uint32_t rgb)
{
    InkBox box;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); y++)
        for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); x++)
            if (IsNearColour(LogicalPixel(image, x, y), rgb)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

class Gravlund3DScreen : public testing::Test, protected InProcessGame {
protected:
    // The program's own window size.
    Gravlund3DScreen() : InProcessGame(800, 600), reference(GameId::Gravlund3D, dataFolder.Path()) {}
    // The game goes before the folder it plays from.
    ~Gravlund3DScreen() override
    {
        active.reset();
        game.reset();
    }

    void Start() { InProcessGame::Start(GameId::Gravlund3D, reference.Folder()); }

    // From the title, whose Return opens the menu, to its main page, past the first showing's
    // loading box.
    void OpenMenuFromTheTitle()
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(Frames(3));
        ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
        ASSERT_NO_FATAL_FAILURE(Frames(40));
        ASSERT_TRUE(active->GetMenu()->IsActive());
    }

    // The menu's main page, then the rows chosen with Enter one after the other, each that
    // many rows down from the top.
    void OpenMenuPage(const std::vector<int>& rows)
    {
        ASSERT_NO_FATAL_FAILURE(OpenMenuFromTheTitle());
        for (const int row : rows) {
            for (int down = 0; down < row; down++)
                ASSERT_NO_FATAL_FAILURE(Tap(SDLK_DOWN));
            ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
        }
        ASSERT_NO_FATAL_FAILURE(Frames(2));
    }

    uint16_t MenuPage() const
    {
        return dynamic_cast<const Gravlund3DMenu&>(*active->GetMenu()).GetPages().GetCurrentPageId();
    }

    // One frame `ms` after the last.
    void FrameAfter(uint32_t ms)
    {
        TestClock::Advance(ms - 16);
        Frames(1);
    }

    // A new game on level `level`, once its banner has shown for a quarter of its time.
    void NewGameOn(uint8_t level)
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        active->GetProgress().difficulty = 1;
        active->NewGame();
        active->GetProgress().targetLevel = level;
        ASSERT_NO_FATAL_FAILURE(Frames(30));
    }

    // Frames until the level's banner and fade have gone and the game plays.
    void FramesUntilPlaying()
    {
        for (int frame = 0; frame < 400 && active->GetState() != ActiveGameState::Playing; frame++)
            ASSERT_NO_FATAL_FAILURE(Frames(1));
        ASSERT_EQ(active->GetState(), ActiveGameState::Playing);
    }

    TempFolder dataFolder;
    GameReference reference;
};

} // namespace

// The banner of the level with the longest name, dark grey on the banner picture's white.
TEST_F(Gravlund3DScreen, TheLevelBannerReadsAsTheLevelsName)
{
    ASSERT_EQ(TextReader::Problem(), "");
    ASSERT_NO_FATAL_FAILURE(NewGameOn(15));
    ASSERT_EQ(active->GetState(), ActiveGameState::EnteringLevel);
    const WindowImage image = ImageOf(window);
    KeepFrame(image, "Gravlund3D-800-banner");
    const std::string name = reference.LevelName(15);
    ASSERT_EQ(name, "The Fens of Insanity");
    EXPECT_TRUE(Reads(image, reference.Text(3, name, 8, 132, 76, true), name));
}

// The intro's third page: the table from CONFIG.G3D in dark blue on the page's white sheet,
// under the headings the page's picture writes over its columns.
TEST_F(Gravlund3DScreen, TheHighScoreTableReadsAsItsHeadingsAndRows)
{
    ASSERT_EQ(TextReader::Problem(), "");
    const std::vector<ScoreEntry> entries{{"Ada Quill", 98765, 12}, {"Bram Stoke", 54321, 9},
                                          {"Cora Vane", 40719, 7},  {"Dirk Holt", 3150, 4},
                                          {"Edda Frey", 2024, 3},   {"Finn Marsh", 860, 2},
                                          {"Greta Lund", 45, 1}};
    WriteHighScores(configFolder.Path(), entries);
    ASSERT_NO_FATAL_FAILURE(Start());
    // The pages change every five seconds, each dissolving in over its first; the table is
    // the third.
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    TestClock::Advance(11000);
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::IntroTitle);
    const uint32_t t = active->GetActualMs() % 15000;
    ASSERT_TRUE(t >= 11000 && t < 14000) << t;
    const WindowImage image = ImageOf(window);
    KeepFrame(image, "Gravlund3D-800-high-scores");

    for (const Gravlund3DPictures::Heading& heading : Gravlund3DPictures::Headings) {
        const int width = Gravlund3DPictures::FontWidth(heading.text);
        const double left = heading.rightAligned ? heading.x - width : heading.x;
        const LogicalRect area{left - 3, Gravlund3DPictures::HeadingsY - 2.0, left + width + 3,
                               Gravlund3DPictures::HeadingsY + 9.0};
        const std::string read =
            TextReader::Read(image, area, {EgaRgb(Gravlund3DPictures::HeadingsColour)});
        EXPECT_TRUE(ReadsAs(read, heading.text)) << heading.text << " read as \"" << WordsOf(read) << '"';
    }
    constexpr int32_t RowInk = 1;
    for (size_t row = 0; row < entries.size(); row++) {
        const ScoreEntry& entry = entries[row];
        const int y = 68 + 16 * static_cast<int>(row);
        const std::string level = TableDigits(entry.level);
        const std::string score = TableDigits(entry.score);
        EXPECT_TRUE(Reads(image, reference.Text(3, entry.name, RowInk, 60, y, false), entry.name)) << "row " << row;
        EXPECT_TRUE(Reads(image, reference.Text(3, level, RowInk, (24 - static_cast<int>(level.size())) * 8, y, false),
                          std::to_string(entry.level), TextReader::Characters::Digits))
            << "row " << row << "'s level";
        EXPECT_TRUE(Reads(image, reference.Text(3, score, RowInk, (33 - static_cast<int>(score.size())) * 8, y, false),
                          std::to_string(entry.score), TextReader::Characters::Digits))
            << "row " << row << "'s score";
    }
}

// The game won through its ending on the last level, any key opens the high-score page with the
// new row at its top: before any key is typed, its empty name shows the cursor "|" at the
// name's place in every even second of the clock and not in the odd ones; after a letter, the
// cursor stands after it.
TEST_F(Gravlund3DScreen, TheNewHighScoreRowShowsItsCursorBeforeAnyKey)
{
    ASSERT_NO_FATAL_FAILURE(OpenMenuFromTheTitle());
    // "NEW GAME", "BEGIN EASY GAME": level 0.
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
    ASSERT_NO_FATAL_FAILURE(FramesUntilPlaying());
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    // The warp to the last level (the cheat key held), whose goal item stands straight ahead.
    input.SetKeyState(SDLK_F10, true);
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_w));
    input.SetKeyState(SDLK_F10, false);
    ASSERT_EQ(active->GetState(), ActiveGameState::WarpPrompt);
    for (const int32_t key : {int32_t{SDLK_2}, int32_t{SDLK_0}, int32_t{SDLK_RETURN}})
        ASSERT_NO_FATAL_FAILURE(Tap(key));
    for (int frame = 0; frame < 400 && !(active->GetState() == ActiveGameState::Playing && active->GetLevel() &&
                                         active->GetLevel()->GetLevelIndex() == 19);
         frame++)
        ASSERT_NO_FATAL_FAILURE(Frames(1));
    ASSERT_EQ(active->GetLevel()->GetLevelIndex(), 19);
    input.SetKeyState(SDLK_UP, true);
    for (int frame = 0; frame < 3000 && !(active->GetState() == ActiveGameState::EndingSequence &&
                                          active->GetProgress().endingStep == 12);
         frame++)
        ASSERT_NO_FATAL_FAILURE(Frames(1));
    input.SetKeyState(SDLK_UP, false);
    ASSERT_EQ(active->GetState(), ActiveGameState::EndingSequence);
    ASSERT_NO_FATAL_FAILURE(Frames(3));
    ASSERT_FALSE(active->GetMenu()->IsActive()) << "the ending picture waits for a key";
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_SPACE));
    ASSERT_TRUE(active->GetMenu()->IsActive());

    // The row's name at x 60 from y 68 in dark blue, its numbers right of it; a frame at the
    // start and one at the end of each second.
    constexpr int32_t RowInk = 1;
    const auto frameIn = [&](uint32_t second, uint32_t ms) {
        TestClock::Advance(second * 1000 + ms - 16 - TestClock::Now()); // a frame takes 16 ms
        Frames(1);
        return ImageOf(window);
    };
    const uint32_t first = TestClock::Now() / 1000 + 1;
    for (uint32_t second = first; second < first + 4; second++) {
        for (const uint32_t ms : {20u, 980u}) {
            SCOPED_TRACE(::testing::Message() << "at " << second << "." << ms << " s");
            const WindowImage image = frameIn(second, ms);
            const bool even = second % 2 == 0;
            if (even && ms == 20)
                KeepFrame(image, "Gravlund3D-800-high-score-cursor");
            EXPECT_TRUE(LogicalRegionHas(image, {150, 68, 264, 77}, EgaRgb(RowInk))) << "the row's numbers";
            EXPECT_EQ(LogicalRegionHas(image, {60, 68, 63, 77}, EgaRgb(RowInk)), even) << "the cursor";
        }
    }
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_q));
    const uint32_t next = TestClock::Now() / 1000 + 1;
    const uint32_t even = next + next % 2;
    const double after = 60 + reference.Game().GetGraphicsArchive()->GetFont(3)->GetCharacterWidth('Q');
    EXPECT_TRUE(LogicalRegionHas(frameIn(even, 500), {after, 68, after + 3, 77}, EgaRgb(RowInk)))
        << "the cursor after the name";
    const WindowImage odd = frameIn(even + 1, 500);
    EXPECT_TRUE(ShowsText(odd, reference.Text(3, "Q", RowInk, 60, 68, false)));
    EXPECT_FALSE(LogicalRegionHas(odd, {after, 68, after + 3, 77}, EgaRgb(RowInk)));
}

// Rattleball played by eye at the program's window size: a player who only looks at the court
// (the white ball and his own yellow paddle) and keeps his paddle under the ball returns the
// serve and the ball the computer sends back. A frame of the rally is kept for the README.
TEST_F(Gravlund3DScreen, RattleballCanBePlayedByEye)
{
    Random::Seed(1); // the serves' directions
    ASSERT_NO_FATAL_FAILURE(OpenMenuFromTheTitle());
    for (int row = 0; row < 6; row++)
        ASSERT_NO_FATAL_FAILURE(Tap(SDLK_DOWN));
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN)); // "RATTLEBALL"
    const LogicalRect court{76, 61, 234, 143};
    const LogicalRect playerRows{77, 135, 229, 137};
    int returns = 0;
    int missed = 0;
    bool kept = false;
    std::optional<int> lastY;
    bool goingDown = false;
    for (int frame = 0; frame < 300 && returns < 2; frame++) {
        const WindowImage image = ImageOf(window);
        const InkBox ball = InkIn(image, court, EgaRgb(15));
        const InkBox paddle = InkIn(image, playerRows, EgaRgb(14));
        ASSERT_FALSE(paddle.Empty());
        if (ball.Empty()) {
            // Hidden between a point and the next serve.
            missed += lastY && *lastY > 120;
            lastY.reset();
        } else {
            if (lastY && ball.top != *lastY) {
                const bool down = ball.top > *lastY;
                returns += goingDown && !down && ball.top > 120;
                goingDown = down;
            }
            lastY = ball.top;
            if (returns > 0 && !goingDown && !kept && ball.top < 100) {
                KeepFrame(image, "Gravlund3D-800-rattleball");
                kept = true;
            }
        }
        // The paddle's middle toward the ball's.
        const int gap = ball.Empty() ? 0 : (ball.left + ball.right) - (paddle.left + paddle.right);
        input.SetKeyState(SDLK_LEFT, gap < -4);
        input.SetKeyState(SDLK_RIGHT, gap > 4);
        ASSERT_NO_FATAL_FAILURE(FrameAfter(40));
    }
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(missed, 0) << "balls that passed the player's paddle";
}

// In play on level 11 with a score: the score in white digit tiles on the bar's black, the
// level's number in yellow, and the panel's caption over the health gauge.
TEST_F(Gravlund3DScreen, TheStatusBarReadsAsTheScoreTheLevelAndTheHealthCaption)
{
    ASSERT_EQ(TextReader::Problem(), "");
    ASSERT_NO_FATAL_FAILURE(NewGameOn(11));
    ASSERT_NO_FATAL_FAILURE(FramesUntilPlaying());
    active->GetInventory().AddZapper();
    active->GetInventory().AddKey(1);
    active->GetScore().AddPoints(40719);
    active->GetScore().Flush();
    // The level fades in for a second of the clock.
    ASSERT_NO_FATAL_FAILURE(Frames(80));
    const WindowImage image = ImageOf(window);
    KeepFrame(image, "Gravlund3D-800-play");

    // Digits 0-9 are the 8 x 8 tiles 25-34, the score's last one ending at x 256 on row 185;
    // read over one tile more to the left, so that a longer number reads wrong too.
    const LogicalRect score{256.0 - 8 * 6, 184, 256, 193};
    const std::string read = TextReader::Read(image, score, {EgaRgb(15)}, 1.0, TextReader::Characters::Digits);
    EXPECT_EQ(WordsOf(read), "40719") << "the score";
    EXPECT_TRUE(Reads(image, reference.Text(3, "12", 14, 12, 148, true), "12", TextReader::Characters::Digits))
        << "the level's number";
    const int width = LegibleText::Width("HEALTH", false, 1);
    const LogicalRect caption{292.0 - width / 2 - 3, 0, 292.0 + width / 2 + 3, 9};
    const std::string health = TextReader::Read(image, caption, {EgaRgb(15)});
    EXPECT_TRUE(ReadsAs(health, "HEALTH")) << "the health gauge's caption read as \"" << WordsOf(health) << '"';
}

namespace {

// A line of text: its words, where it lies and the colours of its ink.
struct RowText {
    std::string text;
    LogicalRect area;
    std::vector<uint32_t> ink;
};

// Empty when OCR reads the line as its words; a number as its digits, which stand in cells of
// one width (OCR may see spaces between them).
std::string Misread(const WindowImage& image, const RowText& line)
{
    const bool number = !line.text.empty() && std::all_of(line.text.begin(), line.text.end(), ::isdigit);
    const std::string read = TextReader::Read(image, line.area, line.ink, 1.0,
                                              number ? TextReader::Characters::Digits : TextReader::Characters::Any);
    std::string digits = WordsOf(read);
    std::erase(digits, ' ');
    const bool same = number ? digits == line.text : ReadsAs(read, line.text);
    return same ? "" : "\"" + line.text + "\" read as \"" + WordsOf(read) + "\"\n";
}

// The leftmost and rightmost logical columns in [from, to) that show one of the colours in
// the rows [top, bottom); -1 and -1 when none does.
std::pair<int, int> InkColumns(const WindowImage& image, int from, int to, int top, int bottom,
                               const std::vector<uint32_t>& ink)
{
    int left = -1;
    int right = -1;
    for (int x = from; x < to; x++)
        for (int y = top; y < bottom; y++)
            if (std::any_of(ink.begin(), ink.end(),
                            [&](uint32_t rgb) { return IsNearColour(LogicalPixel(image, x, y), rgb); })) {
                left = left < 0 ? x : left;
                right = x;
            }
    return {left, right};
}

} // namespace

// The controls page's nineteen rows in the three views of its eight-row list. Every label
// and value shows whole (each pixel of its glyphs in its colour, nothing else on their
// cells or beside them), the label ending at least a blank column before its value, the
// values inside the menu's outline, which runs on unbroken beside them. The settings' labels
// and values (font 4) read as their words by OCR, and so do the fourteen actions and their
// keys (the renderer's 7-pixel face), each whole, but for "W or Up"; the mouse buttons'
// names at the ends of the longest rows, which the outline cut before it moved out, read
// in the page fonts' reading too.
TEST_F(Gravlund3DScreen, TheControlsPageShowsEveryRowWholeInsideItsOutline)
{
    using namespace Gravlund3DMenuContent;
    ASSERT_EQ(TextReader::Problem(), "");
    ASSERT_NO_FATAL_FAILURE(OpenMenuPage({3, 0}));
    ASSERT_EQ(MenuPage(), ControlsPage);

    struct Row {
        std::string label;
        std::string value;
        const Font* font;
        std::string lastWords = {}; // that OCR must read at the value's end
    };
    const Font& keyFont = *window.Renderer().GetDefaultFont(7);
    const Font& pageFont = *game->GetGraphicsArchive()->GetFont(4);
    const std::map<ControlAction, std::string> endings{
        {ControlAction::Shoot, "Left Mouse"}, {ControlAction::ShootZappper, "Middle Mouse"},
        {ControlAction::ShootXterm, "Right Mouse"}};
    std::vector<Row> rows;
    for (const auto& [action, label] : GetControlActionLabels())
        if (action != ControlAction::None)
            rows.push_back({label, settings.GetKeyBindings().DescribeBindings(action), &keyFont,
                            endings.contains(action) ? endings.at(action) : ""});
    for (const SettingRow& row : ControlsSettingRows) {
        if (row.widget == SettingWidget::Int) {
            const ConsoleVariableInt& variable = settings.GetInt(row.setting);
            rows.push_back({variable.GetLabel(), std::to_string(variable.GetValue()), &pageFont});
        } else {
            const ConsoleVariableBool& variable = settings.GetBool(row.setting);
            rows.push_back({variable.GetLabel(), variable.GetDisplayText(), &pageFont});
        }
    }
    ASSERT_EQ(rows.size(), 19u);
    for (const auto& [action, words] : endings)
        ASSERT_TRUE(settings.GetKeyBindings().DescribeBindings(action).ends_with(words));

    // The one key text OCR does not read whole: it joins the lone W to the next word
    // ("WOR UP"); its pixels are checked above like every other row's.
    const std::set<std::string> unreadKeys{"W or Up"};
    const Gravlund3DPictures::Rect outline = Gravlund3DPictures::PagesOutline;
    const int valueX = 76 + ControlsValueColumn;
    // Selected rows 0, 10 and 18: the list shows rows 0-7, 3-10 and 11-18.
    int selected = 0;
    for (const int down : {0, 10, 8}) {
        for (int step = 0; step < down; step++)
            ASSERT_NO_FATAL_FAILURE(Tap(SDLK_DOWN));
        ASSERT_NO_FATAL_FAILURE(Frames(2));
        selected += down;
        const WindowImage image = ImageOf(window);
        if (selected == 10)
            KeepFrame(image, "Gravlund3D-800-keys");
        const int first = std::max(0, selected - 7);
        for (int i = 0; i < 8; i++) {
            const int index = first + i;
            const Row& row = rows[static_cast<size_t>(index)];
            SCOPED_TRACE(row.label);
            const bool lit = index == selected;
            const int y = 63 + 8 * i;
            const TextInk label = reference.Text(*row.font, row.label, lit ? 12 : 4, 84, y, false);
            const TextInk value = reference.Text(*row.font, row.value, lit ? 7 : 8, valueX, y, false);
            EXPECT_TRUE(ShowsText(image, label, 1)) << "the label";
            EXPECT_TRUE(ShowsText(image, value, 1)) << "the value";
            if (row.font == &pageFont) {
                EXPECT_EQ(Misread(image, {row.label, AreaOf(label), {label.rgb}}) +
                              Misread(image, {row.value, AreaOf(value), {value.rgb}}),
                          "");
            }
            if (row.font == &keyFont)
                for (const TextInk* text : {&label, &value}) {
                    if (unreadKeys.contains(text->text))
                        continue;
                    const std::string read = TextReader::Read(image, AreaOf(*text), {text->rgb}, 1.0,
                                                              TextReader::Characters::Any, TextReader::Face::Small);
                    EXPECT_EQ(WordsOf(read), WordsOf(text->text));
                }
            if (!row.lastWords.empty()) {
                const std::string read = TextReader::Read(image, AreaOf(value), {value.rgb});
                EXPECT_TRUE(WordsOf(read).ends_with(WordsOf(row.lastWords))) << "read as \"" << WordsOf(read) << '"';
            }
            const auto [labelLeft, labelRight] = InkColumns(image, 84, outline.right - 1, y, y + 8, {label.rgb});
            const auto [valueLeft, valueRight] = InkColumns(image, 84, outline.right - 1, y, y + 8, {value.rgb});
            ASSERT_GE(labelLeft, 84);
            ASSERT_GE(valueLeft, valueX);
            EXPECT_LT(labelRight + 1, valueLeft) << "the label runs into its value";
            EXPECT_LT(valueRight + 1, outline.right - 1) << "the value reaches the outline";
            for (int line = y; line < y + 8; line++)
                EXPECT_TRUE(IsNearColour(LogicalPixel(image, outline.right - 1, line), EgaRgb(4))) << "row " << line;
        }
    }
}

// The options page's two questions, the widest for their boxes: each line read whole by OCR.
TEST_F(Gravlund3DScreen, TheOptionsPagesQuestionsReadInTheirBoxes)
{
    ASSERT_EQ(TextReader::Problem(), "");
    ASSERT_NO_FATAL_FAILURE(OpenMenuPage({3, 6}));
    ASSERT_EQ(MenuPage(), Gravlund3DMenuContent::OptionsPage);
    for (const char* title : {"RESET TO CLASSIC LOOK?", "RESET TO DEFAULTS?"}) {
        ASSERT_NO_FATAL_FAILURE(Frames(2));
        const WindowImage image = ImageOf(window);
        for (const auto& [words, colour, y] : {std::tuple{std::string(title), 12, 89},
                                               std::tuple{std::string("PRESS Y TO CONFIRM"), 4, 104},
                                               std::tuple{std::string("ESC TO BACK OUT"), 4, 111}}) {
            const TextInk ink = reference.Text(4, words, colour, 154, y, true);
            EXPECT_EQ(Misread(image, {words, AreaOf(ink), {ink.rgb}}), "") << title;
        }
        // From "RESET TO CLASSIC LOOK" up to "RESET TO DEFAULTS".
        ASSERT_NO_FATAL_FAILURE(Tap(SDLK_ESCAPE));
        ASSERT_NO_FATAL_FAILURE(Tap(SDLK_UP));
        ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
    }
}

// Level 0's automap round the start: the statistics' labels in red, from x 6 over the level's
// west wall, read whole by OCR. Every level's west wall is a picture whose colour the labels
// stand out on (WCAG contrast ratio at least 4.5), and the screen shows that colour left of
// them.
TEST_F(Gravlund3DScreen, TheAutomapStatisticsLabelsReadWholeOverAContrastingWestWall)
{
    ASSERT_EQ(TextReader::Problem(), "");
    ASSERT_NO_FATAL_FAILURE(NewGameOn(0));
    ASSERT_NO_FATAL_FAILURE(FramesUntilPlaying());
    ASSERT_NO_FATAL_FAILURE(Frames(70));
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_o));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::Automap);
    const WindowImage image = ImageOf(window);
    KeepFrame(image, "Gravlund3D-800-automap");

    const auto labelColourOn = [](int32_t ground) { return ground == 4 ? 12 : 4; };
    const int32_t labelColour = labelColourOn(active->GetLevel()->GetGroundColour());
    const float aspect =
        settings.GetEnum(SettingAspectRatio).GetIndex() == 0 ? kClassicAspectRatio : kFitToScreenAspectRatio;
    const int x = 6 - window.Renderer().GetWideScreenMargin(aspect);
    for (const auto& [label, y] : {std::pair{"MONSTERS:", 12}, std::pair{"SECRETS:", 21}, std::pair{"ITEMS:", 30}}) {
        const TextInk ink = reference.Text(3, label, labelColour, x, y, false);
        EXPECT_EQ(Misread(image, {label, AreaOf(ink), {ink.rgb}}), "");
    }

    const MapArchiveLayout& layout = Gravlund3DDataFiles::GetMapArchiveLayout();
    const auto westWallColour = [&](uint8_t level) {
        const FittedMapWriter::Plan& plan = reference.Level(level);
        const uint16_t wall = plan.wallPlane[size_t{1} * plan.width];
        // The automap shows a wall by its north and south face's picture.
        return FittedGraphicsWriter::ChunkColour(layout.wallInfos.at(wall).texturesY.front());
    };
    for (uint8_t level = 0; level < layout.levelInfos.size(); level++) {
        const int32_t label = labelColourOn(layout.levelInfos[level].groundColour);
        EXPECT_GE(ContrastRatio(label, westWallColour(level)), 4.5)
            << "level " << int{level} << ": colour " << label << " on colour " << int{westWallColour(level)};
    }
    std::map<uint32_t, int> counts;
    for (double y = 12; y < 38; y++)
        for (double column = 1; column < 5; column++)
            counts[LogicalPixel(image, column, y)]++;
    const auto common = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_TRUE(IsNearColour(common->first, EgaRgb(westWallColour(0))))
        << "left of the labels: " << std::hex << common->first;
}

namespace {

// The main page's row `row` selected: its label light red at (120, 63 + 8 row).
GameSession::Picture MainRowSelected(GameReference& reference, const std::string& label, int row)
{
    const TextInk ink = reference.Text(4, label, 12, 120, 63 + 8 * row, false);
    return [ink](const WindowImage& image) { return ShowsText(image, ink); };
}

// A question box: its title light red, its two lines red, each line read by OCR.
GameSession::Picture BoxReads(GameReference& reference, const std::string& title, const std::string& first,
                              const std::string& second)
{
    const std::vector<std::pair<TextInk, std::string>> lines{
        {reference.Text(4, title, 12, 154, 89, true), title},
        {reference.Text(4, first, 4, 154, 104, true), first},
        {reference.Text(4, second, 4, 154, 111, true), second}};
    return [lines](const WindowImage& image) {
        return std::all_of(lines.begin(), lines.end(), [&](const auto& line) {
            return ReadsAs(TextReader::Read(image, AreaOf(line.first), {line.first.rgb}), line.second);
        });
    };
}

std::string Misread(GameReference& reference, const WindowImage& image, const std::string& title,
                    const std::string& first, const std::string& second)
{
    std::string report;
    const std::pair<TextInk, std::string> lines[] = {{reference.Text(4, title, 12, 154, 89, true), title},
                                                     {reference.Text(4, first, 4, 154, 104, true), first},
                                                     {reference.Text(4, second, 4, 154, 111, true), second}};
    for (const auto& [ink, words] : lines)
        report += '"' + words + "\" read as \"" + WordsOf(TextReader::Read(image, AreaOf(ink), {ink.rgb})) + "\"\n";
    return report;
}

} // namespace

// The menu's three questions in the real program: "QUIT" before a game, "END GAME" and a saved
// game chosen on the load page while a game runs; each box's title and both its lines read as
// their words, one line under the other inside the box. The last "QUIT" is answered.
TEST(Gravlund3DQuestions, TheMenusQuestionsReadAsTheirWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    PlayedGame game(GameId::Gravlund3D, "Grv3D");
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    GameReference& reference = *game.reference;
    const auto ask = [&](const std::string& title, const std::string& first) {
        const std::string second = "ESC TO BACK OUT";
        EXPECT_TRUE(session.WaitFor("\"" + title + "\"", BoxReads(reference, title, first, second)))
            << Misread(reference, session.Image(), title, first, second);
    };

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.WaitForAnIntroPage());
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the main page", MainRowSelected(reference, "NEW GAME", 0)));
    KeepFrame(session.Image(), "Gravlund3D-main-menu");

    ASSERT_TRUE(session.PressUntil("Down", "\"QUIT\" selected", MainRowSelected(reference, "QUIT", 7)));
    ASSERT_TRUE(session.Press("Return"));
    ask("REALLY QUIT?", "PRESS Y TO QUIT");
    KeepFrame(session.Image(), "Gravlund3D-quit-question");
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("the main page again", MainRowSelected(reference, "QUIT", 7)));

    // A game, and a saved game of it to choose on the load page.
    ASSERT_TRUE(session.PressUntil("Up", "\"NEW GAME\" selected", MainRowSelected(reference, "NEW GAME", 0)));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the new-game page", [ink = reference.Text(4, "BEGIN EASY GAME", 12, 96, 63, false)](
                                                         const WindowImage& i) { return ShowsText(i, ink); }));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("level 0 from its start", game.StartView(0)));
    const std::optional<WindowImage> play = game.SteadyView();
    ASSERT_TRUE(play);
    KeepFrame(*play, "Gravlund3D-play");
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("the main page", MainRowSelected(reference, "NEW GAME", 0)));
    ASSERT_TRUE(session.PressUntil("Down", "\"SAVE GAME\" selected", MainRowSelected(reference, "SAVE GAME", 2)));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("a name being typed", [ink = reference.Text(4, "Type name", 4, 78, 135, false)](
                                                          const WindowImage& i) { return ShowsText(i, ink); }));
    ASSERT_TRUE(session.Type("kept"));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitForFile(game.SavedGame("kept")));
    ASSERT_TRUE(session.Press("Escape"));

    ASSERT_TRUE(session.PressUntil("Down", "\"END GAME\" selected", MainRowSelected(reference, "END GAME", 5)));
    ASSERT_TRUE(session.Press("Return"));
    ask("REALLY END CURRENT GAME?", "PRESS Y TO END IT");
    ASSERT_TRUE(session.Press("Escape"));

    ASSERT_TRUE(session.PressUntil("Up", "\"LOAD GAME\" selected", MainRowSelected(reference, "LOAD GAME", 1)));
    ASSERT_TRUE(session.Press("Return"));
    const TextInk lit = reference.Text(4, "KEPT", 12, 82, 62, false);
    const TextInk unlit = reference.Text(4, "KEPT", 4, 82, 62, false);
    ASSERT_TRUE(session.WaitFor("the load page with the saved game", [&](const WindowImage& i) {
        return ShowsText(i, lit, 1) || ShowsText(i, unlit, 1);
    }));
    ASSERT_TRUE(session.Press("Return"));
    ask("YOU'RE IN A GAME", "PRESS Y TO LOAD GAME");
    ASSERT_TRUE(session.Press("Escape"));

    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("the main page", MainRowSelected(reference, "LOAD GAME", 1)));
    ASSERT_TRUE(session.PressUntil("Down", "\"QUIT\" selected", MainRowSelected(reference, "QUIT", 7)));
    ASSERT_TRUE(session.Press("Return"));
    ask("REALLY QUIT?", "PRESS Y TO QUIT");
    ASSERT_EQ(session.PressUntilExit("y"), std::optional<int>(0)) << session.ConsoleOutput();
}
