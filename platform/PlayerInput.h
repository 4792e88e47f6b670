#pragma once
#include <array>
#include <cstdint>
#include <map>

// Keyboard and mouse state of the current frame. Keys are SDL keycodes, buttons SDL's
// numbers 1-5. Besides the held state every key and button keeps a newly-pressed flag that
// a press sets and only an explicit clear removes, so a press is not lost before a reader
// has looked at it. Filled once per frame by UpdatePlayerInput (PlayerInputSampling.h).
class PlayerInput {
public:
    static constexpr uint8_t MouseButtonCount = 5;

    // Going from not held (or never seen) to held sets the newly-pressed flag; releasing
    // leaves it as it is.
    void SetKeyState(int32_t keycode, bool held);
    void SetMouseButtonState(uint8_t button, bool held);

    bool IsKeyHeld(int32_t keycode) const;
    bool IsKeyNewlyPressed(int32_t keycode) const;
    // Buttons 0-5; 0 is never set. Other numbers read as not held.
    bool IsMouseButtonHeld(uint8_t button) const;
    bool IsMouseButtonNewlyPressed(uint8_t button) const;

    // Keys only; buttons do not count.
    bool AnyKeyNewlyPressed() const;
    // The lowest keycode with its newly-pressed flag, 0 when none.
    int32_t GetFirstNewlyPressedKey() const;
    // The lowest held button 1-5, 0 when none.
    uint8_t GetFirstHeldMouseButton() const;

    void ClearNewlyPressed();
    // Every key and button released and not newly pressed; motion, sample time and the
    // mouse-in-window flag stay.
    void ClearAll();

    int32_t GetMouseMoveX() const { return mouseMoveX; }
    int32_t GetMouseMoveY() const { return mouseMoveY; }
    void SetMouseMoveX(int32_t x) { mouseMoveX = x; }
    void SetMouseMoveY(int32_t y) { mouseMoveY = y; }
    bool IsMouseInWindow() const { return mouseInWindow; }
    void SetMouseInWindow(bool inWindow) { mouseInWindow = inWindow; }
    uint32_t GetLastMouseSampleTime() const { return lastMouseSampleTime; }
    void SetLastMouseSampleTime(uint32_t time) { lastMouseSampleTime = time; }

private:
    std::map<int32_t, bool>::const_iterator GetFirstNewlyPressed() const;

    std::map<int32_t, bool> keysHeld;
    std::map<int32_t, bool> keysNewlyPressed;
    std::array<bool, MouseButtonCount + 1> mouseButtonsHeld{};
    std::array<bool, MouseButtonCount + 1> mouseButtonsNewlyPressed{};
    uint32_t lastMouseSampleTime = 0;
    int32_t mouseMoveX = 0;
    int32_t mouseMoveY = 0;
    bool mouseInWindow = true;
};
