/*
 * Tracks which keys and mouse buttons are held, and latches a newly-pressed flag on each press
 * edge. SetKeyState and SetMouseButtonState feed events in, the queries read state, and
 * ClearNewlyPressed drops the latched presses.
 */
#include "platform/PlayerInput.h"

void PlayerInput::SetKeyState(int32_t keycode, bool held)
{
    // operator[] creates entries for unseen keys. Repeated held events while already held do not
    // set the flag again.
    bool& wasHeld = keysHeld[keycode];
    bool& newlyPressed = keysNewlyPressed[keycode];
    // The flag stays set even after release until ClearNewlyPressed, so a tap shorter than a frame
    // is not lost.
    if (held && !wasHeld)
        newlyPressed = true;
    wasHeld = held;
}

void PlayerInput::SetMouseButtonState(uint8_t button, bool held)
{
    if (button > MouseButtonCount)
        return;
    if (held && !mouseButtonsHeld[button])
        mouseButtonsNewlyPressed[button] = true;
    mouseButtonsHeld[button] = held;
}

bool PlayerInput::IsKeyHeld(int32_t keycode) const
{
    const auto it = keysHeld.find(keycode);
    return it != keysHeld.end() && it->second;
}

bool PlayerInput::IsKeyNewlyPressed(int32_t keycode) const
{
    const auto it = keysNewlyPressed.find(keycode);
    return it != keysNewlyPressed.end() && it->second;
}

bool PlayerInput::IsMouseButtonHeld(uint8_t button) const
{
    return button <= MouseButtonCount && mouseButtonsHeld[button];
}

bool PlayerInput::IsMouseButtonNewlyPressed(uint8_t button) const
{
    return button <= MouseButtonCount && mouseButtonsNewlyPressed[button];
}

bool PlayerInput::AnyKeyNewlyPressed() const { return GetFirstNewlyPressed() != keysNewlyPressed.end(); }

int32_t PlayerInput::GetFirstNewlyPressedKey() const
{
    const auto it = GetFirstNewlyPressed();
    // Gives 0 when nothing is pending; otherwise the lowest newly pressed keycode, in map order.
    return it == keysNewlyPressed.end() ? 0 : it->first;
}

std::map<int32_t, bool>::const_iterator PlayerInput::GetFirstNewlyPressed() const
{
    auto it = keysNewlyPressed.begin();
    while (it != keysNewlyPressed.end() && !it->second)
        ++it;
    return it;
}

uint8_t PlayerInput::GetFirstHeldMouseButton() const
{
    for (uint8_t button = 1; button <= MouseButtonCount; button++) {
        if (mouseButtonsHeld[button])
            return button;
    }
    // Buttons are scanned from 1 upward, so the lowest held button wins; 0 means none is held.
    return 0;
}

void PlayerInput::ClearNewlyPressed()
{
    for (auto& [keycode, newlyPressed] : keysNewlyPressed)
        newlyPressed = false;
    mouseButtonsNewlyPressed.fill(false);
}

void PlayerInput::ClearAll()
{
    // Entries are reset rather than erased. A key still physically down then counts as a fresh
    // press on its next held event.
    for (auto& [keycode, held] : keysHeld)
        held = false;
    ClearNewlyPressed();
    mouseButtonsHeld.fill(false);
}
