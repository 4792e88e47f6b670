#pragma once
#include <cstdint>

// Frames per second over windows of at least one second of SDL time, for the frame-rate
// display. The first window only counts: the rate stays 0 until a full window has passed.
class FpsCounter {
public:
    // Once per drawn frame with SDL's milliseconds.
    void Update(uint32_t now);
    uint32_t GetFrameRate() const { return frameRate; }

private:
    uint32_t windowStart = 0;
    uint32_t framesInWindow = 0;
    uint32_t frameRate = 0;
};
