// Gravlund Wyrmfallow played through the real program on a generated folder: the intro and
// difficulty pages, level 0, the obstacle beside the start that stops the player, the ending
// wall at the south end of the side corridor that ends the game with picture 4, saved games
// loaded back from the menu and, after a start from the launcher, from the intro; the exit
// door into level 1.
#include "tests/app/PlayedGame.h"

#include "data/GraphicsArchive.h"
#include "engine/IGame.h"
#include "render/IRenderer.h"

#include <gtest/gtest.h>

TEST(WyrmfallowEndToEndTest, ObstacleEndingWallExitAndSavedGamesInOneSession)
{
    PlayedGame game(GameId::Wyrmfallow, "Wyrmfallow");
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    const FittedMapWriter::Plan& level0 = game.reference->Level(0);
    ASSERT_TRUE(level0.obstacle);
    ASSERT_TRUE(level0.endingWall);

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.PlayIntroToLevel('n'));
    const std::optional<WindowImage> start = game.SteadyView();
    ASSERT_TRUE(start);

    // F3 opens the save page straight from the game.
    ASSERT_TRUE(session.Press("F3"));
    ASSERT_TRUE(session.WaitFor("the save page", game.MenuPage("Save Game")));
    ASSERT_TRUE(game.SaveOnSavePage("start"));
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("the game again", [&](const WindowImage& i) {
        return SameView(i, *start, game.reference->ViewArea());
    }));

    // Two tiles west stands the obstacle: strafing left, the player stops east of it.
    ASSERT_TRUE(game.HoldUntilStopped({"a"}, "the player stopped by the obstacle"));
    ASSERT_TRUE(session.Press("F3"));
    ASSERT_TRUE(session.WaitFor("the save page", game.MenuPage("Save Game")));
    ASSERT_TRUE(game.SaveOnSavePage("block"));
    const std::optional<SavedPosition> blocked = ReadSavedPosition(game.SavedGame("block"));
    ASSERT_TRUE(blocked);
    EXPECT_GT(blocked->x, level0.obstacle->x + 0.5f) << "east of the obstacle's middle";
    EXPECT_LT(blocked->x, level0.start.x + 0.4f) << "moved west";
    EXPECT_NEAR(blocked->y, level0.start.y + 0.5f, 0.05f);

    // Back to the start through the menu's load page; through the side door east of the
    // start into the corridor, then backwards to its south end, the ending wall: the
    // ending's sounds, then its picture.
    const auto loadStart = [&] {
        return game.SelectSavedGame("start") && session.Press("Return") && session.WaitFor("the start again", [&](const WindowImage& i) {
                   return SameView(i, *start, game.reference->ViewArea());
               });
    };
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(session.PressUntil("Down", "\"Load Game\" selected", game.MenuRowSelected("Load Game", 1)));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the load page", game.MenuPage("Load Game")));
    ASSERT_TRUE(loadStart());
    GraphicsArchive& graphics = *game.reference->Game().GetGraphicsArchive();
    const ExpectedScreen ending =
        game.reference->Paint([&](IRenderer& r) { r.Render2DPicture(graphics.GetPicture(4), 0, 0); }, false);
    ASSERT_GT(ending.EvenPixelCount({0, 0, ExpectedScreen::Width, ExpectedScreen::Height}), 1000u);
    ASSERT_TRUE(game.HoldUntilStopped({"d"}, "the player in the side corridor"));
    ASSERT_TRUE(session.HoldUntil({"Down"}, "the ending picture",
                                  [&](const WindowImage& i) { return ending.Match(i) >= 0.9; }));
    // Any key then shows the menu, on the page it was left on; the start once more from it.
    ASSERT_TRUE(session.Press("space"));
    ASSERT_TRUE(session.WaitFor("the menu after the ending", game.MenuPage("Load Game")));
    ASSERT_TRUE(loadStart());

    // The exit door north of the start leads to level 1.
    ASSERT_TRUE(game.WalkToExitQuestion());
    ASSERT_TRUE(session.Press("y"));
    ASSERT_TRUE(session.WaitFor("level 1 from its start", game.StartView(1)));
    ASSERT_TRUE(game.OpenMenu("Load Game"));
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(game.QuitOnMainPage());

    // Again, from the launcher: F4 on the intro, the saved game at the start of level 0.
    ASSERT_TRUE(game.StartFromLauncher());
    ASSERT_TRUE(game.LoadSavedGame("start", *start));
    ASSERT_TRUE(game.OpenMenu("Load Game"));
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(game.QuitOnMainPage());
    const std::vector<std::string> log = session.ReadLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Loading saved game " + game.SavedGame("start").string()), 1);
}
