// The running game's saved-game loader on damaged input: the input is XORed into a saved
// game of a generated level with a player, grid and slot actors, fog of war, a running time
// stop and a score (an empty input is the intact file; a first byte of 0xFF cuts the file by
// the input's length, a longer input extends it), then loaded as the menu's load does into a
// game in progress of its own (another level, inventory, score, timer, difficulty and god
// mode) and, when the load succeeds, drawn once and saved again (in memory) before that game
// is set up anew. A load that ends the program, or a refused one that changes any part of the
// game in progress, is a finding.
#include "data/MapArchive.h"
#include "data/SavedGameArchive.h"
#include "engine/ActiveGame.h"
#include "platform/Clock.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGameWithGraphics.h"
#include "tests/support/engine/FakeSystem.h"

#include <cstdio>
#include <cstdlib>

namespace {

uint32_t FixedClock() { return 300000; }

// What a refused load must leave as it was, each part as its saved bytes where it has them.
struct GameInProgress {
    const Level* level = nullptr; // the same level object, not a copy
    std::vector<uint8_t> levelBytes; // planes, actors and fog of war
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
            SavedGameWriter writer(game.levelBytes);
            game.level->SavePlanesAndActors(writer);
            game.level->SyncFogOfWar(writer);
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
    FuzzRenderer renderer;
    TempFolder config;
    FakeSystem system{config.Path()};
    PlayerInput input;
    Settings settings;
    FakeGameWithGraphics game{renderer};
    std::unique_ptr<ActiveGame> active;
    std::vector<uint8_t> saved;
    GameInProgress inProgress;

    Harness()
    {
        Clock::SetSource(&FixedClock);
        active = std::make_unique<ActiveGame>(game, system, input, settings);
        auto level = std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(1)));
        game.SpawnActors(*level, 2);
        const ActorDefinitionMap& kinds = game.GetActorDefinitions();
        level->SetPlayer(std::make_unique<Actor>(2.5f, 2.5f, 0, kinds.at(FakeKind::Player)));
        level->SetBlockingActor(3, 2, std::make_unique<Actor>(3.5f, 2.5f, 0, kinds.at(FakeKind::MeleeChaser)));
        level->SetBlockingActor(4, 3, std::make_unique<Actor>(4.5f, 3.5f, 0, kinds.at(FakeKind::Item)));
        level->AddNonBlockingActor(std::make_unique<Actor>(2.0f, 2.0f, 0, kinds.at(FakeKind::PlayerMissile)));
        level->AddNonBlockingActor(std::make_unique<Actor>(3.0f, 4.0f, 0, kinds.at(FakeKind::Explosion)));
        level->MarkTileVisible(2, 2);
        active->SetLevel(std::move(level));
        active->SetState(ActiveGameState::Playing);
        active->GetInventory().AddPotion();
        active->GetScore().AddPoints(1000);
        active->GetTimer().StartTimeStop();
        const std::filesystem::path path = config.Path() / "seed.sav";
        active->SaveGameFile(path);
        saved = ReadFileBytes(path);
        StartGameInProgress();
    }

    // A game unlike the saved one in every part a load replaces, so that a refused load that
    // takes any of them from the file shows.
    void StartGameInProgress()
    {
        auto level = std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(0)));
        game.SpawnActors(*level, 0);
        level->MarkTileVisible(1, 1);
        active->SetLevel(std::move(level));
        active->SetState(ActiveGameState::Playing);
        PlayerInventory& inventory = active->GetInventory();
        inventory = PlayerInventory(game);
        inventory.AddZapper();
        inventory.AddKey(2);
        inventory.AddScroll(5);
        active->GetScore() = PlayerScore(4321);
        active->GetScore().AddPoints(20);
        GameTimer& timer = active->GetTimer();
        timer = GameTimer();
        timer.Reset();
        active->GetProgress().difficulty = 1;
        active->GetProgress().godMode = true;
        inProgress = GameInProgress::Of(*active);
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    std::vector<uint8_t> bytes = harness.saved;
    if (size > bytes.size())
        bytes.resize(size, 0);
    else if (size > 0 && data[0] == 0xFF)
        bytes.resize(bytes.size() - size);
    for (size_t i = 0; i < size && i < bytes.size(); i++)
        bytes[i] ^= data[i];
    RunFuzzInput([&] {
        ActiveGame& active = *harness.active;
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
        active.Draw(harness.renderer);
        // What was drawn is forgotten: an input that leaves memory behind is leak-checked
        // again, which costs more than the load itself.
        harness.renderer.ClearCalls();
        harness.game.ClearRecords();
        // Saved again through the save's own writers, in memory: a file written (and synced)
        // on every load would cost more than the load itself.
        GameInProgress::Of(active);
        harness.StartGameInProgress();
    });
    return 0;
}
