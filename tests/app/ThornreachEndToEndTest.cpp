// Gravlund Thornreach played through the real program on a generated folder: the intro and
// difficulty question to level 0 with its status bar, the menu's "Hints & Solutions" showing
// the first hint page, the exit gate at the end of the side corridor into level 1, a saved
// game, and a start from the launcher that loads it back.
#include "tests/app/PlayedGame.h"

#include "engine/IGame.h"

#include <gtest/gtest.h>

TEST(ThornreachEndToEndTest, HintsExitGateAndSavedGame)
{
    PlayedGame game(GameId::Thornreach, "Thornreach");
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;
    ASSERT_TRUE(game.reference->Level(0).gate);
    ASSERT_FALSE(game.reference->Edition().pageFiles->empty());
    ASSERT_EQ(game.reference->Edition().pageFiles->front().rfind("HINT01", 0), 0u);

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.PlayIntroToLevel('w'));
    const std::optional<WindowImage> start = game.SteadyView();
    ASSERT_TRUE(start);

    // Escape -> "Hints & Solutions" -> the first hint page; Escape twice back to the game.
    ASSERT_TRUE(game.OpenMenu());
    ASSERT_TRUE(session.PressUntil("Down", "\"Hints & Solutions\" selected",
                                   game.MenuRowSelected("Hints & Solutions", 4)));
    const ExpectedScreen hint = game.reference->PageFile(game.reference->Edition().pageFiles->front());
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the first hint page", [&](const WindowImage& i) { return hint.Match(i) >= 0.9; }));
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(session.Press("Escape"));
    ASSERT_TRUE(session.WaitFor("the game again", [&](const WindowImage& i) {
        return SameView(i, *start, game.reference->ViewArea());
    }));

    // Strafing right, through the side door into the corridor; the exit gate at its north
    // end takes the player to level 1, without a question.
    ASSERT_TRUE(game.HoldUntilStopped({"d"}, "the player in the side corridor"));
    ASSERT_TRUE(game.HoldUntilLevel({"Up"}, 1, *start));
    ASSERT_TRUE(session.WaitFor("level 1 from its start", game.StartView(1)));
    const std::optional<WindowImage> saved = game.SteadyView();
    ASSERT_TRUE(saved);

    ASSERT_TRUE(session.Press("F3"));
    ASSERT_TRUE(session.WaitFor("the save page", game.MenuPage("Save Game")));
    ASSERT_TRUE(game.SaveOnSavePage("thr"));
    EXPECT_EQ(ReadFileBytes(game.SavedGame("thr")).at(39), 1) << "the level index";
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(game.QuitOnMainPage());

    ASSERT_TRUE(game.StartFromLauncher());
    ASSERT_TRUE(game.LoadSavedGame("thr", *saved));
    ASSERT_TRUE(game.OpenMenu("Load Game"));
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(game.QuitOnMainPage());
}
