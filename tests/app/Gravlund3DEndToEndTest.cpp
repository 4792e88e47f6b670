// Gravlund 3-D played through the real program on a generated folder: the intro, Return to
// its own menu, "BEGIN NORMAL GAME" to the first level's 3-D view with the status bar, the
// exit gate into level 1, Rattleball played from the menu and left with Escape, a saved game,
// "QUIT" with its question; started again from the launcher, the saved game loaded back from
// the intro.
#include "tests/app/PlayedGame.h"

#include "data/GraphicsArchive.h"
#include "engine/IGame.h"
#include "render/IRenderer.h"

#include <gtest/gtest.h>

namespace {

// The menu's rows: labels in font 4 at the list's x + 8, one row every 8 pixels from y 63;
// the selected one in light red.
constexpr int32_t SelectedLabelColour = 12;

GameSession::Picture RowSelected(GameReference& reference, const std::string& label, int listX, int row)
{
    const TextInk ink = reference.Text(4, label, SelectedLabelColour, listX + 8, 63 + 8 * row, false);
    return [ink](const WindowImage& image) { return ShowsText(image, ink); };
}

GameSession::Picture MainRowSelected(GameReference& reference, const std::string& label, int row)
{
    return RowSelected(reference, label, 112, row);
}

} // namespace

