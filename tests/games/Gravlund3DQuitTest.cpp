// Quitting Gravlund 3-D from its own menu a moment into a level: the game object as the registry
// makes it over the generator's folder, its menu opened with Escape, "QUIT" chosen and confirmed
// with Y, frames driven as the frame loop drives them on a fake clock. The program quits in the
// frame of the Y, although the level's greeting still shows.
#include "engine/ActiveGame.h"
#include "games/gravlund3d/MenuLookGrv3D.h"
#include "gui/GuiKeys.h"
#include "gui/IMenu.h"
#include "platform/Clock.h"
#include "tests/games/EditionRun.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using State = ActiveGameState;

uint32_t ticks = 0;
uint32_t FakeTicks() { return ticks; }

class Gravlund3DQuit : public ::testing::Test {
protected:
    Gravlund3DQuit() : previousClock(Clock::SetSource(&FakeTicks)), run(GameId::Gravlund3D, configFolder.Path())
    {
        ticks = 1000;
    }
    ~Gravlund3DQuit() override
    {
        run.End();
        Clock::SetSource(previousClock);
    }

    bool MenuShown() { return run.Active().GetMenu()->IsActive(); }

    // One frame as the frame loop runs it; Think's answer (true: the program is to quit).
    bool Frame()
    {
        ticks += 16;
        run.renderer.ClearCalls();
        const bool quit = run.Active().Think();
        run.Active().Draw(run.renderer);
        return quit;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; i++)
            ASSERT_FALSE(Frame()) << "the game quit";
    }

    bool Tap(int32_t keycode)
    {
        run.Input().SetKeyState(keycode, true);
        const bool quit = Frame();
        run.Input().SetKeyState(keycode, false);
        return quit;
    }

    // The first glyph of `label` as the last frame drew it; none when no text of it was drawn.
    std::optional<GlyphItem> Label(const std::string& label)
    {
        for (const RecordingRenderer::Call* call : run.renderer.CallsNamed("RenderText")) {
            const size_t at = call->Text().find(label);
            if (at != std::string::npos)
                return call->glyphs[at];
        }
        return std::nullopt;
    }

    // Moves the selection down to the row labelled `label` and chooses it with Return.
    void Choose(const std::string& label)
    {
        for (int moves = 0; moves < 12; moves++) {
            const std::optional<GlyphItem> drawn = Label(label);
            ASSERT_TRUE(drawn) << '"' << label << "\" is not on the page";
            if (drawn->colour == MenuLookGrv3D::GetLabelColour(true)) {
                ASSERT_FALSE(Tap(GuiKeys::Return));
                return;
            }
            ASSERT_FALSE(Tap(GuiKeys::Down));
        }
        FAIL() << '"' << label << "\" never took the selection";
    }

    Clock::Source previousClock;
    TempFolder configFolder;
    EditionRun run;
};

} // namespace

TEST_F(Gravlund3DQuit, QuitChosenAMomentIntoALevelQuitsInTheFrameOfItsConfirmation)
{
    Frames(3);
    ASSERT_FALSE(Tap(GuiKeys::Return)); // the title opens the menu
    ASSERT_TRUE(MenuShown());
    Frames(40); // past the first showing's loading box
    ASSERT_NO_FATAL_FAILURE(Choose("NEW GAME"));
    ASSERT_NO_FATAL_FAILURE(Choose("BEGIN NORMAL GAME"));
    for (int i = 0; i < 400 && run.Active().GetState() != State::Playing; i++)
        ASSERT_FALSE(Frame());
    ASSERT_EQ(run.Active().GetState(), State::Playing);
    Frames(10);
    ASSERT_STREQ(run.Active().GetStatusMessage(), "*** WARRIOR ***") << "the level's greeting still shows";

    ASSERT_FALSE(Tap(GuiKeys::Escape));
    ASSERT_TRUE(MenuShown());
    ASSERT_NO_FATAL_FAILURE(Choose("QUIT"));
    EXPECT_TRUE(Tap(GuiKeys::LetterY));
    EXPECT_EQ(run.Active().GetState(), State::Quitting);
}
