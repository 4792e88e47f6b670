// Quitting Gravlund 3-D from its own menu a moment into a level: the game object as the registry
// makes it over the generator's folder, its menu opened with Escape, "QUIT" chosen and confirmed
// with Y, frames driven as the frame loop drives them on a fake clock. The program quits in the
// frame of the Y, although the level's greeting still shows.
#include "engine/ActiveGame.h"
#include "games/gravlund3d/MenuLookGrv3D.h"
#include "gui/GuiKeys.h"
#include "gui/IMenu.h"
#include "tests/games/EditionRun.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using State = ActiveGameState;

class Gravlund3DQuit : public ::testing::Test {
protected:
    Gravlund3DQuit() : run(GameId::Gravlund3D, configFolder.Path()) {}
    ~Gravlund3DQuit() override { run.End(); }

    void Choose(const std::string& label) { run.Choose(label, MenuLookGrv3D::GetLabelColour(true)); }

    TestClock clock;
    TempFolder configFolder;
    EditionRun run;
};

} // namespace

TEST_F(Gravlund3DQuit, QuitChosenAMomentIntoALevelQuitsInTheFrameOfItsConfirmation)
{
    run.Frames(3);
    ASSERT_FALSE(run.Press(GuiKeys::Return)); // the title opens the menu
    ASSERT_TRUE(run.MenuShown());
    run.Frames(40); // past the first showing's loading box
    ASSERT_NO_FATAL_FAILURE(Choose("NEW GAME"));
    ASSERT_NO_FATAL_FAILURE(Choose("BEGIN NORMAL GAME"));
    for (int i = 0; i < 400 && run.Active().GetState() != State::Playing; i++)
        ASSERT_FALSE(run.Step());
    ASSERT_EQ(run.Active().GetState(), State::Playing);
    run.Frames(10);
    ASSERT_STREQ(run.Active().GetProgress().statusMessage, "*** WARRIOR ***") << "the level's greeting still shows";

    ASSERT_FALSE(run.Press(GuiKeys::Escape));
    ASSERT_TRUE(run.MenuShown());
    ASSERT_NO_FATAL_FAILURE(Choose("QUIT"));
    EXPECT_TRUE(run.Press(GuiKeys::LetterY));
    EXPECT_EQ(run.Active().GetState(), State::Quitting);
}
