#pragma once
#include <algorithm>
#include <cstdint>

// How far actors get in one frame. Speeds are in 1/65536 tile per tic of 14.3 ms, and a
// frame counts at most 50 ms of game time, so a long stall never throws actors through walls.
namespace ActorFrameStep {

constexpr uint32_t MaxFrameMs = 50;
constexpr double MsPerTic = 14.3;

// Game milliseconds since the last frame, at most 50.
inline uint32_t FrameMs(uint32_t gameMs, uint32_t previousGameMs)
{
    return std::min(gameMs - previousGameMs, MaxFrameMs);
}

// Tiles covered in `frameMs` at `speed`.
inline float Tiles(uint32_t frameMs, uint32_t speed)
{
    return static_cast<float>(frameMs / MsPerTic * speed / 65536.0);
}

} // namespace ActorFrameStep
