/*
 * Moves SDL's keyboard and mouse state into a PlayerInput once per frame. UpdatePlayerInput pumps
 * events and hands the keyboard array to ApplyKeyboardState. Only when IsMouseSampleDue allows it
 * does it build a MouseSample for ApplyMouseSample, which also stamps the time the next due check
 * compares against.
 */
#include "platform/PlayerInputSampling.h"

#include "platform/Clock.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {
int32_t SdlKeycodeOfScancode(int32_t scancode) { return SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)); }
}

void ApplyKeyboardState(PlayerInput& input, const uint8_t* scancodeDown, int32_t scancodeCount,
                        KeycodeOfScancode keycodeOf)
{
    // Sorted by keycode so twins sit side by side; a fixed buffer keeps the frame free of
    // allocation.
    std::array<std::pair<int32_t, bool>, SDL_NUM_SCANCODES> keys;
    // A negative count reads as zero, and more scancodes than the buffer holds are cut to its
    // size.
    const size_t count = std::min<size_t>(scancodeCount > 0 ? static_cast<size_t>(scancodeCount) : 0, keys.size());
    for (size_t i = 0; i < count; i++)
        keys[i] = {keycodeOf(static_cast<int32_t>(i)), scancodeDown[i] != 0};
    std::sort(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(count));
    for (size_t i = 0; i < count;) {
        const int32_t keycode = keys[i].first;
        bool down = false;
        // Each pass consumes one run of equal keycodes, so SetKeyState runs once per keycode; two
        // scancodes with one keycode, one down and one up, give held.
        for (; i < count && keys[i].first == keycode; i++)
            down = down || keys[i].second;
        input.SetKeyState(keycode, down);
    }
}

bool IsMouseSampleDue(const PlayerInput& input, uint32_t now)
{
    // The sum wraps in unsigned arithmetic: a last time of 4294967290 plus 10 gives 4, so now 3 is
    // not due and now 4 is.
    return !(now < static_cast<uint32_t>(input.GetLastMouseSampleTime() + MouseSampleInterval));
}

void ApplyMouseSample(PlayerInput& input, uint32_t now, const MouseSample& sample)
{
    input.SetMouseMoveX(sample.moveX);
    input.SetMouseMoveY(sample.moveY);
    for (uint8_t button = 1; button <= PlayerInput::MouseButtonCount; button++)
        input.SetMouseButtonState(button, (sample.buttonMask >> (button - 1)) & 1u);
    input.SetMouseInWindow(sample.inWindow);
    input.SetLastMouseSampleTime(now);
}

void UpdatePlayerInput(SDL_Window* window, PlayerInput& input)
{
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (state)
        ApplyKeyboardState(input, state, count, &SdlKeycodeOfScancode);

    const uint32_t now = Clock::GetTicks();
    if (!IsMouseSampleDue(input, now))
        return;
    MouseSample sample;
    int x = 0;
    int y = 0;
    sample.buttonMask = SDL_GetRelativeMouseState(&x, &y);
    sample.moveX = x;
    sample.moveY = y;
    sample.inWindow = window != nullptr && SDL_GetMouseFocus() == window;
    ApplyMouseSample(input, now, sample);
}
