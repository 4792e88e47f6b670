// Frames per second of a launcher-like 2-D frame (the launcher's four framed boxes as bars and a
// few hundred glyphs on the wide screen) at 1920x1080, beside a bare clear-and-swap loop of the same window in the same run:
// the floor this machine's GL sets. Run under a display (xvfb-run for the software renderer).
#include "render/FrameSettings.h"
#include "render/RendererOpenGL.h"
#include "render/TextDrawList.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include "bench/InterleavedRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<RendererOpenGL> renderer;

    GlWindow()
    {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context) {
            renderer = std::make_unique<RendererOpenGL>();
            renderer->Setup();
            renderer->SetWindowDimensions(kWidth, kHeight);
        }
    }
};

GlWindow& Window()
{
    static GlWindow window;
    return window;
}

void BM_ClearAndSwap(benchmark::State& state)
{
    GlWindow& w = Window();
    if (!w.renderer) {
        state.SkipWithError("no GL window");
        return;
    }
    SDL_GL_SetSwapInterval(0);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(w.window);
    }
    glFinish();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The launcher's framed box: frame strips, inner edges and body, as bars.
void DrawBox(RendererOpenGL& renderer, TextDrawList& text, int x, int y, int w, int h, const char* caption)
{
    auto bar = [&](int bx, int by, int bw, int bh, int32_t colour) {
        renderer.Render2DBar(static_cast<int16_t>(bx), static_cast<int16_t>(by), static_cast<uint16_t>(bw),
            static_cast<uint16_t>(bh), colour);
    };
    bar(x, y, w, 1, 15);
    bar(x, y + h - 1, w, 1, 8);
    bar(x, y + 1, 2, h - 2, 8);
    bar(x + w - 2, y + 1, 2, h - 2, 15);
    bar(x + 2, y + 1, w - 4, 3, 7);
    bar(x + 2, y + h - 4, w - 4, 3, 7);
    bar(x + 2, y + 4, 6, h - 8, 7);
    bar(x + w - 8, y + 4, 6, h - 8, 7);
    bar(x + 8, y + 4, w - 16, 1, 1);
    bar(x + 8, y + h - 5, w - 16, 1, 9);
    bar(x + 8, y + 5, 2, h - 10, 9);
    bar(x + w - 10, y + 5, 2, h - 10, 1);
    bar(x + 10, y + 5, w - 20, h - 10, 8);
    bar(x + 10, y + 5, w - 20, 11, 7);
    text.AddCentredText(caption, 0, static_cast<int16_t>(x + w / 2), static_cast<int16_t>(y + 6));
}

// One launcher frame as LauncherScreen draws it, without the swap; returns the glyph count.
size_t DrawLauncherFrame(RendererOpenGL& renderer, TextDrawList& text)
{
    static const char* const games[] = { "Gravlund Ossel v1.24", "Gravlund Wyrmfallow v1.02",
        "Gravlund Thornreach v1.01", "Gravlund 3-D v1.22" };
    static const char* const folders[] = { "..", "ossel", "wyrmfallow", "thornreach" };
    renderer.SetFrameSettings(FrameSettings { 0, 0 });
    renderer.Prepare2DRendering(true);
    text.Clear();
    DrawBox(renderer, text, 2, 2, 636, 44, "Gravlund Games Library");
    text.AddText("Launch a game by pressing the corresponding number [1-6] on the keyboard.", 15, 18, 19);
    text.AddText("In case a game is not found, use the ENTER and arrow keys to browse to the game data.", 15, 18, 29);
    DrawBox(renderer, text, 2, 48, 316, 68, "Gravlunds Pack (Vendrel)");
    DrawBox(renderer, text, 322, 48, 316, 68, "Shareware");
    for (int i = 0; i < 4; ++i) {
        const auto y = static_cast<int16_t>(68 + 10 * i);
        text.AddText(games[i], 15, 18, y);
        text.AddCentredText(i == 1 ? "Not Found" : "Ready", i == 1 ? 4 : 2, 274, y);
    }
    for (int i = 0; i < 2; ++i) {
        const auto y = static_cast<int16_t>(68 + 10 * i);
        text.AddText(i == 0 ? "Gravlund Ossel v1.13" : "Gravlund 3-D v1.22", 15, 338, y);
        text.AddCentredText("N/A", 7, 594, y);
    }
    DrawBox(renderer, text, 2, 118, 636, 80, "Browse");
    text.AddTextClippedLeft("/home/player/games/gravlund", 14, 18, 138, 550);
    for (int i = 0; i < 4; ++i) {
        text.AddTextClippedLeft(folders[i], i == 1 ? 11 : 15, 22, static_cast<int16_t>(148 + 10 * i), 550);
    }
    renderer.RenderText(text);
    renderer.Unprepare2DRendering();
    return text.GetGlyphs().size();
}

void BM_Launcher2DFrame(benchmark::State& state)
{
    GlWindow& w = Window();
    if (!w.renderer) {
        state.SkipWithError("no GL window");
        return;
    }
    TextDrawList text(w.renderer->GetDefaultFont(10));
    size_t glyphs = 0;
    for (auto _ : state) {
        glyphs = DrawLauncherFrame(*w.renderer, text);
        SDL_GL_SwapWindow(w.window);
    }
    glFinish();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["glyphs"] = static_cast<double>(glyphs);
}

// Both loops frame by frame in turn, so that load from other work on the machine falls on
// both alike; reports each rate and their ratio.
void BM_InterleavedRatio(benchmark::State& state)
{
    GlWindow& w = Window();
    if (!w.renderer) {
        state.SkipWithError("no GL window");
        return;
    }
    TextDrawList text(w.renderer->GetDefaultFont(10));
    MeasureBesideClearAndSwap(state, w.window, [&] { DrawLauncherFrame(*w.renderer, text); });
}

// Other work on the machine makes single runs noisy: the medians of several runs are compared.
BENCHMARK(BM_ClearAndSwap)->UseRealTime()->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Launcher2DFrame)->UseRealTime()->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InterleavedRatio)->UseRealTime()->MinTime(3.0);

// Prints the 2-D frame's rate as a share of the clear-and-swap floor after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end()) {
                interleaved = ratio->second.value;
            }
            auto fps = run.counters.find("fps");
            if (fps != run.counters.end() && run.aggregate_name == "median") {
                rates[run.benchmark_name()] = fps->second.value;
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double floor = 0;
        double frame = 0;
        for (const auto& [name, rate] : rates) {
            if (name.starts_with("BM_ClearAndSwap")) {
                floor = rate;
            } else if (name.starts_with("BM_Launcher2DFrame")) {
                frame = rate;
            }
        }
        if (floor > 0) {
            std::printf("medians: clear-and-swap floor %.1f fps, launcher-like 2-D frame %.1f fps: %.2f of the floor "
                        "(target 0.80)\n",
                floor, frame, frame / floor);
        }
        if (interleaved > 0) {
            std::printf("frame by frame in turn: %.2f of the floor (target 0.80)\n", interleaved);
        }
    }

private:
    std::map<std::string, double> rates;
    double interleaved = 0;
};
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
