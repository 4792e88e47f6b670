// After a save on the save page of the later games' menu, Escape goes to the main page and a
// second Escape back to play, whichever way the page was reached and the game saved: a new
// name typed, an existing game overwritten (y or Return), a typed name that exists, a save
// after a failed one. Through the game objects as the registry makes them, their own menu and
// keys, frames driven as the frame loop drives them on a fake clock.
#include "engine/ActiveGame.h"
#include "gui/ExtraMenu.h"
#include "gui/GuiKeys.h"
#include "tests/games/EditionRun.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using State = ActiveGameState;

class BackToPlayAfterASave : public ::testing::TestWithParam<GameId> {
protected:
    TestClock clock;
    TempFolder configFolder;
};

// Escape in play, then the main page's third row, "Save Game".
void OpenTheSavePageFromTheMenu(EditionRun& run)
{
    run.Tap(GuiKeys::Escape);
    run.Tap(GuiKeys::Down);
    run.Tap(GuiKeys::Down);
    run.Tap(GuiKeys::Return);
}

// Return on the new-name row, the name's keys, Return.
void TypeAName(EditionRun& run, const std::vector<int32_t>& keys)
{
    run.Tap(GuiKeys::Return);
    for (const int32_t key : keys)
        run.Tap(key);
    run.Tap(GuiKeys::Return);
}

std::string CaseName(const testing::TestParamInfo<GameId>& info)
{
    return info.param == GameId::Wyrmfallow ? "Wyrmfallow" : info.param == GameId::Thornreach ? "Thornreach" : "Ossel";
}

}

INSTANTIATE_TEST_SUITE_P(Editions, BackToPlayAfterASave, testing::Values(GameId::OsselV124, GameId::Wyrmfallow,
                                                                            GameId::Thornreach),
                         CaseName);

TEST_P(BackToPlayAfterASave, TwoEscapesReturnToPlay)
{
    {
        // OLD is listed on the save page when the runs below start, first of all the names
        // they list: every name saved below comes after it.
        EditionRun first(GetParam(), configFolder.Path());
        first.Active().StartLevel(0);
        ASSERT_TRUE(first.Active().SaveGame("OLD"));
    }
    struct Way {
        const char* name;
        std::function<void(EditionRun&)> save;
        const char* savedAs;
    };
    const Way ways[] = {
        {"a new name, from the menu", [](EditionRun& run) { OpenTheSavePageFromTheMenu(run), TypeAName(run, {'p'}); },
         "P"},
        {"a new name, with F3", [](EditionRun& run) { run.Tap(SDLK_F3), TypeAName(run, {'q'}); }, "Q"},
        {"OLD overwritten with y",
         [](EditionRun& run) {
             OpenTheSavePageFromTheMenu(run);
             run.Tap(GuiKeys::Down), run.Tap(GuiKeys::Return), run.Tap(GuiKeys::LetterY);
         },
         "OLD"},
        {"OLD overwritten with Return",
         [](EditionRun& run) {
             run.Tap(SDLK_F3);
             run.Tap(GuiKeys::Down), run.Tap(GuiKeys::Return), run.Tap(GuiKeys::Return);
         },
         "OLD"},
        {"OLD typed, then y", [](EditionRun& run) { run.Tap(SDLK_F3), TypeAName(run, {'o', 'l', 'd'}), run.Tap('y'); },
         "OLD"},
        {"after a save that failed",
         [](EditionRun& run) {
             std::filesystem::create_directories(run.Active().GetSavedGamesFolder() / "X.sav");
             OpenTheSavePageFromTheMenu(run);
             TypeAName(run, {'x'});
             run.Tap(' '); // closes the box
             TypeAName(run, {'r'});
         },
         "R"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        EditionRun run(GetParam(), configFolder.Path());
        auto& menu = dynamic_cast<ExtraMenu&>(*run.Active().GetMenu());
        ASSERT_NO_FATAL_FAILURE(run.StartNoviceGame());
        // A saved game of a few bytes, which a save replaces with a whole one.
        const auto saved = run.Active().GetSavedGamesFolder() / (std::string(way.savedAs) + ".sav");
        if (std::filesystem::exists(saved))
            std::ofstream(saved, std::ios::trunc) << "old";

        ASSERT_NO_FATAL_FAILURE(way.save(run));
        ASSERT_TRUE(std::filesystem::exists(saved));
        EXPECT_GT(std::filesystem::file_size(saved), 100u) << "saved now";
        ASSERT_TRUE(run.MenuShown());
        ASSERT_EQ(menu.GetMenu().GetCurrentPageId(), ExtraMenu::SavePage);
        EXPECT_TRUE(run.FindText("Saving")) << "the notice shows";

        run.Tap(GuiKeys::Escape);
        EXPECT_TRUE(run.MenuShown());
        EXPECT_EQ(menu.GetMenu().GetCurrentPageId(), ExtraMenu::MainPage) << "the first Escape";
        run.Tap(GuiKeys::Escape);
        EXPECT_FALSE(run.MenuShown()) << "the second Escape";
        run.Frame();
        EXPECT_EQ(run.Active().GetState(), State::Playing);
        EXPECT_FALSE(run.Active().GetTimer().IsPaused()) << "the game runs";
    }
}
