#pragma once
#include "engine/ActiveGame.h"
#include "platform/GameId.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/FakeSystem.h"

#include <filesystem>
#include <memory>

class IGame;

// An edition's game object as the registry makes it over the generator's folder, and a running
// game of it over a configuration folder that outlives both. The archives make their pictures
// through the recording renderer. The clock is the caller's.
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

    RecordingRenderer renderer;

private:
    FakeSystem system;
    std::unique_ptr<IGame> game;
    PlayerInput input;
    Settings settings;
    std::unique_ptr<ActiveGame> active;
};
