#include "platform/Log.h"
#include "render/FrameBuffer.h"
#include "render/TextureFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Never called: the frame buffer must give up before it touches OpenGL.
void NotCalled() { std::abort(); }

const char* missingName = nullptr;

void* LookUpAllBut(const char* name)
{
    if (missingName && std::strcmp(name, missingName) == 0)
        return nullptr;
    return reinterpret_cast<void*>(&NotCalled);
}

bool Logged(const std::string& line)
{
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
        missingName = nullptr;
        FrameBuffer frameBuffer(&textures, &LookUpAllBut);
        EXPECT_FALSE(frameBuffer.IsSupported()) << name;
        frameBuffer.Bind(320, 200);
    }
}
