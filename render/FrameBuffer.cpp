/*
 * Loads the four framebuffer-object entry points, then makes one framebuffer with a colour texture
 * and a depth texture, sizes them to 320 x 200 and asks the driver whether the result is complete;
 * only then does it count as supported. Bind and Unbind switch drawing between it and the default
 * framebuffer 0. Resize reallocates and reattaches both textures, leaving framebuffer 0 bound.
 */
#include "render/FrameBuffer.h"

#include "platform/Log.h"

#include <SDL_video.h>

#include <string>

namespace {

// Uses the given lookup when there is one, otherwise SDL's; logName is only what the failure
// message names.
template <typename Fn> bool Fetch(GlProcLookup lookup, const char* name, const char* logName, Fn& function)
{
    function = reinterpret_cast<Fn>(lookup ? lookup(name) : SDL_GL_GetProcAddress(name));
    if (function)
        return true;
    Log::Instance().Append(std::string("Failed to obtain function pointer for ") + logName);
    return false;
}

// Names the incomplete-status values for the log line; any other value reads "Unknown".
const char* StatusName(GLenum status)
{
    switch (status) {
    case 36054: return "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT";
    case 36055: return "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT";
    case 36059: return "GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER";
    case 36060: return "GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER";
    case 36061: return "GL_FRAMEBUFFER_UNSUPPORTED";
    default: return "Unknown";
    }
}

constexpr GLenum kFramebuffer = 0x8D40;        // GL_FRAMEBUFFER
constexpr GLenum kColourAttachment0 = 0x8CE0;  // GL_COLOR_ATTACHMENT0
constexpr GLenum kDepthAttachment = 0x8D00;    // GL_DEPTH_ATTACHMENT
constexpr GLenum kFramebufferComplete = 36053; // GL_FRAMEBUFFER_COMPLETE

} // namespace

FrameBuffer::FrameBuffer(const TextureFunctions* functions, GlProcLookup lookup) : textureFunctions(functions)
{
    // The third function's log line names its pointer, glFrameBufferTexture2D_ptr, as this
    // program's log always has.
    const bool fetched = Fetch(lookup, "glGenFramebuffers", "glGenFramebuffers", genFramebuffers)
                         && Fetch(lookup, "glBindFramebuffer", "glBindFramebuffer", bindFramebuffer)
                         && Fetch(lookup, "glFramebufferTexture2D", "glFrameBufferTexture2D_ptr", framebufferTexture2D)
                         && Fetch(lookup, "glCheckFramebufferStatus", "glCheckFramebufferStatus", checkFramebufferStatus);
    // The textures are made through the texture functions: without all of them there is
    // nothing to attach.
    if (!fetched || !textureFunctions || !textureFunctions->AllPresent())
        return;

    // Reached only with all four functions and every texture function present. The && chain above
    // stops at the first missing function, so just one failure is logged and the remaining
    // pointers stay null.
    GLuint name = 0;
    genFramebuffers(1, &name);
    framebufferId = name;
    GLuint textures[2] = {0, 0};
    textureFunctions->GenTextures(1, &textures[0]);
    textureFunctions->GenTextures(1, &textures[1]);
    colourTextureId = textures[0];
    depthTextureId = textures[1];
    // Resize gives both textures storage and attaches them, and the completeness check below needs
    // those attachments in place.
    Resize(320, 200);

    bindFramebuffer(kFramebuffer, framebufferId);
    const GLenum status = checkFramebufferStatus(kFramebuffer);
    // The status is read while this framebuffer is bound; binding 0 afterwards returns drawing to
    // the window whatever the result.
    bindFramebuffer(kFramebuffer, 0);
    if (status == kFramebufferComplete) {
        Log::Instance().Append("OpenGL frame buffer is supported");
        // Bind and Unbind do nothing unless this is set.
        supported = 1;
    } else {
        Log::Instance().Append("Framebuffer not complete; glCheckFramebufferStatus returned " + std::to_string(status)
                               + " (" + StatusName(status) + ")");
    }
}

void FrameBuffer::Bind(uint16_t w, uint16_t h)
{
    if (!supported)
        return;
    // Textures are reallocated only when the size changes, so an unchanged size costs a single
    // bind per frame.
    if (w != width || h != height)
        Resize(w, h);
    bindFramebuffer(kFramebuffer, framebufferId);
}

void FrameBuffer::Unbind()
{
    if (supported)
        bindFramebuffer(kFramebuffer, 0);
}

void FrameBuffer::Resize(uint16_t w, uint16_t h)
{
    // Only a frame buffer whose functions were all found has a name.
    if (framebufferId == 0)
        return;
    // Bound first so the attachments below go to this framebuffer.
    bindFramebuffer(kFramebuffer, framebufferId);
    const TextureFunctions& tf = *textureFunctions;
    const struct {
        GLuint id;
        GLint internalFormat;
        GLenum format;
        GLenum type;
    } textures[] = {
        {colourTextureId, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE},
        {depthTextureId, GL_DEPTH_COMPONENT, GL_DEPTH_COMPONENT, GL_FLOAT},
    };
    // Both textures get nearest filtering and clamping; the null data pointer allocates storage of
    // the new size without uploading anything, so earlier contents are lost.
    for (const auto& t : textures) {
        tf.BindTexture(GL_TEXTURE_2D, t.id);
        tf.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        tf.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        tf.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        tf.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        tf.TexImage2D(GL_TEXTURE_2D, 0, t.internalFormat, w, h, 0, t.format, t.type, nullptr);
    }
    // Unbinding the texture keeps later texture calls from changing these two.
    tf.BindTexture(GL_TEXTURE_2D, 0);
    framebufferTexture2D(kFramebuffer, kColourAttachment0, GL_TEXTURE_2D, colourTextureId, 0);
    framebufferTexture2D(kFramebuffer, kDepthAttachment, GL_TEXTURE_2D, depthTextureId, 0);
    bindFramebuffer(kFramebuffer, 0);
    // The size is recorded only after reallocation, so Bind compares against the storage actually
    // allocated.
    width = w;
    height = h;
}
