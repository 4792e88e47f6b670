// The running game's saved-game loader on damaged input: the input is a saved game's file,
// loaded as the menu's load does into a game in progress of its own (another level with
// explored tiles, inventory, score, timer, difficulty and god mode) and, when the load
// succeeds, drawn once and saved again (in memory) before that game is set up anew. A load
// that ends the program, or a refused one that changes any part of the game in progress, is
// a finding. The target starts from the seed corpus of valid saved games of every edition
// that fuzz-seeds writes at build time, so that its first few hundred inputs already reach
// refusals inside the level part.
#include "data/SavedGameArchive.h"
#include "tests/fuzz/FuzzRunningGame.h"
#include "tests/support/TestClock.h"

#include <cstdio>
#include <cstdlib>

namespace {

// What a refused load must leave as it was, each part as its saved bytes where it has them.
struct GameInProgress {
    const Level* level = nullptr; // the same level object, not a copy
    std::vector<uint8_t> levelBytes; // planes and actors
    std::vector<uint8_t> fogOfWar;
    std::vector<uint8_t> inventory;
    std::vector<uint8_t> timer; // actual time, time-stop start and total
    bool timerPaused = false;
    uint32_t score = 0;
    uint32_t pendingPoints = 0;
    int32_t difficulty = 0;
    bool godMode = false;
    ActiveGameState state = ActiveGameState::IntroTitle;

    static GameInProgress Of(ActiveGame& active)
    {
        GameInProgress game;
        game.level = active.GetLevel();
        if (game.level) {
            SavedGameWriter level(game.levelBytes);
            game.level->SavePlanesAndActors(level);
            SavedGameWriter fog(game.fogOfWar);
            game.level->SyncFogOfWar(fog);
        }
        active.GetInventory().Store(game.inventory);
        active.GetTimer().Store(game.timer);
        game.timerPaused = active.GetTimer().IsPaused();
        game.score = active.GetScore().GetScore();
        game.pendingPoints = active.GetScore().GetPendingPoints();
        game.difficulty = active.GetProgress().difficulty;
        game.godMode = active.GetProgress().godMode;
        game.state = active.GetState();
        return game;
    }

    // The first part that differs from `before`, or null.
    const char* ChangedFrom(const GameInProgress& before) const
    {
        if (level != before.level || levelBytes != before.levelBytes)
            return "the level";
        if (fogOfWar != before.fogOfWar)
            return "the fog of war";
        if (inventory != before.inventory)
            return "the inventory";
        if (timer != before.timer || timerPaused != before.timerPaused)
            return "the timer";
        if (score != before.score || pendingPoints != before.pendingPoints)
            return "the score";
        if (difficulty != before.difficulty || godMode != before.godMode)
            return "the difficulty or god mode";
        if (state != before.state)
            return "the state";
        return nullptr;
    }
};

struct Harness {
    TestClock clock{300000}; // still, and set before the running game is made
    FuzzRunningGame running;
    GameInProgress inProgress;

    Harness()
    {
        StartGameInProgress();
        // A refused load that wiped the fog of war would not show in a game that has none.
        if (FuzzRunningGame::ExploredTiles(*running.active->GetLevel()) == 0) {
            std::fprintf(stderr, "The game in progress has no explored tiles\n");
            std::abort();
        }
    }

    // A game unlike the seeds in every part a load replaces (another level, player place,
    // fog of war, inventory, score, timer, difficulty and god mode), so that a refused load
    // that takes any of them from the file shows.
    void StartGameInProgress()
    {
        ActiveGame& active = *running.active;
        active.SetLevel(running.MakeLevel(0, 0, 1.5f, 1.5f));
        active.SetState(ActiveGameState::Playing);
        PlayerInventory& inventory = active.GetInventory();
        inventory = PlayerInventory(running.game);
        inventory.AddZapper();
        inventory.AddKey(2);
        inventory.AddScroll(5);
        active.GetScore() = PlayerScore(4321);
        active.GetScore().AddPoints(20);
        GameTimer& timer = active.GetTimer();
        timer = GameTimer();
        timer.Reset();
        active.GetProgress().difficulty = 1;
        active.GetProgress().godMode = true;
        inProgress = GameInProgress::Of(active);
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    const std::vector<uint8_t> bytes(data, data + size);
    RunFuzzInput([&] {
        ActiveGame& active = *harness.running.active;
        // A damaged saved game is refused and changes nothing; ending the program over one is
        // a finding.
        bool loaded = false;
        try {
            loaded = active.LoadSavedGameData(bytes, "fuzz.sav");
        } catch (const FuzzFatal& fatal) {
            std::fprintf(stderr, "A saved game ended the program: %s\n", fatal.what());
            std::abort();
        }
        if (!loaded) {
            if (const char* changed = GameInProgress::Of(active).ChangedFrom(harness.inProgress)) {
                std::fprintf(stderr, "A refused load changed %s of the game in progress\n", changed);
                std::abort();
            }
            return;
        }
        if (!active.GetLevel())
            std::abort();
        active.Draw(harness.running.renderer);
        // What was drawn is forgotten: an input that leaves memory behind is leak-checked
        // again, which costs more than the load itself.
        harness.running.renderer.ClearCalls();
        harness.running.game.ClearRecords();
        // Saved again through the save's own writers, in memory: a file written (and synced)
        // on every load would cost more than the load itself.
        GameInProgress::Of(active);
        harness.StartGameInProgress();
    });
    return 0;
}
