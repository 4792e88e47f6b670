/*
 * Forwards window size changes to the renderer through ToRendererWindowSize, so the event path and
 * start-up share the zero-height rule.
 */
#include "platform/app/WindowEvents.h"

#include "platform/Window.h"
#include "render/IRenderer.h"

bool HandleWindowEvent(const SDL_WindowEvent& event, SDL_Window* window, IRenderer& renderer)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int width = 0;
        int height = 0;
        // The size is read from the window, not from the event, so both event kinds pass on the
        // window's current size.
        SDL_GetWindowSize(window, &width, &height);
        const RendererWindowSize size = ToRendererWindowSize(width, height);
        renderer.SetWindowDimensions(size.width, size.height);
        return true;
    }
    case SDL_WINDOWEVENT_CLOSE:
        return false;
    default:
        return true;
    }
}

void UpdateRendererWindowSize(IRenderer& renderer, uint16_t width, uint16_t height)
{
    const RendererWindowSize size = ToRendererWindowSize(width, height);
    renderer.SetWindowDimensions(size.width, size.height);
}