TEST(Gravlund3DEndToEndTest, MenuStartExitGateRattleballSaveQuitAndLoad)
{
    PlayedGame game(GameId::Gravlund3D, "Grv3D");
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    GameReference& reference = *game.reference;
    GraphicsArchive& graphics = *reference.Game().GetGraphicsArchive();

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.WaitForAnIntroPage());

    // Return opens the menu, which loads for half a second behind its box, then shows its
    // main page with "NEW GAME" selected. The box is gone before slow frames may show it: the
    // page after it is what is waited for.
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the main page", MainRowSelected(reference, "NEW GAME", 0)));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the new-game page", RowSelected(reference, "BEGIN EASY GAME", 88, 0)));
    ASSERT_TRUE(session.Press("Down"));
    ASSERT_TRUE(session.WaitFor("\"BEGIN NORMAL GAME\" selected", RowSelected(reference, "BEGIN NORMAL GAME", 88, 1)));
    ASSERT_TRUE(session.Press("Return"));

    // The level's banner: picture 159 on light blue with the level's name, for three seconds;
    // then the level.
    const auto banner = [&](uint8_t index) {
        auto screen = std::make_shared<ExpectedScreen>(reference.Paint(
            [&](IRenderer& r) {
                r.Render2DBar(0, 0, 264, 144, 9);
                r.Render2DPicture(graphics.GetPicture(159), 57, 52);
            },
            false));
        const TextInk name = reference.Text(3, reference.LevelName(index), 8, 132, 76, true);
        const LogicalRect view = reference.ViewArea();
        return [screen, name, view](const WindowImage& i) { return screen->Match(i, view) >= 0.9 && ShowsText(i, name); };
    };
    ASSERT_TRUE(session.WaitFor("level 0 from its start", game.StartView(0)));
    const std::optional<WindowImage> start = game.SteadyView();
    ASSERT_TRUE(start);

    // The exit gate straight ahead.
    ASSERT_TRUE(game.HoldUntilLevel({"Up"}, 1, *start, banner(1)));
    ASSERT_TRUE(session.WaitFor("level 1 from its start", game.StartView(1)));
    const std::optional<WindowImage> saved = game.SteadyView();
    ASSERT_TRUE(saved);

    // Rattleball from the menu: the court with the player's paddle in the middle and the
    // computer's; the ball served; the player's paddle to the right end; Escape back to the
    // main page.
    // With a game running the main page's fifth row returns to it.
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("the main page", MainRowSelected(reference, "NEW GAME", 0)));
    const TextInk returnRow = reference.Text(4, "RETURN TO GAME", 4, 120, 63 + 8 * 4, false);
    EXPECT_TRUE(ShowsText(session.Image(), returnRow));
    ASSERT_TRUE(session.PressUntil("Down", "\"RATTLEBALL\" selected", MainRowSelected(reference, "RATTLEBALL", 6)));
    // The menu draws its page over the cleared screen: the court's lines and its title.
    const auto court = std::make_shared<ExpectedScreen>(reference.Paint(
        [&](IRenderer& r) {
            r.Render2DPicture(graphics.GetPicture(20), 0, 0);
            r.Render2DBar(77, 60, 154, 1, 12);
            r.Render2DBar(77, 143, 154, 1, 12);
            r.Render2DPicture(graphics.GetPicture(17), 130, 48);
        },
        true));
    const LogicalRect courtArea{77, 48, 231, 144};
    // A paddle shows yellow on its two rows from its left edge x to x + 9; the ball white.
    const uint32_t yellow = EgaRgb(14);
    const auto paddleAt = [yellow](const WindowImage& i, int x, int y) {
        return IsNearColour(LogicalPixel(i, x, y), yellow) && IsNearColour(LogicalPixel(i, x + 9, y + 1), yellow) &&
               !IsNearColour(LogicalPixel(i, x - 1, y), yellow) && !IsNearColour(LogicalPixel(i, x + 10, y), yellow);
    };
    ASSERT_TRUE(session.Press("Return"));
    // The computer's paddle follows the ball once it is served; the player's stays.
    ASSERT_TRUE(session.WaitFor("the court with both paddles", [&](const WindowImage& i) {
        return court->Match(i, courtArea) >= 0.9 && paddleAt(i, 148, 135) && LogicalRegionHas(i, {77, 66, 229, 68}, yellow);
    }));
    ASSERT_TRUE(session.WaitFor("the ball in play",
                                [&](const WindowImage& i) { return LogicalRegionHas(i, {76, 61, 234, 143}, EgaRgb(15)); }));
    ASSERT_TRUE(session.HoldUntil({"Right"}, "the paddle at the right end",
                                  [&](const WindowImage& i) { return paddleAt(i, 219, 135); }));
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("the main page", MainRowSelected(reference, "RATTLEBALL", 6)));

    // "SAVE GAME": the new-name slot takes the name.
    ASSERT_TRUE(session.PressUntil("Down", "\"SAVE GAME\" selected", MainRowSelected(reference, "SAVE GAME", 2)));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("a name being typed", [ink = reference.Text(4, "Type name", 4, 78, 135, false)](
                                                          const WindowImage& i) { return ShowsText(i, ink); }));
    ASSERT_TRUE(session.Type("g3d"));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitForFile(game.SavedGame("g3d")));
    ASSERT_TRUE(session.WaitForFrames(3));
    EXPECT_EQ(ReadFileBytes(game.SavedGame("g3d")).at(39), 1) << "the level index";

    // "QUIT" asks first.
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.PressUntil("Down", "\"QUIT\" selected", MainRowSelected(reference, "QUIT", 7)));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the quit question", [ink = reference.Text(4, "REALLY QUIT?", 12, 154, 89, true)](
                                                         const WindowImage& i) { return ShowsText(i, ink); }));
    ASSERT_EQ(session.PressUntilExit("y"), std::optional<int>(0)) << session.ConsoleOutput();
    EXPECT_EQ(std::filesystem::file_size(session.ConfigFolder() / "CONFIG.G3D"), 474u) << "the high scores kept";

    // Again from the launcher: F4 on the intro, the saved game, the player where he was.
    ASSERT_TRUE(game.StartFromLauncher());
    ASSERT_TRUE(game.WaitForAnIntroPage());
    ASSERT_TRUE(session.Press("F4"));
    // The first slot of the load page, outlined in the colour of its name, which blinks.
    const TextInk lit = reference.Text(4, "G3D", 12, 82, 62, false);
    const TextInk unlit = reference.Text(4, "G3D", 4, 82, 62, false);
    ASSERT_TRUE(session.WaitFor("the load page with the saved game", [&](const WindowImage& i) {
        return ShowsText(i, lit, 1) || ShowsText(i, unlit, 1);
    }));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the saved game's view", [&](const WindowImage& i) {
        return SameView(i, *saved, reference.ViewArea());
    }));
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.PressUntil("Down", "\"QUIT\" selected", MainRowSelected(reference, "QUIT", 7)));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the quit question", [ink = reference.Text(4, "REALLY QUIT?", 12, 154, 89, true)](
                                                         const WindowImage& i) { return ShowsText(i, ink); }));
    ASSERT_EQ(session.PressUntilExit("y"), std::optional<int>(0)) << session.ConsoleOutput();
}
