// The level banner, which shows for two seconds only, the help page of the 640-wide screen and
// the status bar's numbers, read as their words in the test's own process: the edition's real
// game object over its generated folder, the running game on a fake clock drawn by the OpenGL
// renderer on a large window, the frame read back and read by OCR (tesseract). The fake clock
// makes the banner stay as long as the test needs it, however slowly the machine draws, and
// keeps the monsters from changing the status bar; the large window gives the help page's
// half-width pixels room.
#include "tests/app/GameReference.h"
#include "tests/app/InProcessGame.h"
#include "tests/app/GeneratedCaptions.h"
#include "tests/app/TextReader.h"

#include "data/GraphicsArchive.h"
#include "engine/LevelStatistics.h"
#include "gui/IMenu.h"
#include "gui/TextPages.h"
#include "render/Picture.h"
#include "render/ScreenGeometry.h"
#include "render/TextDrawList.h"
#include "tools/forge/EditionFolderWriter.h"
#include "tools/forge/FittedShapeWriter.h"
#include "tools/forge/LegibleText.h"
#include "tools/forge/PagePictures.h"
#include "tools/forge/StatusBarPictures.h"
#include "tools/forge/command/Editions.h"

#include "engine/ActiveGame.h"
#include "engine/Actor.h"
#include "engine/IGame.h"
#include "engine/Level.h"
#include "engine/PlayerInventory.h"
#include "engine/PlayerScore.h"
#include "games/GameEditions.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "render/RendererOpenGL.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

namespace {

// The banner's text colour.
constexpr int32_t BannerInk = 8;
// The help page's text colour.
constexpr int32_t HelpInk = 8;

struct BannerCase {
    GameId id;
    const char* name;
};

void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }

constexpr BannerCase OsselCase{GameId::OsselV124, "Ossel"};
constexpr BannerCase Ossel113Case{GameId::OsselV113, "Ossel113"};
constexpr BannerCase WyrmfallowCase{GameId::Wyrmfallow, "Wyrmfallow"};
constexpr BannerCase ThornreachCase{GameId::Thornreach, "Thornreach"};
constexpr BannerCase Gravlund3DCase{GameId::Gravlund3D, "Gravlund3D"};

std::string CaseName(const testing::TestParamInfo<BannerCase>& info) { return info.param.name; }

class BannerText : public testing::TestWithParam<BannerCase>, protected InProcessGame {
protected:
    // Larger than the program's usual window, so that the glyphs are large for OCR.
    BannerText() : InProcessGame(1728, 1080) {}
    BannerText(int width, int height) : InProcessGame(width, height) {}

    // The edition's game object over the reference's folder and a running game of it, drawn on
    // the window.
    void Start(GameReference& reference) { InProcessGame::Start(GetParam().id, reference.Folder()); }

    // A new game at `difficulty`, played until level 0 is in play, then `frames` more (70 for
    // its fade to be over).
    void PlayLevel0(GameReference& reference, int32_t difficulty, int frames = 70)
    {
        ASSERT_NO_FATAL_FAILURE(Start(reference));
        active->GetProgress().difficulty = difficulty;
        active->NewGame();
        for (int frame = 0; frame < 400 && active->GetState() != ActiveGameState::Playing; frame++)
            ASSERT_NO_FATAL_FAILURE(Frames(1));
        ASSERT_EQ(active->GetState(), ActiveGameState::Playing);
        ASSERT_NO_FATAL_FAILURE(Frames(frames));
    }

    WindowImage Image(const std::string& what) const
    {
        const WindowImage image = ImageOf(window);
        KeepFrame(image, std::string(GetParam().name) + "-" + what);
        return image;
    }
};

class HelpText : public BannerText {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, BannerText,
                         testing::Values(OsselCase, Ossel113Case, WyrmfallowCase, ThornreachCase, Gravlund3DCase),
                         CaseName);

