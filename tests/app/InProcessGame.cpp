/*
 * Runs one edition's game in the test's process. Start builds a fake system over a temporary
 * config folder, the game object drawing through the window's renderer, and a running game over
 * both. Frames and Tap then drive it on the test's clock. Start must run before Frames or Tap,
 * which use active.
 */
#include "tests/app/InProcessGame.h"

#include "games/GameEditions.h"
#include "render/RendererOpenGL.h"

#include <gtest/gtest.h>

InProcessGame::InProcessGame(int width, int height) : window(width, height) {}

InProcessGame::~InProcessGame()
{
    // The running game goes before the game object it plays.
    active.reset();
    game.reset();
}

void InProcessGame::Start(GameId id, const std::filesystem::path& gameFolder)
{
    system = std::make_unique<FakeSystem>(configFolder.Path());
    game = FindGameEdition(id)->CreateGame(gameFolder, configFolder.Path(), &window.Renderer());
    ASSERT_TRUE(game);
    active = std::make_unique<ActiveGame>(*game, *system, input, settings);
}

void InProcessGame::Frames(int count)
{
    for (int frame = 0; frame < count; frame++) {
        TestClock::Advance(16);
        window.BeginFrame();
        // A fatal assertion returns only from this helper, so callers wrap Frames and Tap in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        ASSERT_FALSE(active->Think()) << "the game quit";
        active->Draw(window.Renderer());
    }
}

void InProcessGame::Tap(int32_t keycode)
{
    input.SetKeyState(keycode, true);
    Frames(1);
    input.SetKeyState(keycode, false);
}
