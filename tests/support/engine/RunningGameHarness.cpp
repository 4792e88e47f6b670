/*
 * Runs an ActiveGame on one fake clock shared by every living harness: a file-local tick counter
 * that the first harness installs as the clock source and the last one hands back. The constructor
 * picks the game, applies the setup's levels, kinds, sequences and hook, and then builds the
 * running game over them. Whole frames advance the counter and call Think, then Draw in drawn
 * setups; actor frames only take the frame times and run the actors. HandMadeLevels writes
 * row-major wall and floor planes for a forged map file.
 */
#include "tests/support/engine/RunningGameHarness.h"

#include "engine/Level.h"
#include "platform/Clock.h"
#include "tests/support/engine/FakeGameWithGraphics.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The one fake clock of every living harness; the first one installs it, the last one gives
// the previous clock back.
uint32_t fakeTicks = 0;
// Only the change from 0 to 1 living harnesses installs the clock and sets the start ticks.
int livingHarnesses = 0;
Clock::Source previousClock = nullptr;

uint32_t FakeTicks() { return fakeTicks; }

}

RunningGameHarness::RunningGameHarness() : RunningGameHarness(Setup{}) {}

RunningGameHarness::RunningGameHarness(Setup setup) : system(configuration.Path()), drawn(setup.drawn)
{
    // makeGame wins over drawn, so a made game never gets graphics or a drawnGame.
    if (setup.makeGame) {
        game = setup.makeGame();
    } else if (drawn) {
        if (setup.renderer)
            drawTarget = setup.renderer;
        auto withGraphics = std::make_unique<FakeGameWithGraphics>(*drawTarget, setup.gameId);
        // Only the harness's own renderer records the game's drawing; a given renderer is drawn
        // into but does not record it.
        if (!setup.renderer)
            withGraphics->RecordDrawingInto(&renderer);
        drawnGame = withGraphics.get();
        game = std::move(withGraphics);
    } else {
        game = std::make_unique<FakeGame>(setup.gameId);
    }
    // A later harness keeps the clock as it runs and ignores its own startTicks.
    if (livingHarnesses++ == 0) {
        fakeTicks = setup.startTicks;
        previousClock = Clock::SetSource(&FakeTicks);
    }
    if (!setup.levels.empty())
        game->SetMapLevels(setup.levels);
    if (setup.kinds)
        game->Definitions() = std::move(*setup.kinds);
    if (setup.wallTileSequences)
        game->SetWallTileSequences(std::move(*setup.wallTileSequences));
    if (setup.prepare)
        setup.prepare(*game);
    // Built last, so it sees the levels, kinds, sequences and prepare hook already applied.
    active = std::make_unique<ActiveGame>(*game, system, input, settings);
}

// The start ticks of 500000 count only when this is the first living harness; otherwise the shared
// clock keeps its value.
RunningGameHarness::RunningGameHarness(const ActorDefinitionMap& kinds, int32_t gameId, WallTileSequences sequences)
    : RunningGameHarness(Setup{.gameId = gameId, .kinds = kinds, .wallTileSequences = std::move(sequences),
                               .startTicks = 500000})
{
    active->SetState(ActiveGameState::Playing);
    active->GetProgress().difficulty = 1;
    // The first frame only starts the frame times; the game time is then 1000 ms.
    TakeFrameTimes(1000);
}

RunningGameHarness::~RunningGameHarness()
{
    // The running game is destroyed while the fake clock is still installed.
    active.reset();
    if (--livingHarnesses == 0)
        Clock::SetSource(previousClock);
}

Level& RunningGameHarness::CurrentLevel()
{
    EXPECT_NE(active->GetLevel(), nullptr) << "no level";
    return *active->GetLevel();
}

Actor& RunningGameHarness::Player()
{
    Actor* player = CurrentLevel().GetPlayer();
    EXPECT_NE(player, nullptr) << "the level has no player";
    return *player;
}

uint32_t RunningGameHarness::Now() const { return fakeTicks; }

// Moves the clock that every living harness shares, not only this one's.
void RunningGameHarness::Advance(uint32_t ms) { fakeTicks += ms; }

void RunningGameHarness::SetNow(uint32_t ticks) { fakeTicks = ticks; }

FakeGameWithGraphics& RunningGameHarness::DrawnGame()
{
    if (!drawnGame)
        throw std::logic_error("not a drawn setup");
    return *drawnGame;
}

bool RunningGameHarness::Frame(uint32_t ms)
{
    Advance(ms);
    const bool quit = active->Think();
    if (!quit && drawn) {
        // Cleared just before Draw, so Renderer() holds only the last drawn frame's calls.
        renderer.ClearCalls();
        active->Draw(*drawTarget);
    }
    return quit;
}

bool RunningGameHarness::Frames(int count, uint32_t ms)
{
    for (int i = 0; i < count; i++)
        if (Frame(ms))
            return true;
    return false;
}