// A new game's first frames show level 0's banner: "You have arrived at" over the level's
// name (or the edition's line for a level without one), in dark grey; Gravlund 3-D writes the
// name alone on its banner picture.
TEST_P(BannerText, ANewGamesBannerReadsAsItsWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    const GameId id = GetParam().id;
    TempFolder dataFolder;
    GameReference reference(id, dataFolder.Path());
    std::vector<TextInk> lines;
    const std::string name = reference.LevelName(0);
    if (id == GameId::Gravlund3D)
        lines.push_back(reference.Text(3, name, BannerInk, 132, 76, true));
    else if (name.empty())
        lines.push_back(reference.Text(
            3, id == GameId::Wyrmfallow ? "You enter a new area ..." : "A new challenge awaits you.", BannerInk, 160,
            56, true));
    else
        lines = {reference.Text(3, "You have arrived at", BannerInk, 160, 49, true),
                 reference.Text(3, name, BannerInk, 160, 58, true)};

    ASSERT_NO_FATAL_FAILURE(Start(reference));
    active->GetProgress().difficulty = 1;
    active->NewGame();
    // A quarter of the banner's two seconds.
    ASSERT_NO_FATAL_FAILURE(Frames(30));
    ASSERT_EQ(active->GetState(), ActiveGameState::EnteringLevel);
    const WindowImage image = Image("banner");
    for (const TextInk& line : lines) {
        const std::string read = TextReader::Read(image, AreaOf(line), {EgaRgb(BannerInk)});
        EXPECT_TRUE(ReadsAs(read, line.text)) << '"' << line.text << "\" read as \"" << WordsOf(read) << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, HelpText,
                         testing::Values(OsselCase, Ossel113Case, WyrmfallowCase, ThornreachCase),
                         CaseName);

// F1 in play opens the help page on the 640-wide screen. Ossel's pages come from its HELP.TXT:
// the first page's centred title and the start of its first wrapped line, in dark grey.
// Wyrmfallow and Thornreach write their summary of the controls: the title in blue, a row's
// keys in red and what they do in dark grey.
TEST_P(HelpText, TheHelpPageReadsAsItsWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(PlayLevel0(reference, 1, 2));
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_F1));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::HelpPage);
    const WindowImage image = Image("help");
    std::vector<std::pair<TextInk, std::string>> lines;
    if (GetParam().id == GameId::OsselV124 || GetParam().id == GameId::OsselV113) {
        // OCR passes over the narrow "1" after "Line": the words after it are checked.
        lines = {{reference.Text(3, "HELP PAGE 1: MOVING", HelpInk, 320, 8, true), "HELP PAGE 1: MOVING"},
                 {reference.Text(3, "Line 1 of the page about MOVING", HelpInk, 16, 26, false),
                  "of the page about MOVING"}};
    } else {
        // The title stands after 20 spaces. OCR gives this font's capital "A" at the start of
        // "Arrow" as "H", and the narrow "r" of "or" as "F": the words between are checked.
        lines = {{reference.Text(3, std::string(20, ' ') + "SUMMARY OF GAME CONTROLS", 1, 128, 19, false),
                  "SUMMARY OF GAME CONTROLS"},
                 {reference.Text(3, "Arrow keys, joystick, or mouse", 4, 128, 55, false), "keys, joystick"},
                 {reference.Text(3, "Move and turn", 8, 400, 55, false), "Move and turn"},
                 {reference.Text(3, "Shoot an Xterminator", 8, 400, 100, false), "Shoot an Xterminator"}};
    }
    for (const auto& [line, words] : lines) {
        // The page's pixels are half as wide: its x is halved onto the logical screen.
        const LogicalRect& w = line.whole;
        const LogicalRect area{w.left / 2 - 3, w.top - 2, w.right / 2 + 3, w.bottom + 2};
        const std::string read = TextReader::Read(image, area, {line.rgb}, 0.5);
        EXPECT_TRUE(ReadsAs(read, words)) << '"' << line.text << "\" read as \"" << WordsOf(read) << '"';
    }
}

