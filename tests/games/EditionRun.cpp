/*
 * Builds an edition's real game object and an ActiveGame over fake system, input and settings, and
 * drives it frame by frame. Step advances the test clock, clears the renderer's recorded calls,
 * and then runs Think followed by Draw, so FindText and Choose see only the latest frame. Press,
 * Tap, Choose and StartNoviceGame build on Step and Frame to work menus by keys. End destroys the
 * running game before the game object it plays.
 */
#include "tests/games/EditionRun.h"

#include "engine/IGame.h"
#include "games/GameEditions.h"
#include "gui/GuiKeys.h"
#include "gui/IMenu.h"
#include "tests/games/GameObjectKit.h"
#include "tests/support/TestClock.h"

#include <SDL_keycode.h>

#include <gtest/gtest.h>

// Members initialise in declaration order: renderer, then system, game, input, settings and
// active. This means &renderer and the game exist before the running game is made over them.
EditionRun::EditionRun(GameId id, const std::filesystem::path& configFolder)
    : system(configFolder),
      game(FindGameEdition(id)->CreateGame(GeneratedEditionFolder(id), configFolder, &renderer)),
      active(std::make_unique<ActiveGame>(*game, system, input, settings))
{
}

EditionRun::~EditionRun()
{
    End();
}

void EditionRun::End()
{
    // The running game goes first because it holds a reference to *game.
    active.reset();
    game.reset();
}

bool EditionRun::MenuShown() { return active->GetMenu()->IsActive(); }

bool EditionRun::Step(uint32_t ms)
{
    TestClock::Advance(ms);
    renderer.ClearCalls();
    // The quit answer is taken before Draw, yet the quitting frame is still drawn.
    const bool quit = active->Think();
    active->Draw(renderer);
    return quit;
}

void EditionRun::Frame(uint32_t ms) { ASSERT_FALSE(Step(ms)) << "the game quit"; }

void EditionRun::Frames(int count, uint32_t ms)
{
    for (int i = 0; i < count; i++)
        Frame(ms);
}

bool EditionRun::RunUntil(const std::function<bool()>& done, int maxFrames, uint32_t ms)
{
    for (int i = 0; i < maxFrames; i++) {
        Frame(ms);
        if (done())
            return true;
    }
    return false;
}

bool EditionRun::Press(int32_t keycode)
{
    input.SetKeyState(keycode, true);
    const bool quit = Step();
    input.SetKeyState(keycode, false);
    return quit;
}

void EditionRun::Tap(int32_t keycode) { ASSERT_FALSE(Press(keycode)) << "the game quit"; }

std::optional<GlyphItem> EditionRun::FindText(const std::string& text) const
{
    // The first RenderText call whose text contains the string wins; the glyph returned is the one
    // at the match's offset in that text.
    for (const RecordingRenderer::Call* call : renderer.CallsNamed("RenderText")) {
        const size_t at = call->Text().find(text);
        if (at != std::string::npos)
            return call->glyphs[at];
    }
    return std::nullopt;
}

void EditionRun::Choose(const std::string& label, int32_t selectedColour, int maxMoves)
{
    for (int moves = 0; moves < maxMoves; moves++) {
        const std::optional<GlyphItem> row = FindText(label);
        ASSERT_TRUE(row) << '"' << label << "\" is not on the page";
        // The selection is detected only by colour; otherwise the selection moves down one row and
        // the next frame's drawing is checked again.
        if (row->colour == selectedColour) {
            Tap(GuiKeys::Return);
            return;
        }
        Tap(GuiKeys::Down);
    }
    FAIL() << '"' << label << "\" never took the selection";
}

void EditionRun::StartNoviceGame()
{
    Frames(3);
    ASSERT_EQ(active->GetState(), ActiveGameState::IntroTitle);
    // From the title: Return, N for novice, then Return twice, which must reach EnteringLevel.
    for (const int32_t key : {GuiKeys::Return, int32_t{SDLK_n}, GuiKeys::Return, GuiKeys::Return})
        Tap(key);
    ASSERT_EQ(active->GetState(), ActiveGameState::EnteringLevel);
    ASSERT_TRUE(RunUntil([&] {
        return active->GetState() == ActiveGameState::Playing && active->GetLevel() && !active->GetTimer().IsPaused();
    }));
    // One more frame after play begins, so the first playing frame has been drawn.
    Frame();
}
