#pragma once
#include "engine/ActiveGame.h"
#include "platform/GameId.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/FakeSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class IGame;

// An edition's game object as the registry makes it over the generator's folder, and a running
// game of it over a configuration folder that outlives both. The archives make their pictures
// through the recording renderer. Frames run as the frame loop runs them (Think, then Draw) on
// the caller's TestClock; the renderer keeps the calls of the last frame only.
class EditionRun {
public:
    EditionRun(GameId id, const std::filesystem::path& configFolder);
    ~EditionRun();
    EditionRun(const EditionRun&) = delete;
    EditionRun& operator=(const EditionRun&) = delete;

    // Ends the run before its time: the running game goes before the game object it plays,
    // which may write its configuration as it goes.
    void End();

    IGame& Game() { return *game; }
    ActiveGame& Active() { return *active; }
    PlayerInput& Input() { return input; }
    bool MenuShown();

    // One frame `ms` after the last; Think's answer (true: the program is to quit).
    bool Step(uint32_t ms = 16);
    // One frame, which must not quit the game (a test failure if it does).
    void Frame(uint32_t ms = 16);
    void Frames(int count, uint32_t ms = 16);
    // Frames until `done` holds after one; false when it never did within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000, uint32_t ms = 16);
    // The key pressed before a frame and released after it, so that frame sees it newly
    // pressed. Press answers whether the game quit; Tap fails the test if it did.
    bool Press(int32_t keycode);
    void Tap(int32_t keycode);
    // From the title of Ossel, Wyrmfallow or Thornreach: Return, N (novice), Return, Return, the
    // level's banner, then play once the fade into it is over (a test failure if it never is).
    void StartNoviceGame();
    // The first glyph of `text` where one RenderText call of the last frame drew it.
    std::optional<GlyphItem> FindText(const std::string& text) const;
    // Moves a menu list's selection down to the row labelled `label`, as the last frame drew
    // it, and chooses it with Return: the row is selected when drawn in `selectedColour`.
    void Choose(const std::string& label, int32_t selectedColour, int maxMoves = 12);

    RecordingRenderer renderer;

private:
    FakeSystem system;
    std::unique_ptr<IGame> game;
    PlayerInput input;
    Settings settings;
    std::unique_ptr<ActiveGame> active;
};
