#pragma once
#include <cstdint>

// Given to the renderer at the start of every frame.
struct FrameSettings {
    uint32_t linearFilter = 0; // 0 nearest-neighbour, anything else linear
    uint8_t vsync = 0;         // 0 or 1
};
