#include "render/FizzleFade.h"

#include "render/IRenderer.h"
#include "render/Picture.h"

FizzleFade::FizzleFade() = default;
FizzleFade::~FizzleFade() = default;

void FizzleFade::CaptureScreen(IRenderer& renderer)
{
    const uint32_t textureId = capture ? capture->GetTextureId() : 0;
    capture.reset();
    capture = renderer.CaptureScreenToTexture(textureId);
    pixelsDone = 0;
    registerState = 0;
    // One slow frame may reveal the whole screen at once; reserving here keeps the
    // per-frame drawing free of allocation.
    newPixels.reserve(ScreenPixels);
}

const std::vector<ScreenPixel>& FizzleFade::Advance(uint32_t milliseconds)
{
    newPixels.clear();
    if (milliseconds > DurationMs)
        return newPixels;
    const uint32_t target = milliseconds * ScreenPixels / DurationMs;
    for (uint32_t i = pixelsDone; i < target;) {
        const uint32_t state = registerState;
        registerState = (state >> 1) ^ ((state & 1u) == 0 ? 0x12000u : 0u);
        const uint32_t x = state >> 8;
        const uint32_t y = state & 255u;
        if (x < 320 && y < 200)
            newPixels.push_back(ScreenPixel{static_cast<uint16_t>(x), static_cast<uint16_t>(y)});
        // The register has come round to its start: every screen pixel has been named.
        if (registerState == 0)
            break;
        if (x < 320 && y < 200)
            ++i;
    }
    // A clock that went backwards lowers the count, so the next call catches up again.
    pixelsDone = target;
    return newPixels;
}

void FizzleFade::Draw(IRenderer& renderer, uint32_t milliseconds)
{
    if (!capture)
        return;
    if (milliseconds <= DurationMs)
        renderer.RenderFadeMask(Advance(milliseconds));
    renderer.RenderPictureOutsideFadeMask(capture.get());
}
