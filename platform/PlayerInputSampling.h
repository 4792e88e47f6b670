#pragma once
#include "platform/PlayerInput.h"

#include <cstdint>

struct SDL_Window;

// The per-frame sampling of SDL's keyboard and mouse into PlayerInput. UpdatePlayerInput is
// the SDL-facing part; the steps below it take plain values so they run without a window.

// Samples the keyboard in full and, at most once per MouseSampleInterval milliseconds,
// the relative mouse state, its buttons and whether the mouse is over `window`.
void UpdatePlayerInput(SDL_Window* window, PlayerInput& input);

constexpr uint32_t MouseSampleInterval = 10;

using KeycodeOfScancode = int32_t (*)(int32_t scancode);

// Feeds one keyboard-state array (one byte per scancode, non-zero when down) into the
// input. Scancodes that share a keycode are combined first (held when any is down), so a
// held key never reads as newly pressed again because a twin scancode is up.
void ApplyKeyboardState(PlayerInput& input, const uint8_t* scancodeDown, int32_t scancodeCount,
                        KeycodeOfScancode keycodeOf);

// Whether the mouse may be read at `now` (unsigned millisecond arithmetic).
bool IsMouseSampleDue(const PlayerInput& input, uint32_t now);

struct MouseSample {
    int32_t moveX = 0;
    int32_t moveY = 0;
    uint32_t buttonMask = 0; // bit n-1 for button n
    bool inWindow = false;
};

void ApplyMouseSample(PlayerInput& input, uint32_t now, const MouseSample& sample);
