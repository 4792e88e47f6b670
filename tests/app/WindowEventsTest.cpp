/*
 * Tests how window events reach the renderer: a resize or size change makes HandleWindowEvent read
 * the SDL window's current size into the renderer, a move changes nothing, a close returns false
 * to end the loop, and a height of zero becomes one.
 */
#include "platform/Window.h"
#include "platform/app/WindowEvents.h"
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>

TEST(WindowEvents, SizeChangesReachTheRendererAndCloseEndsTheLoop)
{
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("events", 0, 0, 400, 300, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(nullptr, window) << SDL_GetError();
    RecordingRenderer renderer;

    SDL_SetWindowSize(window, 512, 384);
    for (Uint8 kind : { SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SIZE_CHANGED }) {
        // Reset before each kind, so the second event must set the width again and cannot pass on
        // the first event's result.
        renderer.windowWidth = 1;
        SDL_WindowEvent event {};
        event.type = SDL_WINDOWEVENT;
        event.event = kind;
        EXPECT_TRUE(HandleWindowEvent(event, window, renderer));
        EXPECT_EQ(512, renderer.GetWindowWidth());
        EXPECT_EQ(384, renderer.GetWindowHeight());
    }

    renderer.ClearCalls();
    SDL_WindowEvent event {};
    event.type = SDL_WINDOWEVENT;
    event.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_TRUE(HandleWindowEvent(event, window, renderer));
    event.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(HandleWindowEvent(event, window, renderer));
    // Neither the move nor the close called the renderer at all.
    EXPECT_TRUE(renderer.calls.empty());

    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(WindowEvents, AHeightOfZeroReachesTheRendererAsOne)
{
    RecordingRenderer renderer;
    UpdateRendererWindowSize(renderer, 640, 0);
    EXPECT_EQ(640, renderer.GetWindowWidth());
    EXPECT_EQ(1, renderer.GetWindowHeight());
    UpdateRendererWindowSize(renderer, 1024, 768);
    EXPECT_EQ(768, renderer.GetWindowHeight());
    const RendererWindowSize size = ToRendererWindowSize(70000, 0);
    // Only the low 16 bits of the width are kept: 70000 & 0xFFFF is 4464.
    EXPECT_EQ(70000 & 0xFFFF, size.width);
    EXPECT_EQ(1, size.height);
}
