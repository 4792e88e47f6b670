#include "engine/FpsCounter.h"

void FpsCounter::Update(uint32_t now)
{
    // Elapsed time by unsigned difference, so the window keeps working when SDL's
    // millisecond counter wraps after 49 days.
    const uint32_t elapsed = now - windowStart;
    if (elapsed < 1000) {
        framesInWindow++;
        return;
    }
    if (windowStart != 0)
        frameRate = static_cast<uint32_t>(static_cast<uint64_t>(framesInWindow) * 1000 / elapsed);
    windowStart = now;
    framesInWindow = 1;
}
