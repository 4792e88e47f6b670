// The 3-D view's cost: the CPU time to fill and sort the draw lists for a whole 64x64
// level, and full 3-D frames at 1920x1080 interleaved with bare clear-and-swap frames of the
// same window (the floor this machine sets), all in one run. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_scene
#include "render/FrameSettings.h"
#include "render/Picture.h"
#include "render/RendererOpenGL.h"
#include "render/Scene3DDrawList.h"
#include "render/ScreenGeometry.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include "bench/InterleavedRatio.h"

#include <benchmark/benchmark.h>
#include <chrono>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kLevelSize = 64;
const ViewArea kView{0, 120, 320, 120};
// The camera stands on an open tile near the south border, looking north.
constexpr float kCameraX = 33.5f;
constexpr float kCameraY = 60.5f;

// A maze-like 64x64 level: a solid border, pillars on a grid and wall runs between them.
bool IsWall(int x, int y)
{
    if (x == 0 || y == 0 || x == kLevelSize - 1 || y == kLevelSize - 1)
        return true;
    if (x % 4 == 0 && y % 4 == 0)
        return true;
    return (x % 8 == 4 && y % 8 < 3) || (y % 8 == 4 && x % 8 > 5);
}

// How far the point (x, y) lies ahead of the camera, along its view.
float DepthAhead(float x, float y, float cameraX, float cameraY, float angle)
{
    const float radians = angle * 3.1415927f / 180.0f;
    return (x - cameraX) * std::sin(radians) - (y - cameraY) * std::cos(radians);
}

// Whether a tile lies in the camera's view cone: every tile within 24 tiles ahead, hidden
// or not (more than the game ever draws from one viewpoint).
bool InViewCone(int x, int y, float cameraX, float cameraY, float angle)
{
    const float radians = angle * 3.1415927f / 180.0f;
    const float depth = DepthAhead(x + 0.5f, y + 0.5f, cameraX, cameraY, angle);
    const float side = (x + 0.5f - cameraX) * std::cos(radians) + (y + 0.5f - cameraY) * std::sin(radians);
    return depth > -1.0f && depth < 24.0f && std::fabs(side) < depth * 0.6f + 1.5f;
}

// What the game's visibility pass leaves for one viewpoint: the floor tiles its rays reach
// all round, and the wall faces they stop at (only those ahead of the camera are drawn).
// 4096 rays walk the grid from the camera all round.
struct RayVisibility {
    std::vector<bool> floor = std::vector<bool>(kLevelSize * kLevelSize, false);
    // Per tile: the faces of its four sides that a ray stopped at (bit 0 north, 1 south,
    // 2 west, 3 east side of the open tile).
    std::vector<uint8_t> faces = std::vector<uint8_t>(kLevelSize * kLevelSize, 0);

    RayVisibility(float cameraX, float cameraY)
    {
        constexpr int kRays = 4096;
        for (int r = 0; r < kRays; ++r) {
            const double a = r * 2.0 * 3.141592653589793 / kRays;
            const double dx = std::sin(a);
            const double dy = -std::cos(a);
            int x = static_cast<int>(cameraX);
            int y = static_cast<int>(cameraY);
            const int stepX = dx > 0 ? 1 : -1;
            const int stepY = dy > 0 ? 1 : -1;
            const double deltaX = dx != 0 ? std::fabs(1.0 / dx) : 1e30;
            const double deltaY = dy != 0 ? std::fabs(1.0 / dy) : 1e30;
            double nextX = (dx > 0 ? (x + 1 - cameraX) : (cameraX - x)) * deltaX;
            double nextY = (dy > 0 ? (y + 1 - cameraY) : (cameraY - y)) * deltaY;
            for (;;) {
                floor[y * kLevelSize + x] = true;
                if (nextX < nextY) {
                    nextX += deltaX;
                    if (IsWall(x + stepX, y)) {
                        faces[y * kLevelSize + x] |= stepX > 0 ? 8 : 4;
                        break;
                    }
                    x += stepX;
                } else {
                    nextY += deltaY;
                    if (IsWall(x, y + stepY)) {
                        faces[y * kLevelSize + x] |= stepY > 0 ? 2 : 1;
                        break;
                    }
                    y += stepY;
                }
            }
        }
    }
};

bool IsAhead(float x, float y, float cameraX, float cameraY, float angle)
{
    return DepthAhead(x, y, cameraX, cameraY, angle) > 0.0f;
}

enum class SceneKind { WholeLevel, ViewCone, Visible };

