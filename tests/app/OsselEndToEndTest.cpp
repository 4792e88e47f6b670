// Gravlund Ossel, both editions, played through the real program on generated folders: started
// with its command-line option, through the intro and the difficulty question to level 0, up
// the hall to the exit door and into level 1, saved from the menu, quit; started again from
// the launcher and the saved game loaded back to where the player stood.
#include "tests/app/PlayedGame.h"

#include "engine/IGame.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct OsselCase {
    GameId id;
    char difficultyKey; // 'n' novice, 'w' warrior
    const char* savedGame;
};

void PrintTo(const OsselCase& c, std::ostream* out)
{
    *out << (c.id == GameId::OsselV113 ? "v1.13" : "v1.24") << " '" << c.difficultyKey << "'";
}

class OsselEndToEndTest : public testing::TestWithParam<OsselCase> {};

std::string CaseName(const testing::TestParamInfo<OsselCase>& info)
{
    return info.param.id == GameId::OsselV113 ? "Shareware" : "Registered";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, OsselEndToEndTest,
                         testing::Values(OsselCase{GameId::OsselV124, 'w', "reg1"}, OsselCase{GameId::OsselV113, 'n', "sw1"}),
                         CaseName);

TEST_P(OsselEndToEndTest, PlaysIntoLevelOneSavesQuitsAndLoadsFromTheLauncher)
{
    PlayedGame game(GetParam().id, "Ossel");
    ASSERT_EQ(game.session.Problem(), "");
    GameSession& session = game.session;

    ASSERT_TRUE(game.StartWithOption());
    ASSERT_TRUE(game.PlayIntroToLevel(GetParam().difficultyKey));

    // Up the hall to the exit door: the question, 'y', and level 1 from its start (its
    // banner before it lasts two seconds, too short to wait for).
    ASSERT_TRUE(game.WalkToExitQuestion());
    ASSERT_TRUE(session.Press("y"));
    ASSERT_TRUE(session.WaitFor("level 1 from its start", game.StartView(1)));
    const std::optional<WindowImage> saved = game.SteadyView();
    ASSERT_TRUE(saved);

    // Escape shows the menu; its "Save Game" row opens the save page.
    ASSERT_TRUE(game.OpenMenu());
    ASSERT_TRUE(session.PressUntil("Down", "\"Save Game\" selected", game.MenuRowSelected("Save Game", 2)));
    ASSERT_TRUE(session.Press("Return"));
    ASSERT_TRUE(session.WaitFor("the save page", game.MenuPage("Save Game")));
    ASSERT_TRUE(game.SaveOnSavePage(GetParam().savedGame));
    const std::optional<SavedPosition> position = ReadSavedPosition(game.SavedGame(GetParam().savedGame));
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->x, 4.5f, 0.05f);
    // The first frame on the new level still walks by the keys held when the door was
    // touched (up to 50 ms of walking); the view must show the rest.
    EXPECT_NEAR(position->y, 6.5f, 0.3f);
    EXPECT_EQ(ReadFileBytes(game.SavedGame(GetParam().savedGame)).at(39), 1) << "the level index";

    // Back to the main page and out.
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(game.QuitOnMainPage());

    // Again, from the launcher: the saved game from the intro, the player where he was.
    ASSERT_TRUE(game.StartFromLauncher());
    ASSERT_TRUE(game.LoadSavedGame(GetParam().savedGame, *saved));
    EXPECT_TRUE(session.WaitForLogLine("Loading saved game " + game.SavedGame(GetParam().savedGame).string()));
    // The menu keeps the page it was left on.
    ASSERT_TRUE(game.OpenMenu("Load Game"));
    ASSERT_TRUE(game.BackToMainPage());
    ASSERT_TRUE(game.QuitOnMainPage());
}
