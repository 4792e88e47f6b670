/*
 * Fetches the four OpenGL texture functions by name, through the given lookup or through SDL's
 * when none is given, and records whether each was found.
 */
#include "render/TextureFunctions.h"

#include "platform/Log.h"

#include <SDL_video.h>

namespace {

void* LookUp(GlProcLookup lookup, const char* name)
{
    return lookup ? lookup(name) : SDL_GL_GetProcAddress(name);
}

// Fetches one function; false (and a log line) when it is missing.
template <typename Fn> bool Fetch(GlProcLookup lookup, const char* name, Fn& function)
{
    function = reinterpret_cast<Fn>(LookUp(lookup, name));
    if (function)
        return true;
    Log::Instance().Append(std::string("Failed to obtain function pointer for ") + name);
    return false;
}

} // namespace

TextureFunctions::TextureFunctions(GlProcLookup lookup)
{
    // && stops at the first missing function, so the pointers after it stay null and only that one
    // is logged.
    allPresent = Fetch(lookup, "glGenTextures", genTextures) && Fetch(lookup, "glBindTexture", bindTexture)
                 && Fetch(lookup, "glTexParameteri", texParameteri) && Fetch(lookup, "glTexImage2D", texImage2D);
}
