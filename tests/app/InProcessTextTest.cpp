// The level banner, which shows for two seconds only, and the help page of the 640-wide
// screen, read as their words in the test's own process: the edition's real game object over
// its generated folder, the running game on a fake clock drawn by the OpenGL renderer on a
// large window, the frame read back and read by OCR (tesseract). The fake clock makes the banner stay as long as the test needs it, however
// slowly the machine draws; the large window gives the help page's half-width pixels room.
#include "tests/app/GameReference.h"
#include "tests/app/TextReader.h"

#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "games/GameEditions.h"
#include "platform/Clock.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "render/RendererOpenGL.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeSystem.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>

namespace {

uint32_t ticks = 0;
uint32_t FakeTicks() { return ticks; }

// The banner's text colour.
constexpr int32_t BannerInk = 8;
// The help page's text colour.
constexpr int32_t HelpInk = 8;

// A frame of the window as the X server would hold it.
WindowImage ImageOf(const GlTestWindow& window)
{
    const std::vector<uint8_t> rgb = window.ReadFrame();
    WindowImage image;
    image.width = window.Width();
    image.height = window.Height();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < image.pixels.size(); i++)
        image.pixels[i] = static_cast<uint32_t>(rgb[3 * i]) << 16 | static_cast<uint32_t>(rgb[3 * i + 1]) << 8 |
                          rgb[3 * i + 2];
    return image;
}

// The line of a text as the game lays it out, with a little room round its ink.
LogicalRect AreaOf(const TextInk& text)
{
    const LogicalRect& w = text.whole;
    return {w.left - 3, w.top - 2, w.right + 3, w.bottom + 2};
}

struct BannerCase {
    GameId id;
    const char* name;
};

void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }

class BannerText : public testing::TestWithParam<BannerCase> {
protected:
    BannerText() : previousClock(Clock::SetSource(&FakeTicks)) { ticks = 100000; }
    ~BannerText() override
    {
        active.reset();
        game.reset();
        Clock::SetSource(previousClock);
    }

    // The edition's game object over the reference's folder and a running game of it, drawn on
    // the window.
    void Start(GameReference& reference)
    {
        system = std::make_unique<FakeSystem>(configFolder.Path());
        game = FindGameEdition(GetParam().id)->CreateGame(reference.Folder(), configFolder.Path(), &window.Renderer());
        ASSERT_TRUE(game);
        active = std::make_unique<ActiveGame>(*game, *system, input, settings);
    }

    // Frames as the frame loop runs them, 16 ms of the fake clock each.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; frame++) {
            ticks += 16;
            window.BeginFrame();
            ASSERT_FALSE(active->Think()) << "the game quit";
            active->Draw(window.Renderer());
        }
    }

    // Pressed before a frame, released after it.
    void Tap(int32_t keycode)
    {
        input.SetKeyState(keycode, true);
        Frames(1);
        input.SetKeyState(keycode, false);
    }

    WindowImage Image(const std::string& what) const
    {
        const WindowImage image = ImageOf(window);
        if (const char* folder = std::getenv("HOLLOWDEEP_TEXT_FRAMES"))
            image.WritePpm(std::string(folder) + "/" + GetParam().name + "-" + what + ".ppm");
        return image;
    }

    Clock::Source previousClock;
    // Larger than the program's usual window, so that the glyphs are large for OCR.
    GlTestWindow window{1728, 1080};
    TempFolder configFolder;
    std::unique_ptr<FakeSystem> system;
    std::unique_ptr<IGame> game;
    PlayerInput input;
    Settings settings;
    std::unique_ptr<ActiveGame> active;
};

class HelpText : public BannerText {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, BannerText,
                         testing::Values(BannerCase{GameId::OsselV124, "Ossel"}, BannerCase{GameId::OsselV113, "Ossel113"},
                                         BannerCase{GameId::Wyrmfallow, "Wyrmfallow"},
                                         BannerCase{GameId::Thornreach, "Thornreach"},
                                         BannerCase{GameId::Gravlund3D, "Gravlund3D"}),
                         [](const testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.name); });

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
    active->SetDifficulty(1);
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
                         testing::Values(BannerCase{GameId::OsselV124, "Ossel"}, BannerCase{GameId::OsselV113, "Ossel113"}),
                         [](const testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.name); });

// F1 in play opens the help page on the 640-wide screen: its first page's centred title and
// the start of its first wrapped line, in dark grey.
TEST_P(HelpText, TheHelpPageReadsAsItsWords)
{
    ASSERT_EQ(TextReader::Problem(), "");
    TempFolder dataFolder;
    GameReference reference(GetParam().id, dataFolder.Path());
    ASSERT_NO_FATAL_FAILURE(Start(reference));
    active->SetDifficulty(1);
    active->NewGame();
    for (int frame = 0; frame < 400 && active->GetState() != ActiveGameState::Playing; frame++)
        ASSERT_NO_FATAL_FAILURE(Frames(1));
    ASSERT_EQ(active->GetState(), ActiveGameState::Playing);
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_NO_FATAL_FAILURE(Tap(SDLK_F1));
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    ASSERT_EQ(active->GetState(), ActiveGameState::HelpPage);
    const WindowImage image = Image("help");
    // The page's pixels are half as wide: its x is halved onto the logical screen.
    // OCR passes over the narrow "1" after "Line": the words after it are checked.
    const std::pair<TextInk, std::string> lines[] = {
        {reference.Text(3, "HELP PAGE 1: MOVING", HelpInk, 320, 8, true), "HELP PAGE 1: MOVING"},
        {reference.Text(3, "Line 1 of the page about MOVING", HelpInk, 16, 26, false), "of the page about MOVING"}};
    for (const auto& [line, words] : lines) {
        const LogicalRect& w = line.whole;
        const LogicalRect area{w.left / 2 - 3, w.top - 2, w.right / 2 + 3, w.bottom + 2};
        const std::string read = TextReader::Read(image, area, {EgaRgb(HelpInk)}, 0.5);
        EXPECT_TRUE(ReadsAs(read, words)) << '"' << line.text << "\" read as \"" << WordsOf(read) << '"';
    }
}