bool RunningGameHarness::RunUntil(const std::function<bool()>& done, int maxFrames, uint32_t ms)
{
    for (int i = 0; i < maxFrames; i++) {
        // The frame runs before done is tested, so at least one frame always runs;
        // ActorFramesUntil tests first.
        Frame(ms);
        if (done())
            return true;
    }
    return false;
}

bool RunningGameHarness::Tap(int32_t keycode, uint32_t ms)
{
    Press(keycode);
    const bool quit = Frame(ms);
    // Released after the frame, so only that frame's Think sees the key held.
    Release(keycode);
    return quit;
}

void RunningGameHarness::MoveMouse(int32_t dx, int32_t dy)
{
    input.SetMouseMoveX(dx);
    input.SetMouseMoveY(dy);
}

void RunningGameHarness::TakeFrameTimes(uint32_t ms)
{
    Advance(ms);
    active->TakeFrameTimes();
}

void RunningGameHarness::ActorFrame(uint32_t ms)
{
    TakeFrameTimes(ms);
    active->RunActors();
}

bool RunningGameHarness::ActorFramesUntil(const std::function<bool()>& done, uint32_t ms, int maxFrames)
{
    for (int i = 0; i < maxFrames; i++) {
        // Tested before each frame and once more after the last, so a condition that holds at once
        // runs no frame.
        if (done())
            return true;
        ActorFrame(ms);
    }
    return done();
}

void RunningGameHarness::StartPlaying(uint8_t index)
{
    active->StartLevel(index);
    active->SetState(ActiveGameState::Playing);
    Frame();
}

Level& RunningGameHarness::UseLevel(LevelPlanes planes, float playerX, float playerY, float angle)
{
    auto level = std::make_unique<Level>(std::move(planes));
    // The player is stamped with the running game's current game time.
    auto player = std::make_unique<Actor>(playerX, playerY, GameMs(), game->GetPlayerActorDefinition());
    player->SetAngle(angle);
    level->SetPlayer(std::move(player));
    active->SetLevel(std::move(level));
    return CurrentLevel();
}

Level& RunningGameHarness::UseWalledLevel(uint16_t width, uint16_t height, float playerX, float playerY, float angle,
                                          int32_t groundColour)
{
    return UseLevel(TestLevels::Walled(width, height, groundColour), playerX, playerY, angle);
}

Actor& RunningGameHarness::PlaceBlocking(uint16_t id, float x, float y)
{
    auto actor = std::make_unique<Actor>(x, y, GameMs(), Kind(id));
    actor->SetActive(true);
    // The reference is taken before the move hands ownership to the level's grid cell for the
    // actor's tile.
    Actor& placed = *actor;
    CurrentLevel().SetBlockingActor(placed.GetTileX(), placed.GetTileY(), std::move(actor));
    return placed;
}

Actor& RunningGameHarness::PlaceNonBlocking(uint16_t id, float x, float y)
{
    auto actor = std::make_unique<Actor>(x, y, GameMs(), Kind(id));
    actor->SetActive(true);
    const Actor* placed = actor.get();
    Level& level = CurrentLevel();
    const uint16_t slot = level.AddNonBlockingActor(std::move(actor));
    // Compares the slot's occupant with the new actor; any other occupant means it was not stored.
    if (level.GetNonBlockingActor(slot) != placed)
        throw std::logic_error("no free slot for the test's actor");
    return *level.GetNonBlockingActor(slot);
}

MapArchiveWriter::Level HandMadeLevels::Hall(uint16_t width, uint16_t height, uint16_t playerX, uint16_t playerY,
                                             uint16_t facingCode)
{
    MapArchiveWriter::Level level;
    level.width = width;
    level.height = height;
    for (uint16_t y = 0; y < height; y++)
        for (uint16_t x = 0; x < width; x++)
            level.wallPlane.push_back(x == 0 || y == 0 || x + 1 == width || y + 1 == height ? Wall::Plain : Wall::Open);
    level.floorPlane.assign(static_cast<size_t>(width) * height, 0);
    // The player's cell gets the facing code; at (2, 3) in a width-12 hall that is index 3 * 12 +
    // 2 = 38. The position must lie inside the hall.
    level.floorPlane[static_cast<size_t>(playerY) * width + playerX] = facingCode;
    return level;
}

MapArchiveWriter::Level HandMadeLevels::HallWithChasersAndItem()
{
    MapArchiveWriter::Level hall = Hall(16, 12, 2, 2);
    SetTile(hall, 8, 5, Wall::Open, 20);
    SetTile(hall, 9, 6, Wall::Open, 20);
    SetTile(hall, 3, 7, Wall::Open, 5);
    return hall;
}

void HandMadeLevels::SetTile(MapArchiveWriter::Level& level, uint16_t x, uint16_t y, uint16_t wall, uint16_t floor)
{
    // Row-major like Hall, so (8, 5) in a width-16 level is cell 88; the cell must lie inside the
    // level.
    const size_t cell = static_cast<size_t>(y) * level.width + x;
    level.wallPlane[cell] = wall;
    level.floorPlane[cell] = floor;
}
