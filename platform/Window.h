#pragma once
#include <SDL.h>

#include <cstdint>

// The program's one SDL window and its OpenGL context. Failures to create either are fatal.
// Logs "Initializing OpenGL renderer"; asks for a stencil buffer (the fade mask needs it).
void CreateWindowAndGlContext(uint16_t width, uint16_t height, SDL_Window*& window, SDL_GLContext& context);
// 0 windowed, 1 exclusive full screen at the desktop size, 2 borderless full screen. A mode
// SDL refuses leaves the window as SDL leaves it.
void SetScreenMode(int32_t mode, SDL_Window* window);
void DestroyWindowAndGlContext(SDL_Window* window, SDL_GLContext context);

// The window's drawable size as the renderer takes it: 16 bits, a height of 0 made 1.
struct RendererWindowSize {
    uint16_t width;
    uint16_t height;
};
RendererWindowSize ToRendererWindowSize(int width, int height);