namespace {

// The generated pictures and texts of Ossel, Wyrmfallow and Thornreach that a player reads:
// the status line clear of the face, the gems' numbers, the automap's statistics, the
// ending, the intro's questions and pages and Ossel's help pages, with the keys they name.
class GeneratedScreenText : public BannerText {
protected:
    bool Ossel() const { return GetParam().id == GameId::OsselV124 || GetParam().id == GameId::OsselV113; }
};

class GeneratedHelpText : public GeneratedScreenText {};

// What OCR reads of a text of font 3, in its colour.
std::string ReadText(const WindowImage& image, const TextInk& text)
{
    return TextReader::Read(image, AreaOf(text), {text.rgb});
}

// The caption lines, white, that OCR does not read as theirs.
std::string MisreadCaption(const WindowImage& image, const std::vector<FittedShapeWriter::CaptionLine>& lines, int x,
                           int y)
{
    std::string misread;
    for (const FittedShapeWriter::CaptionLine& line : lines) {
        const std::string read =
            TextReader::Read(image, CaptionArea(line, x, y), {EgaRgb(15)}, static_cast<double>(line.scale));
        if (!ReadsAs(read, line.text))
            misread += "\"" + line.text + "\" read as \"" + WordsOf(read) + "\"\n";
    }
    return misread;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, GeneratedScreenText,
                         testing::Values(OsselCase, Ossel113Case, WyrmfallowCase, ThornreachCase),
                         CaseName);

// The status line below the face, centred on x 156 at y 189 in yellow: the difficulty's
// message as a level begins, "Viewing" once it has gone, and the other messages of the
// games, each read by OCR as its words on nothing but black (the face ends above it).
TEST_P(GeneratedScreenText, TheStatusLineReadsClearOfTheFace)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(PlayLevel0(reference, 2));
    const auto expectClear = [&](const std::string& text, const std::string& words) {
        const WindowImage image = Image("status-line");
        const TextInk ink = reference.Text(3, text, 14, 156, 189, true);
        const std::string read = ReadText(image, ink);
        EXPECT_TRUE(ReadsAs(read, words)) << '"' << text << "\" read as \"" << WordsOf(read) << '"';
        const LogicalRect& w = ink.whole;
        for (double y = w.top - 1; y < w.bottom + 1; y++)
            for (double x = w.left - 1; x < w.right + 1; x++) {
                const uint32_t rgb = LogicalPixel(image, x, y);
                ASSERT_TRUE(IsNearColour(rgb, 0) || IsNearColour(rgb, ink.rgb))
                    << '"' << text << "\" stands on colour " << std::hex << rgb << " at (" << std::dec << x << ", "
                    << y << ")";
            }
    };
    ASSERT_NE(active->GetProgress().statusMessage, nullptr);
    expectClear("*** WARRIOR ***", "WARRIOR");
    for (int frame = 0; frame < 400 && active->GetProgress().statusMessage; frame++)
        ASSERT_NO_FATAL_FAILURE(Frames(1));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    expectClear("Viewing", "Viewing");
    for (const char* message : {"Damaging blows!", "Item destroyed", "Curing", "FARE THEE WELL!"}) {
        active->GetProgress().statusMessage = message;
        active->GetProgress().statusMessageEnd = active->GetActualMs() + 60000;
        ASSERT_NO_FATAL_FAILURE(Frames(2));
        expectClear(message, message);
    }
}

// With every gem held, each gem's picture shows its number whole in its 8 columns from
// x 256, the last one inside the screen: its digits one above the other, each read by OCR on
// its own.
TEST_P(GeneratedScreenText, EveryGemShowsItsNumberWhole)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(PlayLevel0(reference, 1));
    for (uint8_t gem = 0; gem < PlayerInventory::GemCount; gem++)
        active->GetInventory().AddGem(gem);
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    const WindowImage image = Image("gems");
    const uint16_t firstGem = Ossel() ? 24 : 14;
    for (uint16_t gem = 0; gem < PlayerInventory::GemCount; gem++) {
        const std::string number = std::to_string(firstGem + gem);
        const double left = 256.0 + 8 * gem;
        // The gem's fill is its most common colour, its digits the other one it shows.
        std::map<uint32_t, int> counts;
        for (double y = 173; y < 173 + 2 + 8 * number.size(); y++)
            for (double x = left; x < left + 8; x++)
                counts[LogicalPixel(image, x, y)]++;
        ASSERT_GE(counts.size(), 2u) << "gem " << gem << " shows no number";
        std::vector<std::pair<int, uint32_t>> byCount;
        for (const auto& [rgb, count] : counts)
            byCount.push_back({count, rgb});
        std::sort(byCount.rbegin(), byCount.rend());
        const uint32_t fill = byCount[0].second;
        const uint32_t ink = byCount[1].second;
        std::string read;
        for (size_t digit = 0; digit < number.size(); digit++) {
            // The digit alone: the screen round its 8 x 8 cell in the gem's fill.
            const LogicalRect cell{left, 173.0 + 1 + 8 * digit, left + 8, 173.0 + 9 + 8 * digit};
            WindowImage alone = image;
            const WindowPoint from = ToWindowPoint(image, cell.left, cell.top);
            const WindowPoint to = ToWindowPoint(image, cell.right, cell.bottom);
            for (int y = 0; y < alone.height; y++)
                for (int x = 0; x < alone.width; x++)
                    if (x < from.x || x >= to.x || y < from.y || y >= to.y)
                        alone.pixels[static_cast<size_t>(y) * alone.width + x] = fill;
            read += WordsOf(TextReader::Read(alone, cell, {ink}, 1.0, TextReader::Characters::Digits));
        }
        EXPECT_EQ(read, number) << "gem " << gem;
    }
}

