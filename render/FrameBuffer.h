#pragma once
#include "render/TextureFunctions.h"

#include <SDL_opengl.h>

#include <cstdint>

// An off-screen target with a colour and a depth texture of the 3-D view's exact size, so
// the view can be drawn at the 320 x 200 screen's own resolution and then stretched.
// Its OpenGL objects live as long as the context.
class FrameBuffer {
public:
    // Needs a current OpenGL context. Unsupported (and never touched again) when a function
    // is missing, the texture functions are incomplete or the result is not complete.
    explicit FrameBuffer(const TextureFunctions* textureFunctions, GlProcLookup lookup = nullptr);

    // Resizes first when the size differs; drawing then goes into the textures.
    void Bind(uint16_t width, uint16_t height);
    void Unbind();
    void Resize(uint16_t width, uint16_t height);

    bool IsSupported() const { return supported != 0; }
    uint32_t GetColourTextureId() const { return colourTextureId; }
    uint16_t GetWidth() const { return width; }
    uint16_t GetHeight() const { return height; }

private:
    using GenFramebuffersFn = void(GLAPIENTRY*)(GLsizei, GLuint*);
    using BindFramebufferFn = void(GLAPIENTRY*)(GLenum, GLuint);
    using FramebufferTexture2DFn = void(GLAPIENTRY*)(GLenum, GLenum, GLenum, GLuint, GLint);
    using CheckFramebufferStatusFn = GLenum(GLAPIENTRY*)(GLenum);

    GenFramebuffersFn genFramebuffers = nullptr;
    BindFramebufferFn bindFramebuffer = nullptr;
    FramebufferTexture2DFn framebufferTexture2D = nullptr;
    CheckFramebufferStatusFn checkFramebufferStatus = nullptr;
    const TextureFunctions* textureFunctions;
    uint8_t supported = 0;
    uint32_t framebufferId = 0;
    uint32_t colourTextureId = 0;
    uint32_t depthTextureId = 0;
    uint16_t width = 320;
    uint16_t height = 200;
};
