/*
 * Keeps a running game in the playing state on a clock moved by hand. The constructor swaps the
 * process-wide clock source for a file-local tick counter, and the destructor puts the previous
 * source back. The level and actor helpers build the player and actors at the running game's
 * current game time. Advance and Frame move the counter before asking the running game for its
 * frame times.
 */
#include "tests/support/engine/PlayingGame.h"

#include "engine/Level.h"
#include "tests/support/engine/TestLevels.h"

#include <stdexcept>

namespace {

// Read by the installed clock source and moved only by Advance.
uint32_t fakeTicks = 0;

}

PlayingGame::PlayingGame(const ActorDefinitionMap& kinds, int32_t gameId, WallTileSequences sequences)
    : previousClock(Clock::SetSource([] { return fakeTicks; })), system(config.Path()),
      game(gameId, std::move(sequences))
{
    // Set after the source is installed but before the running game exists, so its first reading
    // is 500000 and not 0.
    fakeTicks = 500000;
    game.Definitions() = kinds;
    active = std::make_unique<ActiveGame>(game, system, input, settings);
    active->SetState(ActiveGameState::Playing);
    active->SetDifficulty(1);
    // The first frame only starts the frame times; the game time is then 1000 ms.
    Advance(1000);
}

PlayingGame::~PlayingGame()
{
    // The running game goes first, while the fake clock is still the source.
    active.reset();
    Clock::SetSource(previousClock);
}

uint32_t PlayingGame::Ticks()
{
    return fakeTicks;
}

Level& PlayingGame::UseLevel(LevelPlanes planes, float playerX, float playerY, float angle)
{
    auto level = std::make_unique<Level>(std::move(planes));
    auto player = std::make_unique<Actor>(playerX, playerY, GameMs(), game.GetPlayerActorDefinition());
    player->SetAngle(angle);
    level->SetPlayer(std::move(player));
    active->SetLevel(std::move(level));
    return GetLevel();
}

Level& PlayingGame::UseWalledLevel(uint16_t width, uint16_t height, float playerX, float playerY, float angle,
                                   int32_t groundColour)
{
    return UseLevel(TestLevels::Walled(width, height, groundColour), playerX, playerY, angle);
}

Actor& PlayingGame::PlaceBlocking(uint16_t id, float x, float y)
{
    auto actor = std::make_unique<Actor>(x, y, GameMs(), Kind(id));
    actor->SetActive(true);
    Actor& placed = *actor;
    GetLevel().SetBlockingActor(placed.GetTileX(), placed.GetTileY(), std::move(actor));
    return placed;
}

Actor& PlayingGame::PlaceNonBlocking(uint16_t id, float x, float y)
{
    auto actor = std::make_unique<Actor>(x, y, GameMs(), Kind(id));
    actor->SetActive(true);
    const Actor* placed = actor.get();
    const uint16_t slot = GetLevel().AddNonBlockingActor(std::move(actor));
    // Compares the slot's occupant with the new actor; any other occupant means the actor was not
    // stored.
    if (GetLevel().GetNonBlockingActor(slot) != placed)
        throw std::logic_error("no free slot for the test's actor");
    return *GetLevel().GetNonBlockingActor(slot);
}

void PlayingGame::Advance(uint32_t ms)
{
    fakeTicks += ms;
    active->TakeFrameTimes();
}

void PlayingGame::Frame(uint32_t ms)
{
    Advance(ms);
    active->RunActors();
}
