// The running game's saved-game loader on damaged input: the input is a saved game's file,
// loaded as the menu's load does into a game in progress of its own (another level with
// explored tiles, inventory and a chest being handed out, score, a timer that has run with a
// time stop running, level statistics with things found, difficulty and god mode, the menu
// open over a scroll, a message and a fade) and, when the load succeeds, drawn once and saved
// again (in memory) before that game is set up anew. A load that ends the program, or a
// refused one that changes any part of the game in progress that a load replaces, is a
// finding. The target starts from the seed corpus of valid saved games of every edition that
// fuzz-seeds writes at build time, so that its first few hundred inputs already reach
// refusals inside the level part.
#include "data/SavedGameArchive.h"
#include "gui/IMenu.h"
#include "platform/ByteReader.h"
#include "tests/fuzz/FuzzRunningGame.h"
#include "tests/support/TestClock.h"
#include "tests/support/engine/FakeMenu.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The game in progress's timer: 95 s of play, of which one finished time stop took 12 s, and
// another stop running since 80 s. A refused load that resets the timer, starts a time stop
// or ends one changes what it saves.
constexpr uint32_t PlayedMs = 95000;
constexpr uint32_t RunningStopStartMs = 80000;
constexpr uint32_t FinishedStopsMs = 12000;

// What a refused load must leave as it was: every part of the game in progress that a load
// replaces, each as its saved bytes where it has them. Left out are the frame times of the
// frame before (a load sets them, but the next frame takes them anew before anything reads
// them) and why the clock stands (a load does not touch it).
struct GameInProgress {
    const Level* level = nullptr; // the same level object, not a copy
    std::vector<uint8_t> levelBytes; // planes and actors
    std::vector<uint8_t> fogOfWar;
    LevelStatistics statistics;
    std::vector<uint8_t> inventory;
    bool chestItemsPending = false;
    std::vector<uint8_t> timer; // actual time, time-stop start and total
    bool timerPaused = false;
    uint32_t actualMs = 0;
    uint32_t gameMs = 0;
    uint32_t score = 0;
    uint32_t pendingPoints = 0;
    GameProgress progress; // difficulty, god mode, target level, scroll, chest, messages, fade
    uint8_t pendingKey = ActiveGame::NoKey;
    std::string keyMessage;
    PlayerActions playerActions;
    bool chargeMeterEnabled = false;
    uint32_t charge = 0;
    float cameraX = 0.0f;
    float cameraY = 0.0f;
    float cameraAngle = 0.0f;
    bool menuActive = false;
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
        game.statistics = active.GetStatistics();
        active.GetInventory().Store(game.inventory);
        game.chestItemsPending = active.GetInventory().HasPendingItems();
        active.GetTimer().Store(game.timer);
        game.timerPaused = active.GetTimer().IsPaused();
        game.actualMs = active.GetActualMs();
        game.gameMs = active.GetGameMs();
        game.score = active.GetScore().GetScore();
        game.pendingPoints = active.GetScore().GetPendingPoints();
        game.progress = active.GetProgress();
        game.pendingKey = active.GetPendingKeyIndex();
        game.keyMessage = active.GetKeyMessage();
        game.playerActions = active.GetPlayerActions();
        game.chargeMeterEnabled = active.GetChargeMeter().IsEnabled();
        game.charge = active.GetChargeMeter().GetCharge();
        const Scene3DDrawList& scene = active.GetScene();
        game.cameraX = scene.GetCameraX();
        game.cameraY = scene.GetCameraY();
        game.cameraAngle = scene.GetCameraAngle();
        game.menuActive = active.GetMenu()->IsActive();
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
        if (!(statistics == before.statistics))
            return "the level statistics";
        if (inventory != before.inventory || chestItemsPending != before.chestItemsPending)
            return "the inventory";
        if (timer != before.timer || timerPaused != before.timerPaused)
            return "the timer";
        if (actualMs != before.actualMs || gameMs != before.gameMs)
            return "the frame times";
        if (score != before.score || pendingPoints != before.pendingPoints)
            return "the score";
        if (!(progress == before.progress))
            return "where the game stands (difficulty, god mode, scroll, chest, messages or fade)";
        if (pendingKey != before.pendingKey || keyMessage != before.keyMessage)
            return "the key use or the door message";
        if (!(playerActions == before.playerActions))
            return "the player's hand and shots";
        if (chargeMeterEnabled != before.chargeMeterEnabled || charge != before.charge)
            return "the shot charge meter";
        if (cameraX != before.cameraX || cameraY != before.cameraY || cameraAngle != before.cameraAngle)
            return "the camera";
        if (menuActive != before.menuActive)
            return "the menu";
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
        // A refused load that wiped a part would not show in a game where that part is empty.
        ActiveGame& active = *running.active;
        const LevelStatistics& statistics = active.GetStatistics();
        const char* empty = nullptr;
        if (FuzzRunningGame::ExploredTiles(*active.GetLevel()) == 0)
            empty = "no explored tiles";
        else if (active.GetTimer().GetActualTime() != PlayedMs || !active.GetTimer().IsTimeStopRunning())
            empty = "a timer that has not run or no time stop";
        else if (statistics.GetMonstersFound() == 0 || statistics.GetSecretsFound() == 0 ||
                 statistics.GetItemsFound() == 0)
            empty = "level statistics with nothing found";
        else if (!active.GetInventory().HasPendingItems())
            empty = "no chest items to come";
        if (empty) {
            std::fprintf(stderr, "The game in progress has %s\n", empty);
            std::abort();
        }
    }

    // A game unlike the seeds in every part a load replaces, and unlike what a load leaves
    // behind, so that a refused load that takes any of them from the file, or clears or
    // restarts any of them, shows.
    void StartGameInProgress()
    {
        ActiveGame& active = *running.active;
        active.SetLevel(running.MakeLevel(0, 0, 1.5f, 1.5f));
        active.SetState(ActiveGameState::Playing);
        const Actor& player = *active.GetLevel()->GetPlayer();
        active.GetScene().SetCameraPosition(player.GetX(), player.GetY(), player.GetAngle(), false);

        LevelStatistics& statistics = active.GetStatistics();
        statistics = LevelStatistics();
        statistics.Init(*active.GetLevel());
        statistics.SetTotals(statistics.GetMonstersTotal() + 7, statistics.GetSecretsTotal() + 3,
                             statistics.GetItemsTotal() + 5);

        PlayerInventory& inventory = active.GetInventory();
        inventory = PlayerInventory(running.game);
        inventory.AddZapper();
        inventory.AddKey(2);
        inventory.AddScroll(5);
        // A chest being handed out; its draws may all come out empty now and then.
        for (int draw = 0; draw < 100 && !inventory.HasPendingItems(); draw++)
            inventory.RandomChestContents();
        active.GetScore() = PlayerScore(4321);
        active.GetScore().AddPoints(20);

        std::vector<uint8_t> timerBytes;
        SavedGameWriter timerRecord(timerBytes);
        timerRecord.U32(PlayedMs);
        timerRecord.U32(RunningStopStartMs);
        timerRecord.U32(FinishedStopsMs);
        ByteReader timerReader(timerBytes);
        active.GetTimer() = GameTimer();
        active.GetTimer().Load(timerReader);
        active.TakeFrameTimes();

        GameProgress& progress = active.GetProgress();
        progress = GameProgress();
        progress.difficulty = 1;
        progress.godMode = true;
        progress.targetLevel = active.GetLevel()->GetLevelIndex();
        progress.shownScroll = 5;
        progress.chestOpen = true;
        progress.statusMessage = "A game in progress";
        progress.statusMessageEnd = TestClock::Now() + 2000;
        progress.warpDigits = "1";
        progress.fadeStart = TestClock::Now() - 100;
        active.SetKeyMessage("A door's message");

        PlayerActions& actions = active.GetPlayerActions();
        actions = PlayerActions();
        active.GetChargeMeter().Reset(true);
        actions.SetActive(ControlAction::Shoot, true);
        actions.UpdateHandAndShot(PlayedMs, false, active.GetChargeMeter());

        // The menu's load runs with the menu open, which stops the clock.
        active.OpenMenu();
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
        harness.running.game.GetMenu()->ClearCalls();
        // Saved again through the save's own writers, in memory: a file written (and synced)
        // on every load would cost more than the load itself.
        GameInProgress::Of(active);
        harness.StartGameInProgress();
    });
    return 0;
}
