// The generated games read as words: screenshots of the status line, the menus and the hint
// pages, which stay until the next key, read by OCR (tesseract), give the words each game
// writes there.
#include "tests/app/GeneratedCaptions.h"
#include "tests/app/PlayedGame.h"
#include "tests/app/TextReader.h"

#include "engine/IGame.h"
#include "platform/Settings.h"
#include "render/ScreenGeometry.h"
#include "tools/forge/LegibleText.h"
#include "tools/forge/command/Editions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <ostream>
#include <utility>

namespace {

// One line of text to read: where, in which colours, and the words it must give.
struct Line {
    LogicalRect area;
    std::vector<uint32_t> ink;
    std::string words;
    double step = 1.0; // 0.5 on the 640-wide screen, 2 for text twice as large
};

// The line of a text as the game lays it out, with a little room round its ink.
Line LineOf(const TextInk& text, const std::vector<uint32_t>& ink)
{
    const LogicalRect& w = text.whole;
    return {{w.left - 3, w.top - 2, w.right + 3, w.bottom + 2}, ink, text.text};
}

bool ReadsLine(const WindowImage& image, const Line& line)
{
    return ReadsAs(TextReader::Read(image, line.area, line.ink, line.step), line.words);
}

// A picture that holds when OCR reads every line; the test's waits take it, so a frame that
// is still being faded in or out is read again.
GameSession::Picture Reads(const std::vector<Line>& lines)
{
    return [lines](const WindowImage& image) {
        return std::all_of(lines.begin(), lines.end(), [&](const Line& line) { return ReadsLine(image, line); });
    };
}

// What was read instead, for the failure message.
std::string Misread(const WindowImage& image, const std::vector<Line>& lines)
{
    std::string report;
    for (const Line& line : lines)
        if (!ReadsLine(image, line))
            report += "\"" + line.words + "\" read as \"" +
                      WordsOf(TextReader::Read(image, line.area, line.ink, line.step)) + "\"\n";
    return report;
}

// The lines of a generated page's caption as the generator centres them on its 320 x 200
// picture, white on a black box: the first line in the 10-pixel face twice as large, the
// others as large as drawn, one after another with two pixels between them. Its third line,
// the file's name, is left out of the reading but not of the layout.
std::vector<Line> HintPageLines(const std::vector<std::string>& words)
{
    const int firstHeight = LegibleText::Height(true, 2);
    const int otherHeight = LegibleText::Height(true, 1);
    // A page's caption is three lines.
    const int textHeight = firstHeight + 2 + 2 * (otherHeight + 2);
    int y = (200 - textHeight) / 2;
    std::vector<Line> lines;
    for (size_t i = 0; i < words.size(); i++) {
        const int scale = i == 0 ? 2 : 1;
        const int width = LegibleText::Width(words[i], true, scale);
        const int height = LegibleText::Height(true, scale);
        // A margin of whole pixels of the line's text, so that the reader's samples fall on
        // their centres.
        const double margin = 2.0 * scale;
        const double left = 160 - width / 2;
        lines.push_back({{left - margin, y - margin, left + width + margin, y + height + margin}, {EgaRgb(15)},
                         words[i], static_cast<double>(scale)});
        y += height + 2;
    }
    return lines;
}

struct ReadCase {
    GameId id;
    const char* savedGamesFolder;
    const char* name;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadableText : public testing::TestWithParam<ReadCase> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Editions, ReadableText,
    testing::Values(ReadCase{GameId::OsselV124, "Ossel", "Ossel"}, ReadCase{GameId::Wyrmfallow, "Wyrmfallow", "Wyrmfallow"},
                    ReadCase{GameId::Thornreach, "Thornreach", "Thornreach"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_P(ReadableText, StatusLineMenuAndHintPageReadAsTheirWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    PlayedGame game(GetParam().id, GetParam().savedGamesFolder);
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    GameReference& reference = *game.reference;
    const std::string edition = GetParam().name;

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.PlayIntroToLevel('n'));

    // The exit question on the status line, which stays until a key answers it.
    ASSERT_TRUE(game.WalkToExitQuestion());
    KeepFrame(session.Image(), edition + "-status-line");
    const TextInk question = reference.StatusBarText("Pass this way?      Y/N");
    const std::vector<Line> status{{LineOf(question, {question.rgb}).area, {question.rgb}, "Pass this way"}};
    EXPECT_TRUE(session.WaitFor("the exit question's words", Reads(status))) << Misread(session.Image(), status);

    // Level 1's banner shows for two seconds only: it is read in-process (InProcessTextTest),
    // and here the level that stays after it is waited for.
    ASSERT_TRUE(session.Press("y"));
    ASSERT_TRUE(session.WaitFor("level 1 from its start", game.StartView(1)));
    KeepFrame(session.Image(), edition + "-level");

    // The menu's main page: its yellow title and its rows, white and (selected) light cyan.
    ASSERT_TRUE(game.OpenMenu());
    KeepFrame(session.Image(), edition + "-menu");
    std::vector<Line> menu{LineOf(reference.Text(3, "Main Menu", 14, 160, 12, true), {EgaRgb(14)})};
    const char* rows[] = {"New Game", "Load Game", "Save Game", "Options"};
    for (int row = 0; row < 4; row++)
        menu.push_back(LineOf(reference.Text(3, rows[row], row == 0 ? 11 : 15, 120, 30 + 10 * row, false),
                              {EgaRgb(15), EgaRgb(11)}));
    menu.push_back(LineOf(reference.Text(3, "Quit", 15, 120, 80, false), {EgaRgb(15), EgaRgb(11)}));
    EXPECT_TRUE(session.WaitFor("the menu's words", Reads(menu))) << Misread(session.Image(), menu);

    // The main page's fifth row opens the hint pages, full-screen pictures that stay until a
    // key: the first says which hint it is and that it is generated test text.
    ASSERT_TRUE(session.PressUntil("Down", "\"Hints & Solutions\" selected",
                                   game.MenuRowSelected("Hints & Solutions", 4)));
    ASSERT_TRUE(session.Press("Return"));
    const std::vector<Line> hint = HintPageLines({"Hint 1", "this page is generated test text"});
    EXPECT_TRUE(session.WaitFor("the first hint page's words", Reads(hint))) << Misread(session.Image(), hint);
    KeepFrame(session.Image(), edition + "-hint");
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("level 1 again", game.StartView(1)));

}

// The generated intro's pages that stay until a key name the keys the program takes there,
// and the page of the chosen difficulty says which was chosen; the automap, which stays until
// its key, shows its statistics' labels whole over the level's west wall.
TEST_P(ReadableText, IntroKeysChosenDifficultyAndAutomapLabelsReadAsTheirWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    PlayedGame game(GetParam().id, GetParam().savedGamesFolder);
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    GameReference& reference = *game.reference;
    const std::string edition = GetParam().name;
    const EditionFiles files = GetEditionFiles(GetParam().id);
    const IntroFiles intro = IntroFilesOf(GetParam().id);
    // The role lines of a picture's caption, white, the picture's top left at (x, y).
    const auto captionLines = [&](const std::string& name, const ShapeFile& shape, int x, int y) {
        std::vector<Line> lines;
        for (const FittedShapeWriter::CaptionLine& line : CaptionRoleLines(files, name, shape))
            lines.push_back({CaptionArea(line, x, y), {EgaRgb(15)}, line.text, static_cast<double>(line.scale)});
        EXPECT_FALSE(lines.empty()) << name;
        return lines;
    };

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.WaitForAnIntroPage());
    ASSERT_TRUE(session.Press("Return"));
    const ShapeFile question = LoadShapeFile(reference.Folder() / intro.question);
    const std::vector<Line> questionLines = captionLines(intro.question, question, question.x, question.y);
    EXPECT_TRUE(session.WaitFor("the difficulty question's keys", Reads(questionLines)))
        << Misread(session.Image(), questionLines);
    KeepFrame(session.Image(), edition + "-question");

