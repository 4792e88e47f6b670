#pragma once
#include <SDL.h>

#include <cstdint>

class IRenderer;

// Passes size changes of the window on to the renderer; false only for a close request.
bool HandleWindowEvent(const SDL_WindowEvent& event, SDL_Window* window, IRenderer& renderer);
// IRenderer::SetWindowDimensions with a height of 0 made 1.
void UpdateRendererWindowSize(IRenderer& renderer, uint16_t width, uint16_t height);
