// The play step's actor loop (ActiveGame::RunActors) on a 128 x 128 level with 500 chasing
// monsters of Ossel's kinds and a full set of flying missiles (85, the most the slots take),
// beside the same loop over a level holding as many actors that only stand (the loop, the
// dispatch and the animation steps without the actions' work). The two are timed in turn in
// each iteration, so that load from other work on the machine falls on both alike; the scenes
// are set up again every 100 frames, untimed, so the monsters do not all end up crowding the
// player. Figures in milliseconds per frame of 20 ms. Run against a release build:
// build/bench/bench_actors
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "platform/Random.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr uint16_t Side = 128;
constexpr int Monsters = 500;
constexpr int Missiles = 85;
constexpr int FramesPerScene = 100;

// Monsters spread over the level, missiles flying every way; or, for the baseline, the same
// number of still obstacles (kind 1) in the same places.
void SetUpScene(RunningGameHarness& play, bool still)
{
    Random::Seed(12345);
    Level& level = play.UseWalledLevel(Side, Side, Side / 2 + 0.5f, Side / 2 + 0.5f);
    play.Player().SetHealth(30000); // a long life among so many
    static constexpr uint16_t chasers[] = {51, 53, 54, 55, 56, 59, 60, 62};
    int placed = 0;
    while (placed < Monsters) {
        const auto x = static_cast<uint16_t>(1 + Random::Next() % (Side - 2));
        const auto y = static_cast<uint16_t>(1 + Random::Next() % (Side - 2));
        if (level.GetBlockingActor(x, y))
            continue;
        const uint16_t kind = still ? 1 : chasers[placed % std::size(chasers)];
        play.PlaceBlocking(kind, x + 0.5f, y + 0.5f);
        placed++;
    }
    for (int i = 0; i < Missiles; i++) {
        const float x = 2.0f + static_cast<float>(Random::Next() % (Side - 4));
        const float y = 2.0f + static_cast<float>(Random::Next() % (Side - 4));
        Actor& missile = play.PlaceNonBlocking(still ? 1 : (i % 2 ? 70 : 72), x, y);
        missile.SetAngle(static_cast<float>(Random::Next() % 360));
    }
}

void BM_RunActors(benchmark::State& state)
{
    // Both games read the one fake clock; each is moved 10 ms before its own frame, so each
    // sees frames of 20 ms.
    RunningGameHarness still(GetOsselActorDefinitions());
    RunningGameHarness busy(GetOsselActorDefinitions());
    using Clock = std::chrono::steady_clock;
    Clock::duration stillTime{};
    Clock::duration busyTime{};
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % FramesPerScene == 0) {
            state.PauseTiming();
            SetUpScene(still, true);
            SetUpScene(busy, false);
            state.ResumeTiming();
        }
        still.TakeFrameTimes(10);
        const auto t0 = Clock::now();
        still.Active().RunActors();
        const auto t1 = Clock::now();
        busy.TakeFrameTimes(10);
        const auto t2 = Clock::now();
        busy.Active().RunActors();
        const auto t3 = Clock::now();
        stillTime += t1 - t0;
        busyTime += t3 - t2;
    }
    const double n = static_cast<double>(state.iterations());
    const double stillMs = std::chrono::duration<double, std::milli>(stillTime).count() / n;
    const double busyMs = std::chrono::duration<double, std::milli>(busyTime).count() / n;
    state.counters["standing_ms"] = stillMs;
    state.counters["chasing_ms"] = busyMs;
    state.counters["ratio"] = busyMs / stillMs;
}

} // namespace

BENCHMARK(BM_RunActors)->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK_MAIN();
