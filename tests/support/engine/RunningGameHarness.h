#pragma once
#include "data/LevelPlanes.h"
#include "engine/ActiveGame.h"
#include "platform/PlayerInput.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/FakeSystem.h"
#include "tools/forge/MapArchiveWriter.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FakeGameWithGraphics;

// Drives an ActiveGame over a FakeGame frame by frame on a fake clock, with the real
// PlayerInput and Settings, so tests, benchmarks and scripted runs play the running game
// headless. Two ways in:
//
// Whole frames through Think, on the levels of a forged map file:
//     RunningGameHarness run({.levels = {HandMadeLevels::Hall(12, 8, 2, 3)}});
//     run.StartPlaying();               // level 0, playing, the skipped first frame done
//     run.Press(SDLK_UP);
//     run.Frames(10);                   // ten frames of 16 ms
//     EXPECT_LT(run.Player().GetY(), 3.5f);
//
// The actor loop alone, on a level the test builds, with a game's own kinds:
//     RunningGameHarness play(GetOsselActorDefinitions());   // playing, difficulty 1
//     play.UseWalledLevel(16, 12, 2.5f, 5.5f);
//     Actor& monster = play.PlaceBlocking(51, 10.5f, 5.5f);
//     play.ActorFrame(20);              // the frame's times, then every actor's action
//
// Keys pressed before a frame are seen by that frame's Think as held and newly pressed,
// as if the frame loop had sampled them after the previous one; Think clears the
// newly-pressed flags itself. Harnesses alive at the same time share the one fake clock.
class RunningGameHarness {
public:
    struct Setup {
        int32_t gameId = 1;
        // The map file's levels; empty keeps FakeGame's three generated ones.
        std::vector<MapArchiveWriter::Level> levels = {};
        // The game's kinds, which hold the player, explosion and exploding-wall kinds under
        // FakeGame's ids 11, 20 and 4 (as every game's do); none keeps FakeGame's small table.
        std::optional<ActorDefinitionMap> kinds = {};
        // The wall changers' sequences; none keeps FakeGame's.
        std::optional<WallTileSequences> wallTileSequences = {};
        // Runs on the game before the running game is built.
        std::function<void(FakeGame&)> prepare = {};
        // The clock's value when the first living harness is built; the running game takes
        // 0 as "none", so it starts above it.
        uint32_t startTicks = 1000;
        // Whole frames draw after Think, as the frame loop does, with a game that has
        // graphics (FakeGameWithGraphics) over the harness's recording renderer: the camera
        // the drawing sets is where sight and teleports look from, and a fade holds the clock.
        bool drawn = false;
        // Makes the game in place of a FakeGame of gameId: one of the test's own FakeGame kind
        // (over another map archive, say). Not for drawn setups.
        std::function<std::unique_ptr<FakeGame>()> makeGame = {};
        // A drawn setup's game makes its graphics over this renderer (a real context's, say),
        // and whole frames draw into it; none: the harness's recording renderer, which then
        // records the game's own drawing too.
        IRenderer* renderer = nullptr;
    };

    RunningGameHarness();
    explicit RunningGameHarness(Setup setup);
    // The actor loop's way in: a game of these kinds in the playing state at difficulty 1,
    // without a level until UseLevel gives one, its frame times taken once at game time 1000.
    explicit RunningGameHarness(const ActorDefinitionMap& kinds, int32_t gameId = 1,
                                WallTileSequences sequences = {{6, 7, 8, 6}, {41, 43, 41}, {42, 44, 42}});
    ~RunningGameHarness();
    RunningGameHarness(const RunningGameHarness&) = delete;
    RunningGameHarness& operator=(const RunningGameHarness&) = delete;

    FakeGame& Game() { return *game; }
    ActiveGame& Active() { return *active; }
    PlayerInput& Input() { return input; }
    Settings& GameSettings() { return settings; }
    FakeMenu& Menu() { return *game->GetMenu(); }
    // The configuration folder, where the running game keeps its saved games.
    const TempFolder& Configuration() const { return configuration; }
    // The current level and its player; a test failure (and a null dereference) without.
    Level& CurrentLevel();
    Actor& Player();
    const ActorDefinition& Kind(uint16_t id) const { return game->GetActorDefinitions().at(id); }

    // The fake clock (SDL ticks), and the running game's times as its last frame took them.
    uint32_t Now() const;
    void Advance(uint32_t ms);
    // Sets the clock, backwards too (a restarted clock).
    void SetNow(uint32_t ticks);
    uint32_t GameMs() const { return active->GetGameMs(); }
    uint32_t ActualMs() const { return active->GetActualMs(); }

