/*
 * Decides whether start-up must stop for want of a display. A driver the player requested always
 * passes. Otherwise only a null driver or a memory-only driver produces the message, worded by
 * whether DISPLAY is set.
 */
#include "platform/DisplayCheck.h"

#include <string_view>

namespace {
// SDL's video drivers that draw into memory only.
constexpr std::string_view UnseenDrivers[] = {"offscreen", "dummy", "evdev"};
}

std::string GetMissingDisplayMessage(const char* requestedDriver, const char* currentDriver, const char* display)
{
    if (requestedDriver && *requestedDriver)
        return {};
    // A null driver counts as unseen; the string_view comparisons below are skipped in that case
    // by the short-circuit.
    bool unseen = currentDriver == nullptr;
    for (const std::string_view driver : UnseenDrivers)
        unseen = unseen || driver == currentDriver;
    if (!unseen)
        return {};
    const std::string why = display && *display
        ? std::string("the X server named by DISPLAY (") + display + ") cannot be reached"
        : std::string("DISPLAY is not set");
    return "No display to open the window on: " + why +
           ". Start Hollowdeep from a desktop session, or name a video driver in SDL_VIDEODRIVER.";
}
