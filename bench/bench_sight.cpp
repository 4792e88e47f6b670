// The running game's sight cost per frame: the level's visibility update from the camera plus
// the 3-D draw list it fills (floor, sky, wall faces, sprites of 100 actors, sorted), on 64x64
// and 128x128 levels, maze-like and as one open hall. Beside it, in turn in each iteration so
// that load from other work on the machine falls on both alike, a baseline pass that puts
// every open tile of the level into the draw list without any sight test. Figures in
// milliseconds per frame. Run against a release build: build/bench/bench_sight
#include "data/GraphicsArchive.h"
#include "engine/Level.h"
#include "render/Scene3DDrawList.h"
#include "render/ScreenGeometry.h"
#include "tests/support/RecordingRenderer.h"
#include "tools/forge/GraphicsArchiveWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

const ViewArea View{0, 120, 320, 120};
const LevelInfo Storm{"Bench", 0, 2, 1, 0};

// Open floor, a plain wall, a door and a wall that animates through three pictures.
const std::vector<WallInfo>& Walls()
{
    static const std::vector<WallInfo> walls = {
        {{1}, {1}, WallType::Open},
        {{200}, {201}, WallType::Plain},
        {{202}, {203}, WallType::Door},
        {{204}, {205, 206, 207}, WallType::Plain},
    };
    return walls;
}

ActorDefinition Kind(uint16_t id, ActorState state, uint16_t picture)
{
    return {id, {0, 0, 0}, 10, 0.4f, 0, 0, {{state, {{{picture, 10, ActorAction::None}}, state}}}, state, 0, 0, 0, 0, 0};
}

const ActorDefinition Monster = Kind(50, ActorState::Walking, 250);
const ActorDefinition Missile = Kind(70, ActorState::FlyingMissile, 252);

// A solid border; in the maze, pillars on a grid and wall runs between them, some of them
// doors and animated walls.
uint16_t WallValue(int x, int y, int side, bool maze)
{
    if (x == 0 || y == 0 || x == side - 1 || y == side - 1)
        return 1;
    if (!maze)
        return 0;
    if (x % 4 == 0 && y % 4 == 0)
        return 1;
    if (x % 8 == 4 && y % 8 < 3)
        return y % 8 == 1 ? 2 : 1;
    if (y % 8 == 4 && x % 8 > 5)
        return x % 16 == 7 ? 3 : 1;
    return 0;
}

std::unique_ptr<Level> MakeLevel(int side, bool maze)
{
    LevelPlanes planes;
    planes.width = static_cast<uint16_t>(side);
    planes.height = static_cast<uint16_t>(side);
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
            planes.wallPlane.push_back(WallValue(x, y, side, maze));
    planes.floorPlane.assign(planes.wallPlane.size(), 0);
    planes.levelInfo = &Storm;
    planes.wallInfos = &Walls();
    auto level = std::make_unique<Level>(std::move(planes));
    level->SetPlayer(std::make_unique<Actor>(1.5f, 1.5f, 0, Monster));
    // 80 monsters in the grid and 20 missiles in the slots, spread over the open tiles.
    int placed = 0;
    for (int i = 0; placed < 80 && i < side * side; i++) {
        const int x = 1 + (i * 37) % (side - 2);
        const int y = 1 + (i * 53) % (side - 2);
        const auto tx = static_cast<uint16_t>(x);
        const auto ty = static_cast<uint16_t>(y);
        if (level->IsWallTile(tx, ty) || level->GetBlockingActor(tx, ty))
            continue;
        level->SetBlockingActor(tx, ty, std::make_unique<Actor>(x + 0.5f, y + 0.5f, 0, Monster));
        placed++;
    }
    for (int i = 0; i < 20; i++)
        level->AddNonBlockingActor(std::make_unique<Actor>(1.5f + static_cast<float>((i * 7) % (side - 3)),
                                                           1.5f + static_cast<float>((i * 11) % (side - 3)), 0, Missile));
    return level;
}

struct Viewpoint {
    float x;
    float y;
    float angle;
};

// Open tiles all over the level, looking in every direction.
std::vector<Viewpoint> Viewpoints(const Level& level, int side)
{
    std::vector<Viewpoint> points;
    for (int i = 0; points.size() < 32 && i < 4096; i++) {
        const int x = 1 + (i * 29) % (side - 2);
        const int y = 1 + (i * 43) % (side - 2);
        if (!level.IsWallTile(static_cast<uint16_t>(x), static_cast<uint16_t>(y)))
            points.push_back({x + 0.3f + 0.05f * static_cast<float>(i % 8), y + 0.6f,
                              static_cast<float>((i * 45) % 360) + 10.0f});
    }
    return points;
}

void BM_SightAndScene(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const bool maze = state.range(1) != 0;
    RecordingRenderer renderer;
    const auto forged = GraphicsArchiveWriter::Forge(GraphicsArchiveWriter::FullLayout(), {}, true);
    GraphicsArchive graphics(forged->layout, forged->file, &renderer);
    const std::unique_ptr<Level> level = MakeLevel(side, maze);
    const std::vector<Viewpoint> points = Viewpoints(*level, side);
    Scene3DDrawList scene(View);

    uint32_t time = 20000;
    size_t frame = 0;
    size_t sprites = 0;
    size_t faces = 0;
    const auto drawFrame = [&] {
        const Viewpoint& v = points[frame++ % points.size()];
        time += 16;
        scene.BeginFrame(kClassicAspectRatio, v.x, v.y, v.angle, true, 25, false, false);
        level->UpdateVisibility(scene.GetCameraX(), scene.GetCameraY());
        level->BuildScene3DDrawList(graphics, scene, time, time / 14);
        scene.SortSprites();
        sprites += scene.GetSprites().GetSprites().size();
        for (const auto& [texture, group] : scene.GetWalls())
            faces += group.size();
    };
    // Every frame's pictures are made once, as the running game's archive keeps them.
    for (size_t i = 0; i < points.size(); i++)
        drawFrame();
    sprites = faces = 0;
    frame = 0;

    using Clock = std::chrono::steady_clock;
    Clock::duration baselineTime{};
    Clock::duration frameTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const Viewpoint& v = points[frame % points.size()];
        scene.BeginFrame(kClassicAspectRatio, v.x, v.y, v.angle, true, 25, false, false);
        for (uint16_t y = 1; y + 1 < side; y++)
            for (uint16_t x = 1; x + 1 < side; x++)
                if (!level->IsWallTile(x, y))
                    scene.GetFloorAndSky().AddTile(MakeTilePosition(static_cast<int16_t>(x), static_cast<int16_t>(y)));
        benchmark::DoNotOptimize(scene.GetFloorAndSky().GetTiles().data());
        const auto t1 = Clock::now();
        drawFrame();
        const auto t2 = Clock::now();
        baselineTime += t1 - t0;
        frameTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double baselineMs = std::chrono::duration<double, std::milli>(baselineTime).count() / n;
    const double frameMs = std::chrono::duration<double, std::milli>(frameTime).count() / n;
    state.SetLabel(std::to_string(side) + "x" + std::to_string(side) + (maze ? " maze" : " hall") + ", 100 actors");
    state.counters["frame_ms"] = frameMs;
    state.counters["baseline_ms"] = baselineMs;
    state.counters["ratio"] = frameMs / baselineMs;
    state.counters["sprites"] = static_cast<double>(sprites) / n;
    state.counters["faces"] = static_cast<double>(faces) / n;
}

} // namespace

BENCHMARK(BM_SightAndScene)
    ->Args({64, 1})
    ->Args({64, 0})
    ->Args({128, 1})
    ->Args({128, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
