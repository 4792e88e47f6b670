// fuzz-seeds FOLDER: writes the seed corpora of the fuzz targets that need valid input to
// get deep, one folder per target. Run at build time, so a fresh clone has them.
//
// fuzz_saved_game starts from a saved game of each edition (the engine tests' fake game under
// that edition's id and rules), saved by the running game itself: a level of the fake map
// with the game's own actors and more in the grid and the slots, the fog of war of what the
// player saw, a score with points still pending, a timer in a time stop (paused in every
// other file), items, a difficulty and god mode.
#include "engine/GameTimer.h"
#include "engine/PlayerInventory.h"
#include "engine/PlayerScore.h"
#include "games/GameEditions.h"
#include "platform/FailureReport.h"
#include "tests/fuzz/FuzzRunningGame.h"
#include "tests/support/TestClock.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// Puts an actor of `kind` on the first open tile of the level (no wall, no actor, not the
// player's tile) in reading order from (fromX, fromY), round to the start, into the grid or
// into a slot.
void PlaceOnOpenTile(Level& level, const ActorDefinition& kind, bool blocking, uint16_t fromX, uint16_t fromY)
{
    const Actor& player = *level.GetPlayer();
    const size_t tiles = static_cast<size_t>(level.GetWidth()) * level.GetHeight();
    const size_t from = static_cast<size_t>(fromY) * level.GetWidth() + fromX;
    for (size_t i = 0; i < tiles; i++) {
        const auto x = static_cast<uint16_t>((from + i) % tiles % level.GetWidth());
        const auto y = static_cast<uint16_t>((from + i) % tiles / level.GetWidth());
        if (level.GetWallTile(x, y) != 0 || level.GetBlockingActor(x, y) ||
            (x == player.GetTileX() && y == player.GetTileY()))
            continue;
        auto actor = std::make_unique<Actor>(x + 0.5f, y + 0.5f, 0, kind);
        if (blocking)
            level.SetBlockingActor(x, y, std::move(actor));
        else
            level.AddNonBlockingActor(std::move(actor));
        return;
    }
    throw std::runtime_error("no open tile for an actor");
}

void WriteSavedGame(const GameEdition& edition, const std::filesystem::path& folder)
{
    const int32_t n = static_cast<int32_t>(edition.id);
    FuzzRunningGame running(n);
    ActiveGame& active = *running.active;
    const int32_t difficulty = n % 3;
    std::unique_ptr<Level> level = running.MakeLevel(static_cast<uint8_t>((n + 1) % 3), difficulty, 2.5f, 2.5f);
    const ActorDefinitionMap& kinds = running.game.GetActorDefinitions();
    PlaceOnOpenTile(*level, kinds.at(FakeKind::MeleeChaser), true, 3, 2);
    PlaceOnOpenTile(*level, kinds.at(FakeKind::Item), true, 4, 3);
    PlaceOnOpenTile(*level, kinds.at(FakeKind::PlayerMissile), false, 2, 1);
    PlaceOnOpenTile(*level, kinds.at(FakeKind::Explosion), false, 3, 4);
    if (FuzzRunningGame::ExploredTiles(*level) == 0)
        throw std::runtime_error("the player saw nothing");
    active.SetLevel(std::move(level));
    active.SetState(ActiveGameState::Playing);
    active.GetProgress().difficulty = difficulty;
    active.GetProgress().godMode = n % 2 == 1;

    PlayerInventory& inventory = active.GetInventory();
    inventory.AddPotion();
    inventory.AddKey(static_cast<uint8_t>(n % 4));
    inventory.AddScroll(static_cast<uint8_t>(n));
    inventory.AddGem(static_cast<uint8_t>(n));
    if (n % 2 == 0)
        inventory.AddZapper();
    active.GetScore() = PlayerScore(1000u * static_cast<uint32_t>(n + 1));
    active.GetScore().AddPoints(25u * static_cast<uint32_t>(n + 1));
    GameTimer& timer = active.GetTimer();
    timer.Reset();
    TestClock::Advance(60000u + 1000u * static_cast<uint32_t>(n));
    timer.StartTimeStop();
    TestClock::Advance(500);
    if (n % 2 == 1)
        timer.Pause();

    const std::filesystem::path path = folder / ("edition" + std::to_string(n) + ".sav");
    FailureReport failure;
    if (!active.SaveGameFile(path, &failure))
        throw std::runtime_error(failure.detail);
    // A seed the game refuses would start the target at the refusals it means to get past.
    FuzzRunningGame loading;
    if (!loading.active->LoadSavedGameFile(path, &failure))
        throw std::runtime_error(failure.detail);
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    try {
        // Written anew, so that no file of an earlier build stays among them.
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "fuzz_saved_game";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const TestClock clock(300000);
        for (const GameEdition& edition : GetGameEditions())
            WriteSavedGame(edition, folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz-seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
