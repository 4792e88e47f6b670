// F1 over the in-game menu in the games with a help page, through the game objects as the
// registry makes them over the generator's folders: their own menu opened with Escape, their
// own help page, frames driven as the frame loop drives them on a fake clock. Leaving the help
// page comes back to the same play as leaving the menu with Escape does.
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "gui/GuiKeys.h"
#include "gui/IMenu.h"
#include "tests/games/EditionRun.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using State = ActiveGameState;

class EditionPlay : public EditionRun {
public:
    EditionPlay(GameId id, const std::filesystem::path& configFolder) : EditionRun(id, configFolder) {}

    Actor& Player() { return *Active().GetLevel()->GetPlayer(); }
};

class HelpOverTheMenu : public ::testing::TestWithParam<GameId> {
protected:
    TestClock clock;
    TempFolder configFolder;
};

} // namespace

TEST_P(HelpOverTheMenu, LeavingTheHelpPageReturnsToPlayAsLeavingTheMenuDoes)
{
    struct Way {
        const char* name;
        std::function<void(EditionPlay&)> leave;
    };
    const Way ways[] = {
        {"Escape in the menu", [](EditionPlay& run) { run.Tap(GuiKeys::Escape); }},
        {"F1, then a key on the help page",
         [](EditionPlay& run) {
             run.Tap(SDLK_F1);
             ASSERT_EQ(run.Active().GetState(), State::HelpPage);
             ASSERT_FALSE(run.MenuShown());
             run.Frames(3);
             run.Tap(SDLK_SPACE);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        EditionPlay run(GetParam(), configFolder.Path());
        ASSERT_NO_FATAL_FAILURE(run.StartNoviceGame());
        run.Tap(GuiKeys::Escape);
        ASSERT_TRUE(run.MenuShown());
        ASSERT_TRUE(run.Active().GetTimer().IsPaused());
        run.Frames(3);

        ASSERT_NO_FATAL_FAILURE(way.leave(run));
        EXPECT_EQ(run.Active().GetState(), State::Playing);
        EXPECT_FALSE(run.MenuShown());
        EXPECT_TRUE(run.Active().IsGameActive());
        EXPECT_FALSE(run.Active().GetTimer().IsPaused());
        const uint32_t before = run.Active().GetTimer().GetGameTime();
        const float angle = run.Player().GetAngle();
        run.Input().SetKeyState(SDLK_LEFT, true);
        run.Frames(5);
        run.Input().SetKeyState(SDLK_LEFT, false);
        EXPECT_GT(run.Active().GetTimer().GetGameTime(), before) << "the monsters' clock runs";
        EXPECT_NE(run.Player().GetAngle(), angle) << "the player turns";
    }
}

INSTANTIATE_TEST_SUITE_P(GamesWithAHelpPage, HelpOverTheMenu, ::testing::Values(GameId::Wyrmfallow, GameId::Thornreach),
                         [](const ::testing::TestParamInfo<GameId>& info) {
                             return info.param == GameId::Wyrmfallow ? std::string("Wyrmfallow")
                                                                   : std::string("Thornreach");
                         });