// What the level does every frame for every open tile it sees: floor, the faces of the
// walls around it, and up to 100 sprites; then the sort. The whole level, every tile in the
// view cone, or what rays from the camera reach, as the game's visibility pass finds it.
void FillScene(Scene3DDrawList& scene, const std::vector<const Picture*>& sprites, float angle,
               SceneKind kind = SceneKind::WholeLevel)
{
    scene.BeginFrame(kClassicAspectRatio, kCameraX, kCameraY, angle, true, 25, false, false);
    scene.GetFloorAndSky().SetFloorColour(8);
    scene.GetFloorAndSky().SetSkyColour(3);
    std::unique_ptr<RayVisibility> rays;
    if (kind == SceneKind::Visible)
        rays = std::make_unique<RayVisibility>(kCameraX, kCameraY);
    for (int y = 0; y < kLevelSize; ++y)
        for (int x = 0; x < kLevelSize; ++x) {
            if (IsWall(x, y))
                continue;
            if (kind == SceneKind::ViewCone && !InViewCone(x, y, kCameraX, kCameraY, angle))
                continue;
            if (rays && !rays->floor[y * kLevelSize + x])
                continue;
            const uint16_t ux = static_cast<uint16_t>(x);
            const uint16_t uy = static_cast<uint16_t>(y);
            scene.GetFloorAndSky().AddTile(MakeTilePosition(static_cast<int16_t>(x), static_cast<int16_t>(y)));
            const uint8_t seen = rays ? rays->faces[y * kLevelSize + x] : 0x0f;
            const auto ahead = [&](float x1, float y1, float x2, float y2) {
                return !rays || IsAhead(x1, y1, kCameraX, kCameraY, angle) || IsAhead(x2, y2, kCameraX, kCameraY, angle);
            };
            const uint32_t texture = 1 + static_cast<uint32_t>((x * 7 + y * 3) % 24);
            if (IsWall(x, y - 1) && (seen & 1) && ahead(x, y, x + 1, y))
                scene.AddSouthWallFace(ux, uy, texture);
            if (IsWall(x, y + 1) && (seen & 2) && ahead(x, y + 1, x + 1, y + 1))
                scene.AddNorthWallFace(ux, uy + 1, texture);
            if (IsWall(x - 1, y) && (seen & 4) && ahead(x, y, x, y + 1))
                scene.AddEastWallFace(ux, uy, texture);
            if (IsWall(x + 1, y) && (seen & 8) && ahead(x + 1, y, x + 1, y + 1))
                scene.AddWestWallFace(ux + 1, uy, texture);
        }
    // 100 actors spread over the level; seen from the camera, those standing on a floor tile
    // the rays reach.
    SpriteDrawList& list = scene.GetSprites();
    for (int i = 0; i < 100; ++i) {
        const float x = 2.5f + static_cast<float>((i * 13) % 60);
        const float y = 2.5f + static_cast<float>((i * 29) % 60);
        if (rays && !rays->floor[static_cast<int>(y) * kLevelSize + static_cast<int>(x)])
            continue;
        list.AddSprite(sprites[i % sprites.size()], x, y, i % 7 == 0 ? 1 : 0);
    }
    scene.SortSprites();
}

size_t CountFaces(const Scene3DDrawList& scene)
{
    size_t faces = 0;
    for (const auto& entry : scene.GetWalls())
        faces += entry.second.size();
    return faces;
}

void BM_FillAndSortDrawLists(benchmark::State& state)
{
    Scene3DDrawList scene(kView);
    const Picture a(1, 64, 64, 64, 64);
    const Picture b(2, 32, 48, 32, 64);
    const std::vector<const Picture*> sprites{&a, &b};
    float angle = 0.0f;
    for (auto _ : state) {
        FillScene(scene, sprites, angle);
        angle += 1.0f; // a new camera every frame: the sort sees new distances
        benchmark::DoNotOptimize(scene.GetSprites().GetSprites().data());
    }
    state.counters["faces"] = static_cast<double>(CountFaces(scene));
    state.counters["floorTiles"] = static_cast<double>(scene.GetFloorAndSky().GetTiles().size());
}
BENCHMARK(BM_FillAndSortDrawLists)->Unit(benchmark::kMicrosecond);

