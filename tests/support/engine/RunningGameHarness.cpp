#include "tests/support/engine/RunningGameHarness.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

uint32_t fakeTicks = 0;
bool harnessAlive = false;

uint32_t FakeTicks() { return fakeTicks; }

}

RunningGameHarness::RunningGameHarness() : RunningGameHarness(Setup{}) {}

RunningGameHarness::RunningGameHarness(Setup setup) : system(configuration.Path()), game(setup.gameId)
{
    EXPECT_FALSE(harnessAlive) << "one RunningGameHarness at a time: it owns the clock";
    harnessAlive = true;
    fakeTicks = setup.startTicks;
    Clock::SetSource(&FakeTicks);
    if (!setup.levels.empty())
        game.SetMapLevels(setup.levels);
    if (setup.prepare)
        setup.prepare(game);
    active = std::make_unique<ActiveGame>(game, system, input, settings);
}

RunningGameHarness::~RunningGameHarness()
{
    active.reset();
    Clock::SetSource(nullptr);
    harnessAlive = false;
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

void RunningGameHarness::Advance(uint32_t ms) { fakeTicks += ms; }

bool RunningGameHarness::Frame(uint32_t ms)
{
    Advance(ms);
    const bool quit = active->Think();
    if (!quit && drawRenderer)
        active->Draw(*drawRenderer);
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
    Release(keycode);
    return quit;
}

void RunningGameHarness::MoveMouse(int32_t dx, int32_t dy)
{
    input.SetMouseMoveX(dx);
    input.SetMouseMoveY(dy);
}

void RunningGameHarness::StartPlaying(uint8_t index)
{
    active->StartLevel(index);
    active->SetState(ActiveGameState::Playing);
    Frame();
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
    level.floorPlane[static_cast<size_t>(playerY) * width + playerX] = facingCode;
    return level;
}

void HandMadeLevels::SetTile(MapArchiveWriter::Level& level, uint16_t x, uint16_t y, uint16_t wall, uint16_t floor)
{
    const size_t cell = static_cast<size_t>(y) * level.width + x;
    level.wallPlane[cell] = wall;
    level.floorPlane[cell] = floor;
}
