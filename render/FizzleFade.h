#pragma once
#include "render/ScreenPixel.h"

#include <cstdint>
#include <memory>
#include <vector>

class IRenderer;
class Picture;

// Dissolves a captured screen into whatever is drawn under it, pixel by pixel over one
// second, in the order a 17-bit shift register visits the 320 x 200 screen.
class FizzleFade {
public:
    static constexpr uint32_t ScreenPixels = 64000;
    static constexpr uint32_t DurationMs = 1000;

    FizzleFade();
    ~FizzleFade();
    FizzleFade(const FizzleFade&) = delete;
    FizzleFade& operator=(const FizzleFade&) = delete;

    // Starts a fade from the present screen; every capture after the first reuses the
    // first one's texture. The capture reads the back buffer, so it must come before the
    // buffers are swapped (their content is undefined after a swap).
    void CaptureScreen(IRenderer& renderer);
    // Reveals the pixels due at `milliseconds` since the capture and draws the captured
    // screen over the rest. Draws nothing when nothing was captured.
    void Draw(IRenderer& renderer, uint32_t milliseconds);
    // The pixels of the screen the fade reveals by `milliseconds`, beyond those it has
    // revealed so far; Draw marks these. Returns the list, valid until the next call.
    const std::vector<ScreenPixel>& Advance(uint32_t milliseconds);
    bool HasStarted() const { return pixelsDone > 0; }
    const Picture* GetCapture() const { return capture.get(); }

private:
    std::unique_ptr<Picture> capture;
    uint32_t pixelsDone = ScreenPixels;
    uint32_t registerState = 0;
    std::vector<ScreenPixel> newPixels; // reused from call to call
};