// The automap's statistics on level 0, over the map round the start with its west wall:
// the labels in red, read whole by OCR, and the time in white (or the colours that stand out
// from the level's ground), whole on what it stands on.
TEST_P(GeneratedScreenText, TheAutomapsStatisticsReadWhole)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(PlayLevel0(reference, 1));
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_o));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::Automap);
    const WindowImage image = Image("automap");
    const int32_t ground = active->GetLevel()->GetGroundColour();
    const int32_t labelColour = ground == 4 ? 12 : 4;
    const int32_t valueColour = ground == 14 || ground == 15 ? 8 : 15;
    const float aspect =
        settings.GetEnum(SettingAspectRatio).GetIndex() == 0 ? kClassicAspectRatio : kFitToScreenAspectRatio;
    const int x = 6 - window.Renderer().GetWideScreenMargin(aspect);
    const std::pair<const char*, int> labels[] = {{"MONSTERS:", 12}, {"SECRETS:", 21}, {"ITEMS:", 30}};
    for (const auto& [label, y] : labels) {
        const TextInk ink = reference.Text(3, label, labelColour, x, y, false);
        const std::string read = ReadText(image, ink);
        EXPECT_TRUE(ReadsAs(read, label)) << '"' << label << "\" read as \"" << WordsOf(read) << '"';
    }
    // OCR takes the font's slashed zeros for other digits: the time shows in its own colour
    // on every pixel of its glyphs and on none of the rest of their cells.
    const std::string time = FormatPlayTime(active->GetTimer().GetActualTime());
    EXPECT_TRUE(ShowsText(image, reference.Text(3, time, valueColour, x, 48, false), 0.5)) << "the time " << time;
}

// The ending's picture over the 3-D view says that the game is won and that a key opens the
// menu, which it does.
TEST_P(GeneratedScreenText, TheEndingReadsAsAnEnding)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(PlayLevel0(reference, 1));
    active->GetProgress().endingStep = 12;
    active->SetState(ActiveGameState::EndingSequence);
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    const WindowImage image = Image("ending");
    const Picture* picture = game->GetGraphicsArchive()->GetPicture(4);
    ASSERT_NE(picture, nullptr);
    const std::vector<std::string> caption = PlacedPictures(GetParam().id).at(4).caption;
    const auto lines = FittedShapeWriter::CaptionLayout(static_cast<uint16_t>(picture->GetImageWidth()),
                                                        static_cast<uint16_t>(picture->GetImageHeight()), caption);
    ASSERT_EQ(lines.size(), caption.size()) << "the ending picture is too small for its words";
    EXPECT_EQ(lines.front().text, "THE END");
    EXPECT_EQ(MisreadCaption(image, lines, 0, 0), "");
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_SPACE));
    EXPECT_TRUE(active->GetMenu()->IsActive()) << "a key opens the menu";
}

