#pragma once
#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <chrono>

// Times a bare clear-and-swap frame and the frame under test in turn, so that load from other
// work on the machine falls on both alike, and reports each rate and the frame's share of the
// floor. The floor clears colour and depth itself, so it never shrinks with the renderer's own
// clearing.
template <typename DrawFrame> void MeasureBesideClearAndSwap(benchmark::State& state, SDL_Window* window, DrawFrame draw)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration floorTime{};
    Clock::duration frameTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
        const auto t1 = Clock::now();
        draw();
        SDL_GL_SwapWindow(window);
        glFinish();
        const auto t2 = Clock::now();
        floorTime += t1 - t0;
        frameTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double floorFps = n / std::chrono::duration<double>(floorTime).count();
    const double frameFps = n / std::chrono::duration<double>(frameTime).count();
    state.counters["floor_fps"] = floorFps;
    state.counters["frame_fps"] = frameFps;
    state.counters["ratio"] = frameFps / floorFps;
}