    ASSERT_TRUE(session.Press("w"));
    const ShapeFile warrior = LoadShapeFile(reference.Folder() / intro.warrior);
    const FittedShapeWriter::CaptionLine strip =
        FittedShapeWriter::StripLayout(warrior.width, warrior.height, "You chose Warrior");
    const ShapeFile background = LoadShapeFile(reference.Folder() / intro.background);
    std::vector<Line> chosen = captionLines(intro.background, background, 0, 0);
    chosen.push_back({CaptionArea(strip, 16, 192), {EgaRgb(15)}, strip.text});
    EXPECT_TRUE(session.WaitFor("the chosen difficulty's words", Reads(chosen))) << Misread(session.Image(), chosen);
    KeepFrame(session.Image(), edition + "-warrior");

    ASSERT_TRUE(session.Press("Return"));
    const std::vector<Line> last = captionLines(intro.last, LoadShapeFile(reference.Folder() / intro.last), 0, 0);
    EXPECT_TRUE(session.WaitFor("the last intro picture's key", Reads(last))) << Misread(session.Image(), last);
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("level 0 from its start", game.StartView(0)));

    // The automap round the start, its labels in red (light red on a red ground) from x 6 of
    // the screen, or as far left of it as a wide window's margin reaches.
    ASSERT_TRUE(session.Press("o"));
    const int32_t ground = reference.Edition().map->levelInfos.at(0).groundColour;
    const int32_t labelColour = ground == 4 ? 12 : 4;
    const Settings defaults;
    const float aspect =
        defaults.GetEnum(SettingAspectRatio).GetIndex() == 0 ? kClassicAspectRatio : kFitToScreenAspectRatio;
    const WindowImage& shown = session.Image();
    const int x = 6 - ComputeWideScreenMargin(static_cast<uint16_t>(shown.width), static_cast<uint16_t>(shown.height),
                                              aspect);
    std::vector<Line> labels;
    for (const auto& [label, y] : {std::pair{"MONSTERS:", 12}, std::pair{"SECRETS:", 21}, std::pair{"ITEMS:", 30}})
        labels.push_back(LineOf(reference.Text(3, label, labelColour, x, y, false), {EgaRgb(labelColour)}));
    EXPECT_TRUE(session.WaitFor("the automap's labels", Reads(labels))) << Misread(session.Image(), labels);
    KeepFrame(session.Image(), edition + "-automap");
}