// The intro's pages that wait for a key name it: the difficulty question N and W, the page
// of the chosen difficulty (whose picture at the screen's foot says which) and the last
// picture Enter; each key does what its page says.
TEST_P(GeneratedScreenText, TheIntroNamesTheKeysItTakesAndTheChosenDifficulty)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(Start(reference));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::IntroTitle);
    const EditionFiles files = GetEditionFiles(GetParam().id);
    const IntroFiles intro = IntroFilesOf(GetParam().id);
    const auto keyLines = [&](const std::string& name) {
        const ShapeFile shape = LoadShapeFile(reference.Folder() / name);
        return std::make_pair(shape, CaptionRoleLines(files, name, shape));
    };

    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::IntroChooseDifficulty);
    const auto [question, questionLines] = keyLines(intro.question);
    ASSERT_EQ(questionLines.size(), 2u);
    EXPECT_EQ(questionLines[1].text, "Press N for Novice or W for Warrior");
    EXPECT_EQ(MisreadCaption(Image("question"), questionLines, question.x, question.y), "");

    const std::pair<int32_t, const char*> choices[] = {{SDLK_n, "You chose Novice"}, {SDLK_w, "You chose Warrior"}};
    for (const auto& [key, words] : choices) {
        active->SetState(ActiveGameState::IntroChooseDifficulty);
        ASSERT_NO_FATAL_FAILURE(Tap(key));
        ASSERT_NO_FATAL_FAILURE(Frames(2));
        ASSERT_EQ(active->GetState(), ActiveGameState::IntroDifficultyChosen);
        EXPECT_EQ(active->GetProgress().difficulty, key == SDLK_n ? 0 : 2);
        const WindowImage image = Image(key == SDLK_n ? "novice" : "warrior");
        // Drawn at (16, 192): its 8 rows that the screen shows say which.
        const ShapeFile strip = LoadShapeFile(reference.Folder() / (key == SDLK_n ? intro.novice : intro.warrior));
        ASSERT_LE(strip.height, 8) << words;
        ASSERT_LE(16 + strip.width, 320) << words;
        const FittedShapeWriter::CaptionLine line = FittedShapeWriter::StripLayout(strip.width, strip.height, words);
        EXPECT_EQ(MisreadCaption(image, {line}, 16, 192), "");
        const auto [background, backgroundLines] = keyLines(intro.background);
        ASSERT_FALSE(backgroundLines.empty());
        EXPECT_EQ(backgroundLines.back().text, "Press Enter to go on");
        EXPECT_EQ(MisreadCaption(image, backgroundLines, 0, 0), "");
    }

    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::IntroLastPicture);
    const auto [last, lastLines] = keyLines(intro.last);
    ASSERT_FALSE(lastLines.empty());
    EXPECT_EQ(lastLines.back().text, "Press Enter to begin");
    EXPECT_EQ(MisreadCaption(Image("last"), lastLines, 0, 0), "");
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
    EXPECT_EQ(active->GetState(), ActiveGameState::EnteringLevel);
}

// The intro's first picture, the title, drawn at (20, 72), names the edition and says that it
// goes on by itself after 5 seconds or with Enter, each line read by OCR (the edition's version
// read as digits, which OCR otherwise takes for letters); after its 5 seconds the first intro
// page follows by itself, and Enter there goes on to the difficulty question.
TEST_P(GeneratedScreenText, TheTitleNamesTheEditionAndHowItGoesOn)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(Start(reference));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::IntroTitle);
    const EditionFiles files = GetEditionFiles(GetParam().id);
    ASSERT_EQ(files.titlePictures.size(), 1u);
    const auto& [name, room] = *files.titlePictures.begin();
    const PagePictures::Title title =
        PagePictures::WriteTitle(files.sizedFiles.at(name), room, EditionFolderWriter::Caption(files, name));
    const ShapeFile shape = LoadShapeFile(reference.Folder() / name);
    ASSERT_EQ(shape.width, title.file.width) << name;
    ASSERT_EQ(shape.height, title.file.height) << name;
    ASSERT_LE(20 + shape.width, 320) << name;
    ASSERT_LE(72 + shape.height, 200) << name;
    ASSERT_GE(title.lines.size(), 4u) << name;
    const WindowImage image = Image("title");

    // The edition's name in capitals: the game's words, then its version.
    const FittedShapeWriter::CaptionLine& edition = title.lines[0];
    ASSERT_EQ(WordsOf(edition.text), WordsOf(files.name));
    const size_t v = edition.text.rfind(" V");
    ASSERT_NE(v, std::string::npos);
    FittedShapeWriter::CaptionLine game = edition;
    game.text = edition.text.substr(0, v);
    const FittedShapeWriter::CaptionLine version{
        edition.text.substr(v + 2), edition.large, 1,
        edition.x + LegibleText::Width(edition.text.substr(0, v + 2), edition.large, 1), edition.y};
    EXPECT_EQ(MisreadCaption(image, {game}, 20, 72), "");
    const std::string digits = TextReader::Read(image, CaptionArea(version, 20, 72), {EgaRgb(15)}, 1.0,
                                                TextReader::Characters::Digits);
    std::string expected = version.text;
    expected.erase(std::remove(expected.begin(), expected.end(), '.'), expected.end());
    EXPECT_EQ(WordsOf(digits), expected) << "the version " << version.text;
    // Its role and the ways it goes on.
    const std::vector<FittedShapeWriter::CaptionLine> role(title.lines.begin() + 1, title.lines.begin() + 4);
    EXPECT_EQ(role[0].text, "Title picture");
    EXPECT_EQ(role[1].text, "Goes on by itself in five seconds");
    EXPECT_EQ(role[2].text, "or press Enter to start");
    EXPECT_EQ(MisreadCaption(image, role, 20, 72), "");

    TestClock::Advance(5000);
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::IntroTitle);
    const std::string page = IntroFilesOf(GetParam().id).firstPage;
    const ShapeFile first = LoadShapeFile(reference.Folder() / page);
    std::vector<FittedShapeWriter::CaptionLine> pageLines = CaptionRoleLines(files, page, first);
    ASSERT_FALSE(pageLines.empty()) << page;
    // OCR takes the page's number for a letter: the words before it are read.
    ASSERT_EQ(pageLines.front().text, "Intro page 1");
    pageLines.front().text = "Intro page";
    EXPECT_EQ(MisreadCaption(Image("first-page"), pageLines, first.x, first.y), "");
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_RETURN));
    EXPECT_EQ(active->GetState(), ActiveGameState::IntroChooseDifficulty);
}

