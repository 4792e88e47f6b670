// The generated games read as words: screenshots of the menu, a level's banner and the status
// line, read by OCR (tesseract), give the words each game writes there.
#include "tests/app/PlayedGame.h"
#include "tests/app/TextReader.h"

#include "engine/IGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <ostream>

namespace {

// One line of text to read: where, in which colours, and the words it must give.
struct Line {
    LogicalRect area;
    std::vector<uint32_t> ink;
    std::string words;
    double step = 1.0; // 0.5 on the 640-wide screen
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

// With HOLLOWDEEP_TEXT_FRAMES naming a folder, the frames read are kept there as PPM files
// (the README's screenshots come from them).
void Keep(const WindowImage& image, const std::string& name)
{
    if (const char* folder = std::getenv("HOLLOWDEEP_TEXT_FRAMES"))
        image.WritePpm(std::string(folder) + "/" + name + ".ppm");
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

TEST_P(ReadableText, StatusLineBannerAndMenuReadAsTheirWords)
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
    Keep(session.Image(), edition + "-status-line");
    const TextInk question = reference.StatusBarText("Pass this way?      Y/N");
    const std::vector<Line> status{{LineOf(question, {question.rgb}).area, {question.rgb}, "Pass this way"}};
    EXPECT_TRUE(Reads(status)(session.Image())) << Misread(session.Image(), status);

    // Level 1's banner: its lines in dark grey in the box over the view.
    ASSERT_TRUE(session.Press("y"));
    ASSERT_TRUE(session.WaitFor("level 1's banner", game.Banner(1)));
    Keep(session.Image(), edition + "-banner");
    const std::string name = reference.LevelName(1);
    const std::vector<uint32_t> grey{EgaRgb(8)};
    std::vector<Line> banner;
    if (name.empty())
        banner.push_back(LineOf(reference.Text(3,
                                               GetParam().id == GameId::Wyrmfallow ? "You enter a new area ..."
                                                                                 : "A new challenge awaits you.",
                                               8, 160, 56, true),
                                grey));
    else
        banner = {LineOf(reference.Text(3, "You have arrived at", 8, 160, 49, true), grey),
                  LineOf(reference.Text(3, name, 8, 160, 58, true), grey)};
    EXPECT_TRUE(Reads(banner)(session.Image())) << Misread(session.Image(), banner);
    ASSERT_TRUE(session.WaitFor("level 1 from its start", game.StartView(1)));
    Keep(session.Image(), edition + "-level");

    // The menu's main page: its yellow title and its rows, white and (selected) light cyan.
    ASSERT_TRUE(game.OpenMenu());
    Keep(session.Image(), edition + "-menu");
    std::vector<Line> menu{LineOf(reference.Text(3, "Main Menu", 14, 160, 12, true), {EgaRgb(14)})};
    const char* rows[] = {"New Game", "Load Game", "Save Game", "Options"};
    for (int row = 0; row < 4; row++)
        menu.push_back(LineOf(reference.Text(3, rows[row], row == 0 ? 11 : 15, 120, 30 + 10 * row, false),
                              {EgaRgb(15), EgaRgb(11)}));
    menu.push_back(LineOf(reference.Text(3, "Quit", 15, 120, 80, false), {EgaRgb(15), EgaRgb(11)}));
    EXPECT_TRUE(Reads(menu)(session.Image())) << Misread(session.Image(), menu);
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("level 1 again", game.StartView(1)));


}

// Gravlund 3-D: the "Loading" box before its menu, then the first level's banner, both in
// font 3.
TEST(ReadableText, Gravlund3DMenuAndBannerReadAsTheirWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    PlayedGame game(GameId::Gravlund3D, "Grv3D");
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    GameReference& reference = *game.reference;

    ASSERT_TRUE(game.StartWithOption());
    const std::vector<ExpectedScreen> intro = reference.IntroPages();
    ASSERT_FALSE(intro.empty());
    ASSERT_TRUE(session.WaitFor("an intro page", [&](const WindowImage& image) {
        return std::any_of(intro.begin(), intro.end(), [&](const ExpectedScreen& p) { return p.Match(image) >= 0.9; });
    }));

    // The main page, once its "Loading" box has gone: rows in font 4 from (120, 63), every 8
    // pixels, red and (selected) light red.
    ASSERT_TRUE(session.Press("Return"));
    const std::vector<Line> loading{LineOf(reference.Text(3, "Loading", 0, 160, 65, true), {EgaRgb(0)}),
                                    LineOf(reference.Text(3, "Control Panel", 12, 160, 75, true), {EgaRgb(12)})};
    EXPECT_TRUE(session.WaitFor("the \"Loading\" box", Reads(loading))) << Misread(session.Image(), loading);
    ASSERT_TRUE(session.WaitFor("the main page", [ink = reference.Text(4, "NEW GAME", 12, 120, 63, false)](
                                                     const WindowImage& i) { return ShowsText(i, ink); }));
    Keep(session.Image(), "Gravlund3D-menu");

    // "BEGIN NORMAL GAME" on the new-game page, then level 0's banner: its name in dark grey
    // on picture 159.
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the new-game page", [ink = reference.Text(4, "BEGIN EASY GAME", 12, 96, 63, false)](
                                                         const WindowImage& i) { return ShowsText(i, ink); }));
    ASSERT_TRUE(session.Press("Down"));
    ASSERT_TRUE(session.WaitFor("\"BEGIN NORMAL GAME\" selected",
                                [ink = reference.Text(4, "BEGIN NORMAL GAME", 12, 96, 71, false)](
                                    const WindowImage& i) { return ShowsText(i, ink); }));
    ASSERT_TRUE(session.Press("Return"));
    const std::vector<Line> banner{LineOf(reference.Text(3, reference.LevelName(0), 8, 132, 76, true), {EgaRgb(8)})};
    EXPECT_TRUE(session.WaitFor("level 0's banner", Reads(banner))) << Misread(session.Image(), banner);
    Keep(session.Image(), "Gravlund3D-banner");
}
