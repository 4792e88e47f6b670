// A damaged saved game chosen from the load page of each menu, with its real keys, under the
// running game of an edition as the registry makes it: the program goes on, the menu stays
// open on its load page and tells why in a box until the next key, the game in progress (or
// the title) is as it was, and the other saved game still loads from the same page. A save the
// disk does not take is told the same way on the save page.
#include "engine/ActiveGame.h"
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "games/gravlund3d/MenuLookGrv3D.h"
#include "gui/ExtraMenu.h"
#include "gui/GuiKeys.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "tests/games/EditionRun.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using State = ActiveGameState;

// The Gravlund 3-D menu's page ids.
constexpr uint16_t G3DMainPage = 3;
constexpr uint16_t G3DLoadPage = 9;
constexpr uint16_t G3DSavePage = 10;

using MenuRun = EditionRun;

class FailedSavesAndLoadsInTheMenus : public ::testing::Test {
protected:
    // A saved game "GOOD" of the edition's first level and "HALF", the same cut to half its
    // size, in the configuration folder before the run that lists them starts.
    void WriteSaves(GameId id)
    {
        EditionRun first(id, configFolder.Path());
        first.Active().StartLevel(0);
        ASSERT_TRUE(first.Active().SaveGame("GOOD"));
        const std::filesystem::path folder = first.Active().GetSavedGamesFolder();
        std::vector<uint8_t> bytes = ReadFileBytes(folder / "GOOD.sav");
        bytes.resize(bytes.size() / 2);
        half = folder / "HALF.sav";
        ASSERT_TRUE(WriteFileReplacing(half, bytes));
    }

    // The refusal of HALF as the log holds it, without "WARNING: ", which names the file.
    std::string LoggedRefusal()
    {
        const std::string last = Log::Instance().GetMessages().back();
        EXPECT_EQ(last.rfind("WARNING: ", 0), 0u) << last;
        EXPECT_NE(last.find("(" + half.string() + ")"), std::string::npos) << last;
        return last.substr(std::string("WARNING: ").size());
    }

    // Lines and the message alike without their spaces: the lines break at spaces and cut
    // the file's path where it overflows.
    static std::string WithoutSpaces(const std::vector<std::string>& lines)
    {
        std::string joined;
        for (const std::string& line : lines)
            joined += line;
        std::erase(joined, ' ');
        return joined;
    }

    // Gravlund 3-D's control panel: moves the shown list's selection down to the row labelled
    // `label` and chooses it.
    static void Choose(MenuRun& run, const std::string& label)
    {
        run.Choose(label, MenuLookGrv3D::GetLabelColour(true), 10);
    }

    // From Gravlund 3-D's title through its control panel into a normal game, played a few
    // frames, the menu hidden.
    static void StartGravlund3DGame(MenuRun& run)
    {
        run.Frames(3);
        run.Tap(GuiKeys::Return);
        ASSERT_TRUE(run.MenuShown());
        run.Frames(40); // past the first showing's loading box
        ASSERT_NO_FATAL_FAILURE(Choose(run, "NEW GAME"));
        ASSERT_NO_FATAL_FAILURE(Choose(run, "BEGIN NORMAL GAME"));
        ASSERT_TRUE(
            run.RunUntil([&] { return run.Active().GetState() == State::Playing && run.Active().GetLevel(); }));
        run.Frames(5);
        ASSERT_FALSE(run.MenuShown());
    }

    TestClock clock;
    FatalErrorTrap fatalErrorsFailTheTest;
    TempFolder configFolder;
    std::filesystem::path half;
};

}

