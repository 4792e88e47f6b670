// Saving and loading the running game's saved game of a 128 x 128 level with 600 actors (540
// in the grid, 60 in the slots and the player; 104,225 bytes), beside plain file operations on
// the same bytes in the same folder. Figures in milliseconds per operation; each ratio is the
// game's figure over its plain counterpart's.
//
// BM_SaveAndLoad128By128With600Actors, one iteration:
// - save_ms: ActiveGame::SaveGameFile: the state gathered into the file's bytes, written beside
//   the old file, flushed to the disk (fsync) and renamed over it.
// - plain_write_ms: the same bytes written with fopen, fwrite and fclose over a file of their
//   own; save_ratio = save / plain write.
// - durable_write_ms: the same bytes written as the save writes them but with nothing of the
//   game around it: open a file beside, write, fsync, close, rename over the old one;
//   save_durable_ratio = save / durable write, the game's own share of a save.
// - load_ms: ActiveGame::LoadSavedGameFile of the file just saved (the same bytes): the file
//   read, the level and its actors built and checked, the statistics counted (the level's
//   initial totals kept from an earlier load), the old level and its actors destroyed.
// - plain_read_ms: the plain file read into a fresh vector with ReadWholeFile, which shares its
//   code with the load's own read (ReadFileStart); load_ratio = load / plain read.
// - floor_ms: what any load must do while the level owns each actor, with no file at all: a
//   level of the same size built from planes in memory and given the same 600 actors one by
//   one, in place of the previous one, which is destroyed with its actors; floor_ratio =
//   floor / plain read. A load reads the file as well, so load_ratio cannot come much below
//   1 + floor_ratio.
// The three writes, and the load, the read and the floor, take turns at going first, so that
// none of them always runs on a core left cold by the flush that ends a save, or always right
// after another warmed the caches; both files are written in the same iteration before they
// are read, so both are read from the page cache. Besides the ratios of the means, the
// *_median_ratio counters give the ratio of the medians of the single operations, which a busy
// shared machine disturbs less.
// - first_load_ms: a load in a new game that has not counted this level's totals yet (a fresh
//   copy of the level from the map file, filled and counted, besides the load); statistics_ms
//   that counting alone.
//
// BM_LoadBesidePlainRead128By128With600Actors: the load, the plain read and the floor in turn
// with nothing else in between, so all run with warm caches; also the loop to profile a load
// in (perf record).
//
// Run against a release build: tools/bench.sh bench_saved_games (it builds build/bench/).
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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using BenchClock = std::chrono::steady_clock;

uint32_t FixedClock() { return 500000; }

// One timed operation: its total and each single time.
struct Timed {
    explicit Timed(std::function<void()> operation) : run(std::move(operation)) {}

    std::function<void()> run;
    BenchClock::duration total{};
    std::vector<double> samples; // ms

    double MeanMs(double iterations) const
    {
        return std::chrono::duration<double, std::milli>(total).count() / iterations;
    }
    double MedianMs()
    {
        if (samples.empty())
            return 0.0;
        const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
        std::nth_element(samples.begin(), middle, samples.end());
        return *middle;
    }
};

// Runs the operations one after another, beginning with operation `turn` modulo their number.
void RunInTurn(std::initializer_list<Timed*> operations, size_t turn)
{
    for (size_t i = 0; i < operations.size(); i++) {
        Timed& operation = *operations.begin()[(turn + i) % operations.size()];
        const auto start = BenchClock::now();
        operation.run();
        const auto time = BenchClock::now() - start;
        operation.total += time;
        operation.samples.push_back(std::chrono::duration<double, std::milli>(time).count());
    }
}

