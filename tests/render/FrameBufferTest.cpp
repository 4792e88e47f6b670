/*
 * Checks FrameBuffer with an injected lookup for OpenGL entry points: each missing frame-buffer
 * function, or incomplete TextureFunctions, is logged and leaves it unsupported, with Bind and
 * Unbind not touching OpenGL. With a real context, a lookup that counts texture attachments shows
 * that it rebuilds only when Bind asks for a new size.
 */
#include "platform/Log.h"
#include "render/FrameBuffer.h"
#include "render/TextureFunctions.h"
#include "tests/support/GlTestWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Never called: the frame buffer must give up before it touches OpenGL.
void NotCalled() { std::abort(); }

// Name that LookUpAllBut reports as absent; null makes every name resolve.
const char* missingName = nullptr;

void* LookUpAllBut(const char* name)
{
    if (missingName && std::strcmp(name, missingName) == 0)
        return nullptr;
    // Every other name resolves to NotCalled, so any call through a pointer obtained here aborts
    // the test.
    return reinterpret_cast<void*>(&NotCalled);
}

bool Logged(const std::string& line)
{
    // Looks for an exact line anywhere in the log.
    const auto& messages = Log::Instance().GetMessages();
    return std::find(messages.begin(), messages.end(), line) != messages.end();
}

} // namespace

TEST(FrameBufferTest, AMissingFunctionIsLoggedAndLeavesTheFrameBufferUnsupported)
{
    const struct {
        const char* missing;
        const char* logged;
    } cases[] = {
        {"glGenFramebuffers", "Failed to obtain function pointer for glGenFramebuffers"},
        {"glBindFramebuffer", "Failed to obtain function pointer for glBindFramebuffer"},
        {"glFramebufferTexture2D", "Failed to obtain function pointer for glFrameBufferTexture2D_ptr"},
        {"glCheckFramebufferStatus", "Failed to obtain function pointer for glCheckFramebufferStatus"},
    };
    // Reset first so the TextureFunctions all resolve and only the frame-buffer function is
    // missing.
    missingName = nullptr;
    const TextureFunctions textures(&LookUpAllBut);
    ASSERT_TRUE(textures.AllPresent());
    for (const auto& c : cases) {
        missingName = c.missing;
        FrameBuffer frameBuffer(&textures, &LookUpAllBut);
        EXPECT_FALSE(frameBuffer.IsSupported()) << c.missing;
        EXPECT_TRUE(Logged(c.logged)) << c.missing;
        frameBuffer.Bind(320, 120); // unsupported: never reaches OpenGL
        frameBuffer.Unbind();
    }
}

TEST(FrameBufferTest, IncompleteTextureFunctionsMakeTheFrameBufferUnsupported)
{
    for (const char* name : {"glGenTextures", "glBindTexture", "glTexParameteri", "glTexImage2D"}) {
        missingName = name;
        const TextureFunctions textures(&LookUpAllBut);
        EXPECT_FALSE(textures.AllPresent()) << name;
        EXPECT_TRUE(Logged(std::string("Failed to obtain function pointer for ") + name));
        // Only the frame buffer's own lookup is complete here, so its unsupported state comes from
        // the texture functions alone.
        missingName = nullptr;
        FrameBuffer frameBuffer(&textures, &LookUpAllBut);
        EXPECT_FALSE(frameBuffer.IsSupported()) << name;
        frameBuffer.Bind(320, 200);
    }
}

namespace {

using FramebufferTexture2DFn = void(GLAPIENTRY*)(GLenum, GLenum, GLenum, GLuint, GLint);
FramebufferTexture2DFn realAttach = nullptr;
int attachCalls = 0;

void GLAPIENTRY CountingAttach(GLenum target, GLenum attachment, GLenum textureTarget, GLuint texture, GLint level)
{
    // Counts the call and forwards it, so the frame buffer still works.
    ++attachCalls;
    realAttach(target, attachment, textureTarget, texture, level);
}

// OpenGL's own functions, but every attachment (two per resize) is counted.
void* LookUpCountingAttachments(const char* name)
{
    void* function = SDL_GL_GetProcAddress(name);
    // Other names, and an attach function the driver lacks, pass through unchanged and uncounted.
    if (std::strcmp(name, "glFramebufferTexture2D") != 0 || !function)
        return function;
    realAttach = reinterpret_cast<FramebufferTexture2DFn>(function);
    return reinterpret_cast<void*>(&CountingAttach);
}

} // namespace

TEST(FrameBufferTest, ResizesOnlyWhenAskedForAnotherSize)
{
    GlTestWindow window(320, 240); // for its OpenGL context
    const TextureFunctions textures;
    attachCalls = 0;
    FrameBuffer frameBuffer(&textures, &LookUpCountingAttachments);
    ASSERT_TRUE(frameBuffer.IsSupported());
    EXPECT_TRUE(Logged("OpenGL frame buffer is supported"));
    EXPECT_EQ(attachCalls, 2); // made at 320 x 200
    EXPECT_EQ(frameBuffer.GetWidth(), 320);
    EXPECT_EQ(frameBuffer.GetHeight(), 200);
    // Three binds at 320 x 120 resize once, adding two attachments; later binds at the same size
    // add none.
    for (int frame = 0; frame < 3; ++frame) {
        frameBuffer.Bind(320, 120);
        frameBuffer.Unbind();
    }
    EXPECT_EQ(attachCalls, 4); // resized once, then only bound
    EXPECT_EQ(frameBuffer.GetHeight(), 120);
    // A new width resizes again: 4 becomes 6.
    frameBuffer.Bind(430, 120);
    frameBuffer.Unbind();
    EXPECT_EQ(attachCalls, 6);
    // None of the resizes or binds left an OpenGL error behind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
