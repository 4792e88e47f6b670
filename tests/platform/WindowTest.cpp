/*
 * Checks that CreateWindowAndGlContext makes a shown, resizable OpenGL window with a current
 * context and stencil bits, and that SetScreenMode switches between windowed and both fullscreen
 * kinds. It also checks that a context that cannot be created ends in a fatal error that is logged
 * too. The fixture starts SDL video and loads the GL library before each test.
 */
#include "platform/Log.h"
#include "platform/Version.h"
#include "platform/Window.h"
#include "tests/support/FatalErrorTrap.h"

#include <SDL_opengl.h>
#include <gtest/gtest.h>

namespace {
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        // Keep the GL driver loaded to the end: allocations of an unloaded driver could not
        // be told apart from ours by the leak check.
        ASSERT_EQ(0, SDL_GL_LoadLibrary(nullptr)) << SDL_GetError();
    }
};
}

TEST_F(WindowTest, CreatesAWindowWithACurrentContextAndSwitchesModes)
{
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The message count taken before the call lets the check find the first line that this call
    // logged.
    const size_t before = Log::Instance().GetMessages().size();
    CreateWindowAndGlContext(640, 400, window, context);
    ASSERT_NE(nullptr, window);
    ASSERT_NE(nullptr, context);
    EXPECT_EQ("Initializing OpenGL renderer", Log::Instance().GetMessages().at(before));
    EXPECT_EQ("Hollowdeep " + GetVersionString(), SDL_GetWindowTitle(window));
    const Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_TRUE(flags & SDL_WINDOW_OPENGL);
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    EXPECT_TRUE(flags & SDL_WINDOW_SHOWN);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(640, width);
    EXPECT_EQ(400, height);
    EXPECT_NE(nullptr, glGetString(GL_VERSION)); // the context is current
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    EXPECT_GE(stencil, 1);

    // Xvfb has no window manager: only check that SDL takes each mode.
    SetScreenMode(1, window);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    SetScreenMode(2, window);
    EXPECT_EQ(static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP), SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    SetScreenMode(0, window);
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    SetScreenMode(7, window); // any other value: windowed
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);

    DestroyWindowAndGlContext(window, context);
}

TEST_F(WindowTest, AContextThatCannotBeMadeIsFatal)
{
    // Asking for major version 99 makes context creation fail, which is what this test needs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 99);
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    const std::string message = CatchFatal([&] { CreateWindowAndGlContext(320, 200, window, context); });
    // Attributes are reset right away so that later tests get the default context settings.
    SDL_GL_ResetAttributes();
    // rfind from position 0 returns 0 only when the message starts with that text.
    EXPECT_EQ(0u, message.rfind("SDL_GL_CreateContext failed: ", 0)) << message;
    EXPECT_EQ("FATAL ERROR: " + message, Log::Instance().GetMessages().back());
    // The window may already exist when the context fails, so it is destroyed here.
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
}