// The running game with the saved game's level, its file and the plain file beside it.
class SavedGameSetup {
public:
    explicit SavedGameSetup(benchmark::State& state) : system(config.Path())
    {
        Clock::SetSource(&FixedClock);
        const ActorDefinitionMap& kinds = game.GetActorDefinitions();
        // The generator's walls and areas, and a floor plane as the games' maps have it: empty
        // but for the player's start and the codes of the 540 actors standing in the grid.
        MapArchiveWriter::Level map = MapArchiveWriter::MakeLevel(0, 128, 128);
        std::fill(map.floorPlane.begin(), map.floorPlane.end(), 0);
        map.floorPlane[64 * 128 + 64] = 1;
        const uint16_t gridKinds[] = {FakeKind::MeleeChaser, FakeKind::RangedShooter, FakeKind::Item, FakeKind::Key};
        size_t cells = 0;
        for (uint16_t y = 1; y < 127 && cells < 540; y += 2)
            for (uint16_t x = 1; x < 127 && cells < 540; x += 3)
                map.floorPlane[static_cast<size_t>(y) * 128 + x] = kinds.at(gridKinds[cells++ % 4]).spawnCodes[0];
        game.SetMapLevels({map});
        active = std::make_unique<ActiveGame>(game, system, input, settings);

        auto level = std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(0)));
        game.SpawnActors(*level, 0);
        if (cells != 540)
            state.SkipWithError("the grid holds fewer actors than planned");
        for (int i = 0; i < 60; i++)
            level->AddNonBlockingActor(std::make_unique<Actor>(10.0f + i, 20.0f, 0, kinds.at(FakeKind::PlayerMissile)));
        active->SetLevel(std::move(level));
        active->SetState(ActiveGameState::Playing);

        active->SaveGameFile(saved);
        ReadWholeFile(saved, 1 << 24, bytes);
        WritePlain();
        // Counted once, as a game counts a level's totals on its first load.
        active->LoadSavedGameFile(saved);

        planes = *game.GetMapArchive()->GetLevelFromStart(0);
        const Level& loaded = *active->GetLevel();
        const auto place = [this](const Actor& actor, bool grid, bool player) {
            placedActors.push_back({actor.GetX(), actor.GetY(), &actor.GetDefinition(), grid, player});
        };
        place(*loaded.GetPlayer(), false, true);
        for (const std::unique_ptr<Actor>& actor : loaded.GetBlockingActors())
            if (actor)
                place(*actor, true, false);
        for (const std::unique_ptr<Actor>& actor : loaded.GetNonBlockingActors())
            if (actor)
                place(*actor, false, false);
        BuildFloorLevel();
    }

    // What any load must do under the level's ownership of its actors, with no file: a level
    // of the same size built from planes in memory, given 600 actors of the same kinds one by
    // one, in place of the previous one, which goes with its actors.
    void BuildFloorLevel()
    {
        auto level = std::make_unique<Level>(LevelPlanes(planes));
        for (const PlacedActor& placed : placedActors) {
            auto actor = std::make_unique<Actor>(placed.x, placed.y, 0, *placed.kind);
            const uint8_t x = actor->GetTileX();
            const uint8_t y = actor->GetTileY();
            if (placed.grid)
                level->SetBlockingActor(x, y, std::move(actor));
            else if (placed.player)
                level->SetPlayer(std::move(actor));
            else
                level->AddNonBlockingActor(std::move(actor));
        }
        floorLevel = std::move(level);
        benchmark::DoNotOptimize(floorLevel.get());
    }

    void WritePlain() const
    {
        if (std::FILE* file = std::fopen(plain.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }
    void ReadPlain() const
    {
        std::vector<uint8_t> read;
        ReadWholeFile(plain, 1 << 24, read);
        benchmark::DoNotOptimize(read.data());
    }
    // Whether the saved file still holds the bytes of the first save: every load read what
    // the plain read read.
    bool SavedFileUnchanged() const
    {
        std::vector<uint8_t> now;
        ReadWholeFile(saved, 1 << 24, now);
        return now == bytes;
    }

    TempFolder config;
    FakeSystem system;
    PlayerInput input;
    Settings settings;
    FakeGame game;
    std::unique_ptr<ActiveGame> active;
    const std::filesystem::path saved = config.Path() / "bench.sav";
    const std::filesystem::path plain = config.Path() / "plain.bin";
    std::vector<uint8_t> bytes;

    struct PlacedActor {
        float x;
        float y;
        const ActorDefinition* kind;
        bool grid;
        bool player;
    };
    LevelPlanes planes;
    std::vector<PlacedActor> placedActors;
    std::unique_ptr<Level> floorLevel;
};

// The load's figures beside the plain read's and the floor's.
void ReportLoad(benchmark::State& state, Timed& load, Timed& read, const Timed& floor)
{
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load.MeanMs(n);
    state.counters["plain_read_ms"] = read.MeanMs(n);
    state.counters["load_ratio"] = load.MeanMs(n) / read.MeanMs(n);
    state.counters["load_median_ratio"] = load.MedianMs() / read.MedianMs();
    state.counters["floor_ms"] = floor.MeanMs(n);
    state.counters["floor_ratio"] = floor.MeanMs(n) / read.MeanMs(n);
}

void BM_SaveAndLoad128By128With600Actors(benchmark::State& state)
{
    SavedGameSetup setup(state);
    ActiveGame& active = *setup.active;
    const std::filesystem::path durable = setup.config.Path() / "durable.bin";
    const std::filesystem::path durableTemporary = setup.config.Path() / "durable.bin.tmp";

    Timed save{[&] { active.SaveGameFile(setup.saved); }};
    Timed write{[&] { setup.WritePlain(); }};
    // The same bytes written as a careful program writes them: beside the old file, flushed
    // to the disk, renamed over it.
    Timed durableWrite{[&] {
        const int descriptor = ::open(durableTemporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (descriptor < 0)
            return;
        if (::write(descriptor, setup.bytes.data(), setup.bytes.size()) != static_cast<ssize_t>(setup.bytes.size()))
            state.SkipWithError("the durable write was cut short");
        ::fsync(descriptor);
        ::close(descriptor);
        std::filesystem::rename(durableTemporary, durable);
    }};
    Timed load{[&] { active.LoadSavedGameFile(setup.saved); }};
    Timed read{[&] { setup.ReadPlain(); }};
    Timed floor{[&] { setup.BuildFloorLevel(); }};
    // What a load spends on the level's statistics the first time: a fresh copy of the level
    // from the map file, filled as the game starts it, counted, and the loaded level counted.
    Timed statistics{[&] {
        Level fresh(std::move(*setup.game.GetMapArchive()->GetLevelFromStart(0)));
        setup.game.SpawnActors(fresh, 0);
        LevelStatistics counted;
        counted.Init(fresh);
        counted.Recount(*active.GetLevel());
        benchmark::DoNotOptimize(&counted);
    }};
    BenchClock::duration firstLoadTime{};

    size_t turn = 0;
    for (auto _ : state) {
        RunInTurn({&save, &write, &durableWrite}, turn);
        RunInTurn({&load, &read, &floor}, turn);
        RunInTurn({&statistics}, 0);
        // A load in a game that has not counted this level's totals yet.
        {
            ActiveGame first(setup.game, setup.system, setup.input, setup.settings);
            const auto start = BenchClock::now();
            first.LoadSavedGameFile(setup.saved);
            firstLoadTime += BenchClock::now() - start;
        }
        Log::Instance().ClearMessages();
        turn++;
    }
    if (!setup.SavedFileUnchanged())
        state.SkipWithError("a save after a load wrote other bytes than the first save");
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(setup.bytes.size());
    state.counters["save_ms"] = save.MeanMs(n);
    state.counters["plain_write_ms"] = write.MeanMs(n);
    state.counters["save_ratio"] = save.MeanMs(n) / write.MeanMs(n);
    state.counters["durable_write_ms"] = durableWrite.MeanMs(n);
    state.counters["save_durable_ratio"] = save.MeanMs(n) / durableWrite.MeanMs(n);
    state.counters["save_median_ratio"] = save.MedianMs() / write.MedianMs();
    state.counters["save_durable_median_ratio"] = save.MedianMs() / durableWrite.MedianMs();
    ReportLoad(state, load, read, floor);
    const double firstLoadMs = std::chrono::duration<double, std::milli>(firstLoadTime).count() / n;
    state.counters["first_load_ms"] = firstLoadMs;
    state.counters["first_load_ratio"] = firstLoadMs / read.MeanMs(n);
    state.counters["statistics_ms"] = statistics.MeanMs(n);
}

void BM_LoadBesidePlainRead128By128With600Actors(benchmark::State& state)
{
    SavedGameSetup setup(state);
    ActiveGame& active = *setup.active;
    Timed load{[&] { active.LoadSavedGameFile(setup.saved); }};
    Timed read{[&] { setup.ReadPlain(); }};
    Timed floor{[&] { setup.BuildFloorLevel(); }};
    size_t turn = 0;
    for (auto _ : state) {
        RunInTurn({&load, &read, &floor}, turn++);
        Log::Instance().ClearMessages();
    }
    if (!setup.SavedFileUnchanged())
        state.SkipWithError("the saved file changed");
    ReportLoad(state, load, read, floor);
}

} // namespace

BENCHMARK(BM_SaveAndLoad128By128With600Actors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBesidePlainRead128By128With600Actors)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