// Gravlund 3-D: its menu's main and new-game pages, which stay until the next key. Its "Loading"
// box and its level banner come and go on their own: the banner is read in-process
// (InProcessTextTest).
TEST(ReadableText, Gravlund3DMenuRowsReadAsTheirWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    PlayedGame game(GameId::Gravlund3D, "Grv3D");
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    GameReference& reference = *game.reference;

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.WaitForAnIntroPage());

    // The main page, once its "Loading" box has gone: rows in font 4 from (120, 63), every 8
    // pixels, red and (selected) light red.
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the main page", [ink = reference.Text(4, "NEW GAME", 12, 120, 63, false)](
                                                     const WindowImage& i) { return ShowsText(i, ink); }));
    KeepFrame(session.Image(), "Gravlund3D-menu");
    std::vector<Line> menu;
    const std::pair<int, const char*> rows[] = {{0, "NEW GAME"}, {1, "LOAD GAME"}, {3, "OPTIONS"}, {7, "QUIT"}};
    for (const auto& [row, label] : rows)
        menu.push_back(LineOf(reference.Text(4, label, row == 0 ? 12 : 4, 120, 63 + 8 * row, false),
                              {EgaRgb(4), EgaRgb(12)}));
    EXPECT_TRUE(session.WaitFor("the main page's words", Reads(menu))) << Misread(session.Image(), menu);

    // "BEGIN NORMAL GAME" on the new-game page.
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the new-game page", [ink = reference.Text(4, "BEGIN EASY GAME", 12, 96, 63, false)](
                                                         const WindowImage& i) { return ShowsText(i, ink); }));
    ASSERT_TRUE(session.Press("Down"));
    ASSERT_TRUE(session.WaitFor("\"BEGIN NORMAL GAME\" selected",
                                [ink = reference.Text(4, "BEGIN NORMAL GAME", 12, 96, 71, false)](
                                    const WindowImage& i) { return ShowsText(i, ink); }));
}
