#pragma once
#include <string>

// Without a display SDL falls back to its off-screen driver, and the program would run
// unseen until killed. Returns the fatal message for that case, empty when the window will
// show: when SDL found a display, or when the player named a video driver in
// SDL_VIDEODRIVER (`requestedDriver`), which is honoured whatever it is. `currentDriver`
// is SDL's video driver after start-up (null when none), `display` the DISPLAY variable.
std::string GetMissingDisplayMessage(const char* requestedDriver, const char* currentDriver, const char* display);