// One window and renderer for the GL benchmarks.
struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<RendererOpenGL> renderer;
    std::vector<std::unique_ptr<Picture>> pictures;

    GlWindow()
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return;
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
        window = SDL_CreateWindow("Hollowdeep bench", 0, 0, 1920, 1080, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!window)
            return;
        context = SDL_GL_CreateContext(window);
        if (!context)
            return;
        renderer = std::make_unique<RendererOpenGL>();
        renderer->Setup();
        renderer->SetWindowDimensions(1920, 1080);
        // 24 wall textures and two sprites with transparent edges, 64 x 64.
        std::vector<uint8_t> pixels(64 * 64 * 4);
        for (int t = 0; t < 26; ++t) {
            for (int i = 0; i < 64 * 64; ++i) {
                const int x = i % 64;
                const bool clear = t >= 24 && (x < 12 || x > 52);
                pixels[i * 4] = static_cast<uint8_t>(t * 10 + x);
                pixels[i * 4 + 1] = static_cast<uint8_t>(i / 64 * 4);
                pixels[i * 4 + 2] = static_cast<uint8_t>(255 - t * 10);
                pixels[i * 4 + 3] = clear ? 0 : 255;
            }
            const uint32_t id = renderer->GenerateTextureId();
            renderer->LoadPixelDataIntoTexture(64, 64, pixels.data(), id);
            pictures.push_back(std::make_unique<Picture>(id, 64, 64, 64, 64));
        }
    }
    ~GlWindow()
    {
        renderer.reset();
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

GlWindow& Window()
{
    static GlWindow window;
    return window;
}

// The scene a full 3-D frame draws, with the window's textures: depth shading and 100
// sprites; what the camera sees (scene 0), every tile of the view cone (1) or of the whole
// level (2); straight into the window or through the frame buffer, classic or stretched.
void FillFrameScene(Scene3DDrawList& real, GlWindow& gl, bool frameBuffer, bool fitToScreen, int64_t kind)
{
    Scene3DDrawList scene(kView);
    const std::vector<const Picture*> sprites{gl.pictures[24].get(), gl.pictures[25].get()};
    FillScene(scene, sprites, 0.0f,
              kind == 0 ? SceneKind::Visible : kind == 1 ? SceneKind::ViewCone : SceneKind::WholeLevel);
    real.BeginFrame(fitToScreen ? kFitToScreenAspectRatio : kClassicAspectRatio, kCameraX, kCameraY, 0.0f, true, 25,
                    frameBuffer, false);
    real.GetFloorAndSky().SetFloorColour(8);
    real.GetFloorAndSky().SetSkyColour(3);
    for (const TilePosition tile : scene.GetFloorAndSky().GetTiles())
        real.GetFloorAndSky().AddTile(tile);
    // Texture ids in the fill are 1-24; each face is added again with the real texture and
    // its own side.
    for (const auto& [texture, faces] : scene.GetWalls())
        for (const FaceSegment& face : faces) {
            const uint32_t id = gl.pictures[texture - 1]->GetTextureId();
            if (face.y1 == face.y2)
                face.x1 < face.x2 ? real.AddNorthWallFace(face.x1, face.y1, id) : real.AddSouthWallFace(face.x2, face.y1, id);
            else
                face.y1 < face.y2 ? real.AddEastWallFace(face.x1, face.y1, id) : real.AddWestWallFace(face.x1, face.y2, id);
        }
    for (const SpriteItem& sprite : scene.GetSprites().GetSprites())
        real.GetSprites().AddSprite(sprite.picture, sprite.x, sprite.y, sprite.orientation);
    real.SortSprites();
}

// A bare clear-and-swap frame and a full 3-D frame in turn, so that load from other work on
// the machine falls on both alike; reports each rate and the 3-D frame's share of the floor.
void BM_Full3DFrameBesideClearAndSwap(benchmark::State& state)
{
    GlWindow& gl = Window();
    if (!gl.renderer) {
        state.SkipWithError("no OpenGL window (run under Xvfb)");
        return;
    }
    Scene3DDrawList scene(kView);
    FillFrameScene(scene, gl, state.range(0) != 0, state.range(1) != 0, state.range(2));
    SDL_GL_SetSwapInterval(0); // both loops unpaced by the display
    // The time the drawing calls take on this thread: the driver's own work before the
    // rasteriser threads take over at the swap.
    std::chrono::steady_clock::duration issuing{};
    MeasureBesideClearAndSwap(state, gl.window, [&] {
        gl.renderer->SetFrameSettings(FrameSettings{0, 0});
        const auto start = std::chrono::steady_clock::now();
        gl.renderer->Render3DScene(scene);
        gl.renderer->Prepare2DRendering(false);
        issuing += std::chrono::steady_clock::now() - start;
    });
    state.counters["issue_ms"] =
        std::chrono::duration<double, std::milli>(issuing).count() / static_cast<double>(state.iterations());
    state.counters["faces"] = static_cast<double>(CountFaces(scene));
    state.counters["sprites"] = static_cast<double>(scene.GetSprites().GetSprites().size());
    state.counters["floorTiles"] = static_cast<double>(scene.GetFloorAndSky().GetTiles().size());
}
BENCHMARK(BM_Full3DFrameBesideClearAndSwap)
    ->ArgNames({"frameBuffer", "fitToScreen", "scene"})
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1})
    ->Args({0, 0, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
