// Start-up time: from starting the program to its first launcher frame on the screen,
// beside a bare program that only opens an SDL window with a GL context and shows one
// frame, measured the same way in the same run. Each program runs on a private virtual X
// screen; the time ends when the frame's pixel can be read back from the X server.
//
// Run it against a release build, under any X server or none (it starts its own Xvfb):
//   build/bench/bench_startup
#include "tests/app/ProgramProcess.h"
#include "tests/app/X11Client.h"
#include "tests/app/XvfbServer.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <memory>

namespace {

constexpr const char* BareWindowOption = "--bare-window";
constexpr uint32_t BareClearColour = 0x00AA00;
constexpr uint32_t LauncherCaptionGrey = 0xAAAAAA;

// The bare program: SDL with audio and video, a window of the launcher's size with a GL
// context, one cleared frame; then it waits to be stopped.
int RunBareWindow()
{
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
    SDL_Window* window = SDL_CreateWindow("Hollowdeep bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800,
        600, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window)
        return 1;
    SDL_ShowWindow(window);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        return 1;
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT)
                running = false;
        glClearColor(0.0f, 170.0f / 255.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

struct Run {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::string title;
    int pixelX, pixelY;
    uint32_t colour;
};

std::filesystem::path SelfPath()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

// Seconds from starting `run` to its first frame's pixel, or a negative value on failure.
double TimeToFirstFrame(const XvfbServer& server, const Run& run)
{
    TempFolder work;
    TempFolder config;
    const auto start = std::chrono::steady_clock::now();
    ProgramProcess process(run.program, work.Path(), run.arguments,
        {{"DISPLAY", server.GetDisplayName()}, {"XDG_CONFIG_HOME", config.Path().string()},
            {"HOLLOWDEEP_NO_MESSAGE_BOX", "1"}, {"SDL_AUDIODRIVER", "dummy"}},
        work.Path());
    X11Client client(server.GetDisplayName());
    if (!client.WaitForWindow(run.title, std::chrono::seconds(30), std::chrono::milliseconds(1)))
        return -1;
    const auto deadline = start + std::chrono::seconds(30);
    while (!IsNearColour(client.ReadPixel(run.pixelX, run.pixelY), run.colour)) {
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    process.Signal(SIGKILL);
    process.WaitForExit(std::chrono::seconds(10));
    return seconds;
}

XvfbServer* server = nullptr;
double totals[2] = {0, 0};
int counts[2] = {0, 0};

void Measure(benchmark::State& state, const Run& run, int slot)
{
    for (auto _ : state) {
        const double seconds = TimeToFirstFrame(*server, run);
        if (seconds < 0) {
            state.SkipWithError("no first frame");
            return;
        }
        state.SetIterationTime(seconds);
        totals[slot] += seconds;
        counts[slot]++;
    }
}

void BM_BareWindowFirstFrame(benchmark::State& state)
{
    Measure(state, {SelfPath(), {BareWindowOption}, "Hollowdeep bare", 400, 300, BareClearColour}, 0);
}

void BM_ProgramFirstLauncherFrame(benchmark::State& state)
{
    // A pixel of the browse box's light grey frame at the bottom of the screen, part of
    // the launcher's first frame. The top may still be covered by the console overlay's
    // closing slide during the first 300 ms after SDL starts.
    const int x = static_cast<int>((300 + 4 + 0.5) * 800.0 / 648.0);
    const int y = static_cast<int>((195 + 3 + 0.5) * 600.0 / 206.0);
    Measure(state, {ProgramProcess::GetProgramPath(), {}, "Hollowdeep", x, y, LauncherCaptionGrey}, 1);
}

BENCHMARK(BM_BareWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProgramFirstLauncherFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], BareWindowOption) == 0)
        return RunBareWindow();
    // The program sits beside the bench folder in the build tree.
    if (!std::getenv("HOLLOWDEEP_BINARY_DIR"))
        setenv("HOLLOWDEEP_BINARY_DIR", SelfPath().parent_path().parent_path().c_str(), 1);
    XvfbServer xvfb;
    if (xvfb.GetDisplayName().empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    server = &xvfb;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (counts[0] > 0 && counts[1] > 0) {
        const double bare = totals[0] / counts[0];
        const double program = totals[1] / counts[1];
        std::printf("First frame: bare SDL window %.1f ms, Hollowdeep launcher %.1f ms, ratio %.2f (target <= 1.5)\n",
            bare * 1000, program * 1000, program / bare);
    }
    return 0;
}