    // Advances the clock by `ms`, then runs one Think, and Draw in a drawn setup.
    // Returns Think's result (true: the program is to quit).
    bool Frame(uint32_t ms = 16);
    // `count` frames of `ms`; stops early and returns true when a Think asks to quit.
    bool Frames(int count, uint32_t ms = 16);
    // Frames of `ms` until `done` holds after one, at most `maxFrames`; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000, uint32_t ms = 16);

    // The actor loop alone: advances the clock by `ms` and takes the frame's times
    // (TakeFrameTimes); ActorFrame then runs every actor's action (RunActors).
    void TakeFrameTimes(uint32_t ms);
    void ActorFrame(uint32_t ms = 20);
    // Actor frames of `ms` until `done` holds (tested before each), at most `maxFrames`;
    // whether it came to hold.
    bool ActorFramesUntil(const std::function<bool()>& done, uint32_t ms = 20, int maxFrames = 1000);

    void Press(int32_t keycode) { input.SetKeyState(keycode, true); }
    void Release(int32_t keycode) { input.SetKeyState(keycode, false); }
    // Press, one frame, release. Returns the frame's Think result.
    bool Tap(int32_t keycode, uint32_t ms = 16);
    void PressButton(uint8_t button) { input.SetMouseButtonState(button, true); }
    void ReleaseButton(uint8_t button) { input.SetMouseButtonState(button, false); }
    void MoveMouse(int32_t dx, int32_t dy);

    // A drawn setup's renderer, holding the calls of the last frame's Draw.
    RecordingRenderer& Renderer() { return renderer; }
    // A drawn setup's game, with its graphics.
    FakeGameWithGraphics& DrawnGame();

    // Starts level `index` of the map file at once and enters play, past the first frame
    // after a level start (which only takes the times), so the next Frame is a full one.
    void StartPlaying(uint8_t index = 0);

    // Replaces the level with one of the test's own; the player (the game's player kind)
    // stands at (x, y) facing `angle` with full health.
    Level& UseLevel(LevelPlanes planes, float playerX, float playerY, float angle = 0.0f);
    // A walled width x height level of open floor (ground colour 3 unless given).
    Level& UseWalledLevel(uint16_t width, uint16_t height, float playerX, float playerY, float angle = 0.0f,
                          int32_t groundColour = 3);
    // A new active actor of kind `id` at (x, y), in the grid cell of its tile (which must be
    // free) or in the first free slot; the reference stays good while the actor lives.
    Actor& PlaceBlocking(uint16_t id, float x, float y);
    Actor& PlaceNonBlocking(uint16_t id, float x, float y);

private:
    TempFolder configuration;
    FakeSystem system;
    RecordingRenderer renderer; // before the game, whose graphics are made over it
    std::unique_ptr<FakeGame> game;
    PlayerInput input;
    Settings settings;
    std::unique_ptr<ActiveGame> active;
    bool drawn = false;
    IRenderer* drawTarget = &renderer;
    FakeGameWithGraphics* drawnGame = nullptr;
};

// How often `entry` stands in a FakeGame's or FakeMenu's record.
inline int CountOf(const std::vector<std::string>& records, const std::string& entry)
{
    return static_cast<int>(std::count(records.begin(), records.end(), entry));
}

// Seeds the random source with the first seed whose draws satisfy `wanted`, which takes
// from Random::Next what it needs; the source then gives those same draws again.
template <typename Predicate> void SeedRandomSoThat(Predicate wanted)
{
    for (uint32_t seed = 1;; seed++) {
        Random::Seed(seed);
        if (wanted()) {
            Random::Seed(seed);
            return;
        }
    }
}

// Seeds the random source so that the next number it gives satisfies `wanted`.
template <typename Predicate> void SeedRandomSoNextIs(Predicate wanted)
{
    SeedRandomSoThat([&] { return wanted(Random::Next()); });
}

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
// A 16 x 12 Hall, the start at (2, 2) facing north, with FakeGame's melee chasers (spawn code
// 20) at (8, 5) and (9, 6) and its item (code 5) at (3, 7): two monsters and an item to find.
MapArchiveWriter::Level HallWithChasersAndItem();
void SetTile(MapArchiveWriter::Level& level, uint16_t x, uint16_t y, uint16_t wall, uint16_t floor = 0);
} // namespace HandMadeLevels
