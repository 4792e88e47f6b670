#pragma once
#include "engine/ActiveGame.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/FakeSystem.h"
#include "tools/forge/MapArchiveWriter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IRenderer;

// Drives an ActiveGame over a FakeGame frame by frame on a fake clock, with the real
// PlayerInput and Settings, so tests and scripted runs can play the running game headless:
// hold and release keys and buttons, move the mouse, run frames of chosen lengths.
//
//     RunningGameHarness run({.levels = {HandMadeLevels::Hall(12, 8, 2, 3)}});
//     run.StartPlaying();               // level 0, playing, the skipped first frame done
//     run.Press(SDLK_UP);
//     run.Frames(10);                   // ten frames of 16 ms
//     EXPECT_LT(run.Player().GetY(), 3.5f);
//
// Keys pressed before a frame are seen by that frame's Think as held and newly pressed,
// as if the frame loop had sampled them after the previous one; Think clears the
// newly-pressed flags itself. Only one harness may live at a time: it owns the clock.
class RunningGameHarness {
public:
    struct Setup {
        int32_t gameId = 1;
        // The map file's levels; empty keeps FakeGame's three generated ones.
        std::vector<MapArchiveWriter::Level> levels;
        // Runs on the game before the running game is built (e.g. to change its kinds).
        std::function<void(FakeGame&)> prepare;
        // The clock's value when the running game is built; the running game takes 0 as
        // "none", so it starts above it.
        uint32_t startTicks = 1000;
    };

    RunningGameHarness();
    explicit RunningGameHarness(Setup setup);
    ~RunningGameHarness();
    RunningGameHarness(const RunningGameHarness&) = delete;
    RunningGameHarness& operator=(const RunningGameHarness&) = delete;

    FakeGame& Game() { return game; }
    ActiveGame& Active() { return *active; }
    PlayerInput& Input() { return input; }
    Settings& GameSettings() { return settings; }
    FakeMenu& Menu() { return *game.GetMenu(); }
    // The current level and its player; a test failure (and a null dereference) without.
    Level& CurrentLevel();
    Actor& Player();

    // The fake clock (SDL ticks).
    uint32_t Now() const;
    void Advance(uint32_t ms);

    // Advances the clock by `ms`, then runs one Think, and Draw when a renderer is set.
    // Returns Think's result (true: the program is to quit).
    bool Frame(uint32_t ms = 16);
    // `count` frames of `ms`; stops early and returns true when a Think asks to quit.
    bool Frames(int count, uint32_t ms = 16);
    // Frames of `ms` until `done` holds after one, at most `maxFrames`; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000, uint32_t ms = 16);

    void Press(int32_t keycode) { input.SetKeyState(keycode, true); }
    void Release(int32_t keycode) { input.SetKeyState(keycode, false); }
    // Press, one frame, release. Returns the frame's Think result.
    bool Tap(int32_t keycode, uint32_t ms = 16);
    void PressButton(uint8_t button) { input.SetMouseButtonState(button, true); }
    void ReleaseButton(uint8_t button) { input.SetMouseButtonState(button, false); }
    void MoveMouse(int32_t dx, int32_t dy);

    // Draw after every Think with this renderer; null (the default) draws nothing.
    void DrawWith(IRenderer* renderer) { drawRenderer = renderer; }

    // Starts level `index` at once and enters play, past the first frame after a level
    // start (which only takes the times), so the next Frame is a full one.
    void StartPlaying(uint8_t index = 0);

private:
    TempFolder configuration;
    FakeSystem system;
    FakeGame game;
    PlayerInput input;
    Settings settings;
    std::unique_ptr<ActiveGame> active;
    IRenderer* drawRenderer = nullptr;
};

// Hand-made levels for the forged map file, whose wall table reads: 0 open, 1 wall,
// 2 ending wall, 3 door, 4 door needing the RED key, 5 invisible wall, 6 secret wall; later
// values are open.
namespace HandMadeLevels {
namespace Wall {
constexpr uint16_t Open = 0;
constexpr uint16_t Plain = 1;
constexpr uint16_t Ending = 2;
constexpr uint16_t Door = 3;
constexpr uint16_t RedKeyDoor = 4;
constexpr uint16_t Invisible = 5;
constexpr uint16_t Secret = 6;
} // namespace Wall
// Floor values of door tiles: the high byte says what the door does.
namespace DoorFloor {
constexpr uint16_t Blocked = 0xFD00;
constexpr uint16_t Opens = 0xFE00;
constexpr uint16_t ExitToNext = 0xFF00;
constexpr uint16_t ExitTo(uint8_t level) { return static_cast<uint16_t>(level << 8); }
// On the tile below a door: the door needs key 0-3.
constexpr uint16_t KeyHint(uint8_t key) { return static_cast<uint16_t>((key + 1) << 8); }
} // namespace DoorFloor

// Open floor inside a border of plain walls, the player's start at (playerX, playerY)
// facing (facingCode - 1) x 90 degrees (codes 1-4: north, east, south, west).
MapArchiveWriter::Level Hall(uint16_t width, uint16_t height, uint16_t playerX, uint16_t playerY,
                             uint16_t facingCode = 1);
void SetTile(MapArchiveWriter::Level& level, uint16_t x, uint16_t y, uint16_t wall, uint16_t floor = 0);
} // namespace HandMadeLevels
