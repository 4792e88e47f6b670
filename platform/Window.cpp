/*
 * Wraps the SDL calls that create, switch and destroy the program's window and its GL context.
 * Creation logs first and sets the GL attribute before the window exists, as SDL requires for GL
 * attributes. Screen modes map a small integer onto SDL's full-screen flags, and the size helper
 * narrows SDL's int sizes to the renderer's 16-bit pair.
 */
#include "platform/Window.h"

#include "platform/Log.h"
#include "platform/Version.h"

#include <string>

void CreateWindowAndGlContext(uint16_t width, uint16_t height, SDL_Window*& window, SDL_GLContext& context)
{
    Log::Instance().Append("Initializing OpenGL renderer");
    // A failed stencil request is only logged, and start-up carries on without the stencil buffer.
    if (SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1) != 0) {
        Log::Instance().Append(
            std::string("WARNING: call to SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE,1) failed: ") + SDL_GetError());
    }
    const std::string title = "Hollowdeep " + GetVersionString();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        Log::Instance().FatalError(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
    }
    SDL_ShowWindow(window);
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        Log::Instance().FatalError(std::string("SDL_GL_CreateContext failed: ") + SDL_GetError());
    }
}

void SetScreenMode(int32_t mode, SDL_Window* window)
{
    // Mode 1 first sets the window's display mode to the bounds of the display it is on, so
    // exclusive full screen uses that display's size. If the display index or its bounds cannot be
    // read, the previous display mode stays.
    if (mode == 1) {
        SDL_Rect bounds {};
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0) {
            SDL_DisplayMode displayMode {};
            displayMode.format = SDL_PIXELFORMAT_RGB24;
            displayMode.w = bounds.w;
            displayMode.h = bounds.h;
            // A refresh rate of 0 leaves the choice to SDL.
            displayMode.refresh_rate = 0;
            SDL_SetWindowDisplayMode(window, &displayMode);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
    } else if (mode == 2) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Any other value, 0 included, returns to a window.
        SDL_SetWindowFullscreen(window, 0);
    }
}

void DestroyWindowAndGlContext(SDL_Window* window, SDL_GLContext context)
{
    // The context is deleted before the window it was made for.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

RendererWindowSize ToRendererWindowSize(int width, int height)
{
    // Example: 800 by 0 becomes {800, 1}, so the renderer never gets a zero height.
    return { static_cast<uint16_t>(width), static_cast<uint16_t>(height == 0 ? 1 : height) };
}
