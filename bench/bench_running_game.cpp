// The running game's logic per frame: ActiveGame::Think on a generated 64x64 level full of
// monsters and items, the player turning and firing with auto-fire, timed in turn with a
// frame of the same game held by the menu (input, radar and the frame's bookkeeping
// without movement or actors), so that load from other work falls on both alike. Figures in
// microseconds per frame and as a share of a 14 ms game tic (target: under 2%). Run against
// a release build: build/bench/bench_running_game
#include "platform/Log.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <SDL_keycode.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr uint16_t Side = 64;
constexpr double TicMicroseconds = 14000.0;
// A fresh level after this many frames, so monsters, items and shots never run out.
constexpr int FramesPerLevel = 2000;

// The generator's 64x64 walls; inside them the player's start, and on every fifth open tile
// in turn a melee chaser, a ranged shooter or an item.
MapArchiveWriter::Level GeneratedLevel()
{
    MapArchiveWriter::Level level = MapArchiveWriter::MakeLevel(0, true);
    const uint16_t codes[] = {20, 27, 5};
    int open = 0;
    for (uint16_t y = 1; y + 1 < Side; y++) {
        for (uint16_t x = 1; x + 1 < Side; x++) {
            const size_t cell = static_cast<size_t>(y) * Side + x;
            level.floorPlane[cell] = 0;
            if (level.wallPlane[cell] != 0)
                continue;
            if (open++ % 5 == 0)
                level.floorPlane[cell] = codes[(open / 5) % 3];
        }
    }
    // The player in the middle, on a tile cleared for him, facing north.
    const size_t centre = static_cast<size_t>(32) * Side + 32;
    level.wallPlane[centre] = 0;
    level.floorPlane[centre] = 1;
    return level;
}

// A fresh start of the level with every monster and item awake, as after a while of play.
void EnterPlay(RunningGameHarness& run)
{
    run.StartPlaying(0);
    run.Active().GetProgress().godMode = true;
    for (const auto& actor : run.CurrentLevel().GetBlockingActors())
        if (actor)
            actor->SetActive(true);
    Log::Instance().ClearMessages();
}

void BM_ThinkPerFrame(benchmark::State& state)
{
    RunningGameHarness::Setup setup;
    setup.levels = {GeneratedLevel()};
    RunningGameHarness run(setup);
    run.GameSettings().GetBool(SettingAutoFire).SetEnabled(true);
    EnterPlay(run);
    run.Press(SDLK_RIGHT);
    run.Press(SDLK_RCTRL);
    ActiveGame& active = run.Active();

    using Clock = std::chrono::steady_clock;
    Clock::duration heldTime{};
    Clock::duration playTime{};
    int frames = 0;
    for (auto _ : state) {
        active.OpenMenu();
        run.Advance(8);
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(active.Think());
        const auto t1 = Clock::now();
        active.CloseMenu();
        run.Advance(8);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(active.Think());
        const auto t3 = Clock::now();
        heldTime += t1 - t0;
        playTime += t3 - t2;

        run.Game().ClearRecords();
        run.Menu().ClearCalls();
        if (++frames % FramesPerLevel == 0 || active.GetState() != ActiveGameState::Playing) {
            active.SetState(ActiveGameState::Playing);
            EnterPlay(run);
        }
    }
    const double n = static_cast<double>(state.iterations());
    const double heldUs = std::chrono::duration<double, std::micro>(heldTime).count() / n;
    const double playUs = std::chrono::duration<double, std::micro>(playTime).count() / n;
    state.counters["held_us"] = heldUs;
    state.counters["play_us"] = playUs;
    state.counters["play_share_of_tic_pct"] = 100.0 * playUs / TicMicroseconds;
    state.counters["ratio"] = playUs / heldUs;
}

} // namespace

BENCHMARK(BM_ThinkPerFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