INSTANTIATE_TEST_SUITE_P(Editions, GeneratedHelpText,
                         testing::Values(OsselCase, Ossel113Case),
                         CaseName);

// Ossel's help pages end in a line that names the keys that turn them: Right or Down onward
// on every page but the last, which says it is the last, Left or Up back, Esc to the game.
// Each is read by OCR, and the keys do what it says.
TEST_P(GeneratedHelpText, EachHelpPageNamesTheKeysThatTurnIt)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(PlayLevel0(reference, 1));
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_F1));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::HelpPage);
    const TextPages pages(EditionFolderWriter::HelpText());
    const int count = static_cast<int>(pages.GetNumberOfPages());
    ASSERT_GE(count, 2);
    for (int page = 0; page < count; page++) {
        // Where the page's lines go, as the help page lays them out from y 8.
        const std::string keys = EditionFolderWriter::HelpPageKeys(page, count);
        TextDrawList layout(game->GetGraphicsArchive()->GetFont(3));
        int y = 8;
        int keysY = -1;
        for (const TextPages::Line& line : pages.GetPage(static_cast<uint8_t>(page))) {
            if (line.marked && line.text == keys)
                keysY = y;
            y += 9 * (line.marked ? 1 : static_cast<int>(layout.AddWrappedText(line.text, 8, 16, 0)));
        }
        ASSERT_GE(keysY, 0) << "page " << page << " names its keys";
        ASSERT_LT(keysY + 9, 200) << "page " << page;
        const WindowImage image = Image("help-" + std::to_string(page));
        const TextInk ink = reference.Text(3, keys, HelpInk, 320, keysY, true);
        const LogicalRect& w = ink.whole;
        const std::string read = TextReader::Read(image, {w.left / 2 - 3, w.top - 2, w.right / 2 + 3, w.bottom + 2},
                                                  {ink.rgb}, 0.5);
        const std::string words = page + 1 < count ? "next page" : "Last page";
        EXPECT_TRUE(ReadsAs(read, words)) << '"' << keys << "\" read as \"" << WordsOf(read) << '"';
        EXPECT_TRUE(ReadsAs(read, "back to the game")) << '"' << keys << "\" read as \"" << WordsOf(read) << '"';
        ASSERT_NO_FATAL_FAILURE(Tap(page % 2 == 0 ? SDLK_RIGHT : SDLK_DOWN));
        ASSERT_NO_FATAL_FAILURE(Frames(1));
    }
    // Left or Up goes back a page; Esc leaves for the game.
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_UP));
    ASSERT_NO_FATAL_FAILURE(Frames(1));
    ASSERT_EQ(active->GetState(), ActiveGameState::HelpPage);
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_ESCAPE));
    ASSERT_NO_FATAL_FAILURE(Frames(1));
    EXPECT_EQ(active->GetState(), ActiveGameState::Playing);
}