// The first game's control panel, over a game in progress: the load asks first, then fails.
TEST_F(FailedSavesAndLoadsInTheMenus, Gravlund3DKeepsTheGameInProgressAndTellsWhy)
{
    ASSERT_NO_FATAL_FAILURE(WriteSaves(GameId::Gravlund3D));
    MenuRun run(GameId::Gravlund3D, configFolder.Path());
    auto& menu = dynamic_cast<Gravlund3DMenu&>(*run.Active().GetMenu());
    const auto page = [&] { return menu.GetPages().GetCurrentPageId(); };
    ASSERT_NO_FATAL_FAILURE(StartGravlund3DGame(run));
    const Level* playing = run.Active().GetLevel();
    const Actor& player = *playing->GetPlayer();
    const float playerX = player.GetX();
    const float playerY = player.GetY();

    // Escape, LOAD GAME, HALF, and y to the question whether to leave the game.
    run.Tap(GuiKeys::Escape);
    ASSERT_EQ(page(), G3DMainPage);
    ASSERT_NO_FATAL_FAILURE(Choose(run, "LOAD GAME"));
    ASSERT_EQ(page(), G3DLoadPage);
    ASSERT_NO_FATAL_FAILURE(Choose(run, "HALF"));
    ASSERT_EQ(menu.GetOpenConfirmation(), Gravlund3DMenu::Confirmation::InGame);
    run.Tap(GuiKeys::LetterY);

    const std::string refusal = LoggedRefusal();
    EXPECT_TRUE(run.MenuShown());
    EXPECT_EQ(page(), G3DLoadPage);
    EXPECT_EQ(menu.GetOpenConfirmation(), Gravlund3DMenu::Confirmation::None);
    EXPECT_EQ(menu.GetFailureTitle(), "GAME NOT LOADED");
    EXPECT_EQ(WithoutSpaces(menu.GetFailureLines()), WithoutSpaces({refusal}));
    EXPECT_TRUE(run.FindText("GAME NOT LOADED")) << "the box is drawn";
    EXPECT_TRUE(run.FindText(menu.GetFailureLines().front())) << "with its message";
    run.Frames(30);
    EXPECT_EQ(menu.GetFailureTitle(), "GAME NOT LOADED") << "it waits for a key";

    // Any key closes it; the page lists both saves, and the game in progress is as it was.
    run.Tap(' ');
    EXPECT_TRUE(menu.GetFailureTitle().empty());
    EXPECT_FALSE(run.FindText("GAME NOT LOADED"));
    EXPECT_TRUE(run.FindText("GOOD"));
    EXPECT_TRUE(run.FindText("HALF"));
    EXPECT_EQ(run.Active().GetLevel(), playing);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
    EXPECT_FLOAT_EQ(player.GetX(), playerX);
    EXPECT_FLOAT_EQ(player.GetY(), playerY);

    // The good one loads from the same page.
    ASSERT_NO_FATAL_FAILURE(Choose(run, "GOOD"));
    run.Tap(GuiKeys::LetterY);
    EXPECT_FALSE(run.MenuShown());
    EXPECT_NE(run.Active().GetLevel(), playing);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

// The later games' menu, from the title: the title goes on.
TEST_F(FailedSavesAndLoadsInTheMenus, TheExtraMenuKeepsTheTitleAndTellsWhy)
{
    ASSERT_NO_FATAL_FAILURE(WriteSaves(GameId::OsselV124));
    MenuRun run(GameId::OsselV124, configFolder.Path());
    auto& menu = dynamic_cast<ExtraMenu&>(*run.Active().GetMenu());
    const auto page = [&] { return menu.GetMenu().GetCurrentPageId(); };
    const std::vector<std::string>& names = run.Active().GetSavedGameNames();
    ASSERT_EQ(names, (std::vector<std::string>{"GOOD", "HALF"}));

    run.Frames(3);
    ASSERT_EQ(run.Active().GetState(), State::IntroTitle);
    run.Tap(GuiKeys::Escape);
    ASSERT_TRUE(run.MenuShown());
    ASSERT_EQ(page(), ExtraMenu::MainPage);
    run.Tap(GuiKeys::Down); // Load Game
    run.Tap(GuiKeys::Return);
    ASSERT_EQ(page(), ExtraMenu::LoadPage);
    run.Tap(GuiKeys::Down); // HALF
    run.Tap(GuiKeys::Return);

    const std::string refusal = LoggedRefusal();
    EXPECT_TRUE(run.MenuShown());
    EXPECT_EQ(page(), ExtraMenu::LoadPage);
    EXPECT_EQ(menu.GetFailureTitle(), "Game Not Loaded");
    EXPECT_EQ(WithoutSpaces(menu.GetFailureLines()), WithoutSpaces({refusal}));
    EXPECT_TRUE(run.FindText("Game Not Loaded")) << "the box is drawn";
    EXPECT_EQ(run.Active().GetState(), State::IntroTitle);
    EXPECT_EQ(run.Active().GetLevel(), nullptr);

    run.Tap(' ');
    EXPECT_TRUE(menu.GetFailureTitle().empty());
    EXPECT_TRUE(run.FindText("GOOD"));
    EXPECT_TRUE(run.FindText("HALF"));
    EXPECT_EQ(run.Active().GetState(), State::IntroTitle);

    run.Tap(GuiKeys::Up); // GOOD
    run.Tap(GuiKeys::Return);
    EXPECT_FALSE(run.MenuShown());
    ASSERT_NE(run.Active().GetLevel(), nullptr);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

// A save the disk does not take is told on the save page where the player chose it; the game
// goes on unsaved and the name joins no list.
TEST_F(FailedSavesAndLoadsInTheMenus, Gravlund3DTellsAFailedSaveOnItsSavePage)
{
    MenuRun run(GameId::Gravlund3D, configFolder.Path());
    auto& menu = dynamic_cast<Gravlund3DMenu&>(*run.Active().GetMenu());
    ASSERT_NO_FATAL_FAILURE(StartGravlund3DGame(run));
    const Level* playing = run.Active().GetLevel();

    run.Tap(GuiKeys::Escape);
    ASSERT_NO_FATAL_FAILURE(Choose(run, "SAVE GAME"));
    ASSERT_EQ(menu.GetPages().GetCurrentPageId(), G3DSavePage);
    run.Tap(GuiKeys::Return); // the new name's slot, typing
    for (int32_t key : {'b', 'l', 'o', 'c', 'k'})
        run.Tap(key);
    const std::string name = menu.GetNameOfSaveGame();
    ASSERT_FALSE(name.empty());
    // A folder where the file should go takes no file, whoever runs the test.
    const std::filesystem::path blocked = run.Active().GetSavedGamesFolder() / (name + ".sav");
    std::filesystem::create_directories(blocked);
    run.Tap(GuiKeys::Return);

    const std::string message = "Unable to write to file " + blocked.string();
    EXPECT_EQ(Log::Instance().GetMessages().back(), "WARNING: " + message);
    EXPECT_TRUE(run.MenuShown());
    EXPECT_EQ(menu.GetPages().GetCurrentPageId(), G3DSavePage);
    EXPECT_EQ(menu.GetFailureTitle(), "GAME NOT SAVED");
    EXPECT_EQ(WithoutSpaces(menu.GetFailureLines()), WithoutSpaces({message}));
    run.Frame();
    EXPECT_TRUE(run.FindText("GAME NOT SAVED")) << "the box is drawn";
    EXPECT_FALSE(run.FindText("Saving")) << "no notice of a save";
    EXPECT_TRUE(run.Active().GetSavedGameNames().empty());

    run.Tap(' ');
    EXPECT_TRUE(menu.GetFailureTitle().empty());
    EXPECT_EQ(run.Active().GetLevel(), playing);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}
