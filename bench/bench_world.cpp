// Building the running game's Level from every level of a generated edition's map file, beside
// decoding those levels alone, timed in turn in each iteration so that load from other work on
// the machine falls on both alike. One run per edition of the registry; figures in
// milliseconds per pass over all levels. Run against a release build: build/bench/bench_world
#include "data/MapArchive.h"
#include "engine/Level.h"
#include "games/GameEditions.h"
#include "platform/Log.h"
#include "tools/forge/FittedMapWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_LevelsOfAnEdition(benchmark::State& state)
{
    const GameEdition& edition = GetGameEditions()[static_cast<size_t>(state.range(0))];
    const MapArchive archive(*edition.map, FittedMapWriter::Write(*edition.map).file);
    const auto levels = static_cast<uint8_t>(archive.GetNumberOfLevels());

    using Clock = std::chrono::steady_clock;
    Clock::duration decodeTime{};
    Clock::duration buildTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (uint8_t index = 0; index < levels; index++)
            benchmark::DoNotOptimize(archive.GetLevelFromStart(index));
        const auto t1 = Clock::now();
        for (uint8_t index = 0; index < levels; index++) {
            const Level level(std::move(*archive.GetLevelFromStart(index)));
            benchmark::DoNotOptimize(&level);
        }
        const auto t2 = Clock::now();
        decodeTime += t1 - t0;
        buildTime += t2 - t1;
        Log::Instance().ClearMessages();
    }
    const double n = static_cast<double>(state.iterations());
    const double decodeMs = std::chrono::duration<double, std::milli>(decodeTime).count() / n;
    const double buildMs = std::chrono::duration<double, std::milli>(buildTime).count() / n;
    state.SetLabel(edition.name);
    state.counters["levels"] = levels;
    state.counters["decode_ms"] = decodeMs;
    state.counters["decode_and_build_ms"] = buildMs;
    state.counters["ratio"] = buildMs / decodeMs;
}

} // namespace

BENCHMARK(BM_LevelsOfAnEdition)->DenseRange(0, GameIdCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
