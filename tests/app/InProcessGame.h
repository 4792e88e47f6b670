#pragma once
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "platform/GameId.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"
#include "tests/support/engine/FakeSystem.h"

#include <cstdint>
#include <filesystem>
#include <memory>

// A running game drawn in this process by the OpenGL renderer on a window of its own, on a
// clock the test turns: the screens that go by themselves (banners, the status line) can then
// be read at the moment the test chooses.
class InProcessGame {
public:
    InProcessGame(int width, int height);
    ~InProcessGame();
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    // The edition's game object over the game folder and a running game of it.
    void Start(GameId id, const std::filesystem::path& gameFolder);
    // Frames as the frame loop runs them (Think, then Draw), 16 ms of the clock each.
    void Frames(int count);
    // Pressed before a frame, released after it.
    void Tap(int32_t keycode);

protected:
    TestClock clock{100000};
    GlTestWindow window;
    TempFolder configFolder;
    std::unique_ptr<FakeSystem> system;
    std::unique_ptr<IGame> game;
    PlayerInput input;
    Settings settings;
    std::unique_ptr<ActiveGame> active;
};
