// The generated games read as words: screenshots of the menu, a level's banner, the status
// line and the help page, read by OCR (tesseract), give the words each game writes there.
#include "tests/app/PlayedGame.h"
#include "tests/app/TextReader.h"

#include "engine/IGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <ostream>

namespace {

constexpr int32_t BoxColour = 7; // the menu's and the banner's face

// Every pixel that is not the background's colour is ink.
std::vector<uint32_t> InkOn(int32_t background)
{
    std::vector<uint32_t> ink;
    for (int32_t colour = 0; colour < 16; colour++)
        if (colour != background && EgaRgb(colour) != EgaRgb(background))
            ink.push_back(EgaRgb(colour));
    return ink;
}

// A picture that holds when OCR reads every one of `lines` in `area`; the test's waits take
// it, so a frame that is still being faded in or out is read again.
GameSession::Picture Reads(const LogicalRect& area, const std::vector<uint32_t>& ink,
                           const std::vector<std::string>& lines)
{
    return [=](const WindowImage& image) {
        const std::string read = TextReader::Read(image, area, ink);
        return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) { return ReadsAs(read, line); });
    };
}

// What was read, for the failure message.
std::string ReadNow(const WindowImage& image, const LogicalRect& area, const std::vector<uint32_t>& ink)
{
    return "OCR read: \"" + WordsOf(TextReader::Read(image, area, ink)) + "\"";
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
    std::vector<std::string> helpLines; // on the help page F1 opens
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadableText : public testing::TestWithParam<ReadCase> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Editions, ReadableText,
    testing::Values(ReadCase{GameIdOsselV124, "Ossel", "Ossel", {"HELP PAGE 1: MOVING"}},
                    ReadCase{GameIdWyrmfallow, "Wyrmfallow", "Wyrmfallow", {"SUMMARY OF GAME CONTROLS", "ACTION"}},
                    ReadCase{GameIdThornreach, "Thornreach", "Thornreach", {"SUMMARY OF GAME CONTROLS", "REACTION"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_P(ReadableText, StatusLineBannerMenuAndHelpPageReadAsTheirWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    PlayedGame game(GetParam().id, GetParam().savedGamesFolder);
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    GameReference& reference = *game.reference;

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.PlayIntroToLevel('n'));

    // The exit question on the status line, which stays until a key answers it.
    ASSERT_TRUE(game.WalkToExitQuestion());
    const TextInk question = reference.StatusBarText("Pass this way?      Y/N");
    const std::string edition = GetParam().name;
    Keep(session.Image(), edition + "-status-line");
    const LogicalRect line{question.whole.left - 4, question.whole.top - 3, question.whole.right + 4,
                           question.whole.bottom + 3};
    EXPECT_TRUE(Reads(line, {question.rgb}, {"Pass this way"})(session.Image()))
        << ReadNow(session.Image(), line, {question.rgb});

    // Level 1's banner: the box in the middle of the view with its lines.
    ASSERT_TRUE(session.Press("y"));
    ASSERT_TRUE(session.WaitFor("level 1's banner", game.Banner(1)));
    const std::string name = reference.LevelName(1);
    const std::vector<std::string> banner =
        name.empty() ? std::vector<std::string>{GetParam().id == GameIdWyrmfallow ? "You enter a new area"
                                                                                  : "A new challenge awaits you"}
                     : std::vector<std::string>{"You have arrived at", name};
    // The box is w x 5 cells of 8 pixels, centred on the view's 40 x 15 cells.
    const double w = std::max<double>(20, static_cast<double>(std::max(name.size(), banner.front().size())));
    const double left = std::floor((40 - w) / 2) * 8;
    const LogicalRect box{left + 4, 44, left + 8 * w - 4, 72};
    Keep(session.Image(), edition + "-banner");
    EXPECT_TRUE(Reads(box, InkOn(BoxColour), banner)(session.Image()))
        << ReadNow(session.Image(), box, InkOn(BoxColour));
    ASSERT_TRUE(session.WaitFor("level 1 from its start", game.StartView(1)));

    // The menu's main page: its title and its rows.
    Keep(session.Image(), edition + "-level");
    ASSERT_TRUE(game.OpenMenu());
    Keep(session.Image(), edition + "-menu");
    // The title is yellow, the rows white and the selected row light cyan.
    const std::vector<uint32_t> menuInk{EgaRgb(14), EgaRgb(15), EgaRgb(11)};
    const LogicalRect menu{20, 9, 300, 96};
    EXPECT_TRUE(Reads(menu, menuInk, {"Main Menu", "New Game", "Load Game", "Save Game", "Options", "Quit"})(
        session.Image()))
        << ReadNow(session.Image(), menu, menuInk);
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("level 1 again", game.StartView(1)));

    // F1: the help page on the wide screen, read at its full width.
    // Its texts are dark grey, and on the shared page also blue and red.
    const std::vector<uint32_t> helpInk{EgaRgb(8), EgaRgb(1), EgaRgb(4)};
    const LogicalRect top{0, 4, 320, 48};
    ASSERT_TRUE(session.Press("F1"));
    EXPECT_TRUE(session.WaitFor("the help page's words", Reads(top, helpInk, GetParam().helpLines)))
        << ReadNow(session.Image(), top, helpInk);
    Keep(session.Image(), edition + "-help");
}