namespace {

// A number of the status bar: the right end of its digit tiles, their top and the value the
// game writes.
struct TileNumber {
    const char* what;
    int rightX;
    int y;
    const char* value;
};

class StatusBarText : public BannerText {
protected:
    StatusBarText() = default;
    StatusBarText(int width, int height) : BannerText(width, height) {}

    // A new game on level 11, once its fade is over, with 12 Zappers, 34 Xterminators, 56 cure
    // potions, 2 to 5 of keys 0 to 3 and a score of 40719 given, and the held scrolls and gems.
    void PlayLevel11WithItems(GameReference& reference, const std::vector<uint8_t>& scrolls = {},
                              const std::vector<uint8_t>& gems = {})
    {
        ASSERT_NO_FATAL_FAILURE(Start(reference));
        active->GetProgress().difficulty = 1;
        active->NewGame();
        active->GetProgress().targetLevel = 11;
        for (int frame = 0; frame < 400 && active->GetState() != ActiveGameState::Playing; frame++)
            ASSERT_NO_FATAL_FAILURE(Frames(1));
        ASSERT_EQ(active->GetState(), ActiveGameState::Playing);
        PlayerInventory& inventory = active->GetInventory();
        const auto give = [](int count, const std::function<void()>& add) {
            for (int i = 0; i < count; i++)
                add();
        };
        give(12, [&] { inventory.AddZapper(); });
        give(34, [&] { inventory.AddXterminator(); });
        give(56, [&] { inventory.AddPotion(); });
        for (uint8_t key = 0; key < PlayerInventory::KeyCount; key++)
            give(2 + key, [&] { inventory.AddKey(key); });
        for (uint8_t scroll : scrolls)
            inventory.AddScroll(scroll);
        for (uint8_t gem : gems)
            inventory.AddGem(gem);
        active->GetScore().AddPoints(40719);
        active->GetScore().Flush();
        // The level fades in for a second of the clock.
        ASSERT_NO_FATAL_FAILURE(Frames(80));
        ASSERT_EQ(active->GetState(), ActiveGameState::Playing);
        ASSERT_EQ(active->GetLevel()->GetPlayer()->GetHealth(), 100);
    }
};

// The frame with everything round the number's `tiles` black. Gravlund 3-D's score tiles
// stand on the generated panel's white, which meets the digits' strokes at the tiles' edges:
// the reader would take those strokes for lines of the panel and leave them out (so a longer
// score than the game's is not seen there). On a window wider than the game's screen the bar
// that fills the gap of the moved panel starts 2 pixels left of the panel's end and covers the
// last 2 columns of the score's tiles, which hold no ink.
WindowImage TilesAlone(const WindowImage& image, LogicalRect area)
{
    area.right -= 2;
    const WindowPoint from = ToWindowPoint(image, area.left, area.top);
    const WindowPoint to = ToWindowPoint(image, area.right, area.bottom);
    WindowImage alone = image;
    for (int y = 0; y < alone.height; y++)
        for (int x = 0; x < alone.width; x++)
            if (x < from.x || x >= to.x || y < from.y || y >= to.y)
                alone.pixels[static_cast<size_t>(y) * alone.width + x] = 0;
    return alone;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, StatusBarText,
                         testing::Values(OsselCase, WyrmfallowCase, ThornreachCase, Gravlund3DCase),
                         CaseName);

// The status bar's numbers on level 11, once its fade is over, with items, keys and a score
// given: Ossel, Wyrmfallow and Thornreach write the health and the counts of items and keys
// in digit tiles, white on black; Gravlund 3-D writes the score in digit tiles and the level's
// number in its text font. Each is read by OCR as digits, over its tiles and one tile more to
// the left, so that a number drawn longer than the game's value reads wrong too.
TEST_P(StatusBarText, TheStatusBarsNumbersReadAsTheValues)
{
    ASSERT_EQ(TextReader::Problem(), "");
    const GameId id = GetParam().id;
    TempFolder dataFolder;
    GameReference reference(id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(PlayLevel11WithItems(reference));
    const WindowImage image = Image("status");

    std::vector<TileNumber> numbers;
    if (id == GameId::Gravlund3D) {
        numbers = {{"score", 256, 185, "40719"}};
        const TextInk level = reference.Text(3, "12", 14, 12, 148, true);
        const std::string read =
            TextReader::Read(image, AreaOf(level), {level.rgb}, 1.0, TextReader::Characters::Digits);
        EXPECT_EQ(WordsOf(read), "12") << "the level's number";
    } else {
        // Wyrmfallow's and Thornreach's bar has its numbers further right than Ossel's.
        const bool ossel = id == GameId::OsselV124;
        const int healthX = ossel ? 96 : 112;
        const int itemX = ossel ? 152 : 176;
        const int keyX = ossel ? 176 : 208;
        numbers = {{"health", healthX, 177, "100"},      {"Zappers", itemX, 138, "12"},
                   {"Xterminators", itemX, 156, "34"},    {"cure potions", itemX, 174, "56"},
                   {"key 0", keyX, 150, "2"},             {"key 1", keyX + 24, 177, "3"},
                   {"key 2", keyX + 24, 150, "4"},        {"key 3", keyX, 177, "5"}};
    }
    for (const TileNumber& number : numbers) {
        const double digits = static_cast<double>(std::string(number.value).size());
        const LogicalRect area{number.rightX - 8 * (digits + 1), number.y - 1.0, number.rightX + 0.0, number.y + 8.0};
        const LogicalRect tiles{number.rightX - 8 * digits, number.y + 0.0, number.rightX + 0.0, number.y + 8.0};
        const std::string read = TextReader::Read(id == GameId::Gravlund3D ? TilesAlone(image, tiles) : image, area,
                                                  {EgaRgb(15)}, 1.0, TextReader::Characters::Digits);
        EXPECT_EQ(WordsOf(read), number.value) << number.what;
    }
}

namespace {

// At the program's usual window, as a player first sees the bar.
class StatusBarCaptions : public StatusBarText {
protected:
    StatusBarCaptions() : StatusBarText(800, 600) {}
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, StatusBarCaptions, testing::Values(OsselCase, WyrmfallowCase, ThornreachCase),
                         CaseName);

// The generated status bar of Ossel, Wyrmfallow and Thornreach captions its counts: HEALTH,
// ZAPPERS, XTERMS and CURES beside their numbers, KEYS between the key counts, GEMS under the
// gems and, in Ossel, SCROLLS over the light plate on which the held scrolls' digits stand in
// black. With every scroll and gem held, on the program's usual 800 x 600 window, each caption
// is read whole by OCR in its light grey, and Ossel's scroll digits read as the scrolls held.
TEST_P(StatusBarCaptions, EveryCaptionAndOsselsScrollDigitsRead)
{
    ASSERT_EQ(TextReader::Problem(), "");
    const GameId id = GetParam().id;
    TempFolder dataFolder;
    GameReference reference(id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(PlayLevel11WithItems(reference, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4}));
    const WindowImage image = Image("800-status-bar");
    const StatusBarPictures::Places& places = *StatusBarPlaces(id);
    const std::vector<StatusBarPictures::Caption> captions = StatusBarPictures::Captions(places);
    ASSERT_EQ(captions.size(), places.scrollDigits ? 7u : 6u) << "HEALTH, the items, KEYS, GEMS and SCROLLS";
    for (const StatusBarPictures::Caption& caption : captions) {
        const double width = StatusBarPictures::CaptionWidth(caption.text);
        const LogicalRect area{caption.x - 2.0, caption.y - 2.0, caption.x + width + 2, caption.y + 6.0};
        const std::string read = TextReader::Read(image, area, {EgaRgb(StatusBarPictures::CaptionColour)});
        EXPECT_EQ(WordsOf(read), caption.text) << "read as \"" << WordsOf(read) << '"';
    }
    if (!places.scrollDigits)
        return;
    // The digits 1 to 4 from (209, 150) and 5 to 8 from (209, 160), 8 pixels apart, in the
    // 9-pixel font; read on the plate alone.
    for (int row = 0; row < 2; row++) {
        const LogicalRect area{207, 149.0 + 10 * row, 242, 159.0 + 10 * row};
        std::string read = WordsOf(TextReader::Read(image, area, {EgaRgb(0)}, 1.0, TextReader::Characters::Digits));
        read.erase(std::remove(read.begin(), read.end(), ' '), read.end());
        EXPECT_EQ(read, row == 0 ? "1234" : "5678") << "scroll digits of row " << row;
    }
}
