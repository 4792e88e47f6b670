#pragma once
#include <SDL_opengl.h>

#include <cstdint>

// Looks an OpenGL function up by name; SDL_GL_GetProcAddress in the program, a stand-in in
// tests that need a function to be missing.
using GlProcLookup = void* (*)(const char* name);

// The texture functions the frame buffer makes its textures with, fetched at run time.
class TextureFunctions {
public:
    explicit TextureFunctions(GlProcLookup lookup = nullptr);

    void GenTextures(GLsizei count, GLuint* names) const { genTextures(count, names); }
    void BindTexture(GLenum target, GLuint texture) const { bindTexture(target, texture); }
    void TexParameteri(GLenum target, GLenum name, GLint value) const { texParameteri(target, name, value); }
    void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                    GLenum format, GLenum type, const void* pixels) const
    {
        texImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
    }
    bool AllPresent() const { return allPresent != 0; }

private:
    using GenTexturesFn = void(GLAPIENTRY*)(GLsizei, GLuint*);
    using BindTextureFn = void(GLAPIENTRY*)(GLenum, GLuint);
    using TexParameteriFn = void(GLAPIENTRY*)(GLenum, GLenum, GLint);
    using TexImage2DFn = void(GLAPIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);

    GenTexturesFn genTextures = nullptr;
    BindTextureFn bindTexture = nullptr;
    TexParameteriFn texParameteri = nullptr;
    TexImage2DFn texImage2D = nullptr;
    uint8_t allPresent = 0;
};
