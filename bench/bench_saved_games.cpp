// Saving and loading the running game's saved game of a 128 x 128 level with 600 actors,
// beside a plain write and a plain read of the same bytes, each timed in turn in every
// iteration so that load from other work on the machine falls on all alike. Figures in
// milliseconds per save or load.
// - save_ratio: the save against a plain write. A save also flushes its file to the disk
//   before it renames it over the old one, so it is shown beside a plain write that does the
//   same (durable_write_ms, save_durable_ratio) as well.
// - load_ratio: a load against a plain read. A game keeps the initial totals of a level and
//   difficulty once a load counted them; first_load_ms times a load in a game that has not
//   (a fresh copy of the level from the map file, filled and counted), made before the clock
//   starts, and statistics_ms that counting alone.
// Run against a release build: build/bench/bench_saved_games
#include "data/MapArchive.h"
#include "engine/ActiveGame.h"
#include "platform/Clock.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/FakeSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

uint32_t FixedClock() { return 500000; }

void BM_SaveAndLoad128By128With600Actors(benchmark::State& state)
{
    Clock::SetSource(&FixedClock);
    TempFolder config;
    FakeSystem system(config.Path());
    PlayerInput input;
    Settings settings;
    FakeGame game;
    const ActorDefinitionMap& kinds = game.GetActorDefinitions();
    // The generator's walls and areas, and a floor plane as the games' maps have it: empty
    // but for the player's start and the codes of the 540 actors standing in the grid.
    MapArchiveWriter::Level map = MapArchiveWriter::MakeLevel(0, 128, 128);
    std::fill(map.floorPlane.begin(), map.floorPlane.end(), 0);
    map.floorPlane[64 * 128 + 64] = 1;
    const uint16_t gridKinds[] = {FakeKind::MeleeChaser, FakeKind::RangedShooter, FakeKind::Item, FakeKind::Key};
    std::vector<std::pair<uint16_t, uint16_t>> cells;
    for (uint16_t y = 1; y < 127 && cells.size() < 540; y += 2)
        for (uint16_t x = 1; x < 127 && cells.size() < 540; x += 3) {
            map.floorPlane[static_cast<size_t>(y) * 128 + x] = kinds.at(gridKinds[cells.size() % 4]).spawnCodes[0];
            cells.emplace_back(x, y);
        }
    game.SetMapLevels({map});
    ActiveGame active(game, system, input, settings);

    auto level = std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(0)));
    game.SpawnActors(*level, 0);
    if (cells.size() != 540)
        state.SkipWithError("the grid holds fewer actors than planned");
    for (int i = 0; i < 60; i++)
        level->AddNonBlockingActor(std::make_unique<Actor>(10.0f + i, 20.0f, 0, kinds.at(FakeKind::PlayerMissile)));
    active.SetLevel(std::move(level));
    active.SetState(ActiveGameState::Playing);

    const std::filesystem::path saved = config.Path() / "bench.sav";
    const std::filesystem::path plain = config.Path() / "plain.bin";
    active.SaveGameFile(saved);
    std::vector<uint8_t> bytes;
    ReadWholeFile(saved, 1 << 24, bytes);

    using Clock = std::chrono::steady_clock;
    Clock::duration saveTime{}, writeTime{}, durableTime{}, loadTime{}, readTime{}, firstLoadTime{}, statisticsTime{};
    const std::filesystem::path durable = config.Path() / "durable.bin";
    const std::filesystem::path durableTemporary = config.Path() / "durable.bin.tmp";
    for (auto _ : state) {
        const auto t0 = Clock::now();
        active.SaveGameFile(saved);
        const auto t1 = Clock::now();
        if (std::FILE* file = std::fopen(plain.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        const auto t2 = Clock::now();
        active.LoadSavedGameFile(saved);
        const auto t3 = Clock::now();
        std::vector<uint8_t> read;
        ReadWholeFile(plain, 1 << 24, read);
        benchmark::DoNotOptimize(read.data());
        const auto t4 = Clock::now();
        // What a load spends on the level's statistics the first time: a fresh copy of the
        // level from the map file, filled as the game starts it, counted, and the loaded
        // level counted.
        {
            Level fresh(std::move(*game.GetMapArchive()->GetLevelFromStart(0)));
            game.SpawnActors(fresh, 0);
            LevelStatistics statistics;
            statistics.Init(fresh);
            statistics.Recount(*active.GetLevel());
            benchmark::DoNotOptimize(&statistics);
        }
        const auto t5 = Clock::now();
        // The same bytes written as a careful program writes them: beside the old file,
        // flushed to the disk, renamed over it.
        const int descriptor = ::open(durableTemporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (descriptor >= 0) {
            if (::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                state.SkipWithError("the durable write was cut short");
            ::fsync(descriptor);
            ::close(descriptor);
            std::filesystem::rename(durableTemporary, durable);
        }
        const auto t6 = Clock::now();
        // A load in a game that has not counted this level's totals yet.
        Clock::duration firstLoad{};
        {
            ActiveGame first(game, system, input, settings);
            const auto f0 = Clock::now();
            first.LoadSavedGameFile(saved);
            firstLoad = Clock::now() - f0;
        }
        statisticsTime += t5 - t4;
        saveTime += t1 - t0;
        writeTime += t2 - t1;
        loadTime += t3 - t2;
        readTime += t4 - t3;
        durableTime += t6 - t5;
        firstLoadTime += firstLoad;
        Log::Instance().ClearMessages();
    }
    const double n = static_cast<double>(state.iterations());
    const auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["save_ms"] = ms(saveTime);
    state.counters["plain_write_ms"] = ms(writeTime);
    state.counters["save_ratio"] = ms(saveTime) / ms(writeTime);
    state.counters["durable_write_ms"] = ms(durableTime);
    state.counters["save_durable_ratio"] = ms(saveTime) / ms(durableTime);
    state.counters["load_ms"] = ms(loadTime);
    state.counters["plain_read_ms"] = ms(readTime);
    state.counters["load_ratio"] = ms(loadTime) / ms(readTime);
    state.counters["first_load_ms"] = ms(firstLoadTime);
    state.counters["first_load_ratio"] = ms(firstLoadTime) / ms(readTime);
    state.counters["statistics_ms"] = ms(statisticsTime);
}

} // namespace

BENCHMARK(BM_SaveAndLoad128By128With600Actors)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
