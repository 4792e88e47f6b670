/*
 * GetTicks calls whatever source is set, SDL_GetTicks by default, and SetSource swaps the source
 * and returns the previous one so it can be restored.
 */
#include "platform/Clock.h"

#include <SDL.h>

namespace {
uint32_t SdlTicks() { return SDL_GetTicks(); }
Clock::Source source = &SdlTicks;
}

uint32_t Clock::GetTicks() { return source(); }

Clock::Source Clock::SetSource(Source newSource)
{
    Source previous = source;
    source = newSource ? newSource : &SdlTicks;
    return previous;
}
