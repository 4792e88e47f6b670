#pragma once
#include "platform/ControlAction.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// The keys or buttons bound to one action, in ascending order. An action never holds more
// than two bindings, so the list needs no allocation and can be asked for every frame.
template <typename T> class BindingList {
public:
    static constexpr size_t Capacity = 2;

    void Add(T value)
    {
        if (count < Capacity)
            values[count++] = value;
    }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T operator[](size_t i) const { return values[i]; }
    const T* begin() const { return values.data(); }
    const T* end() const { return values.data() + count; }

private:
    std::array<T, Capacity> values{};
    size_t count = 0;
};

// Maps SDL keycodes and mouse buttons 1-5 to control actions; an action has at most two
// bindings, keys and buttons counted together. A key or button bound to None stays in its
// map and counts as free.
class KeyBindings {
public:
    static constexpr uint8_t MouseButtonCount = 5;

    KeyBindings();

    // No key bound; mouse buttons 1-5 present, each bound to None.
    void Clear();
    // Fills every action that has fewer than two bindings from the default table, using
    // only keys and buttons that are free.
    void AddDefaults();
    void Reset();

    // Binds the key to the action, taking it from any other action. An action that already
    // has two bindings loses them first. Reserved keys are refused (false).
    bool BindKey(ControlAction action, int32_t keycode);
    // The same for mouse buttons 1-5; other numbers are refused (false).
    bool BindMouseButton(ControlAction action, uint8_t button);
    // Bind only when the key or button is free and the action has fewer than two bindings.
    void BindKeyIfFree(ControlAction action, int32_t keycode);
    void BindMouseButtonIfFree(ControlAction action, uint8_t button);

    // Ascending order. Meant for actions 1-14: keys bound to None may be many, and the
    // list holds only the first two of them.
    BindingList<int32_t> GetBoundKeys(ControlAction action) const;
    BindingList<uint8_t> GetBoundMouseButtons(ControlAction action) const;
    // SDL's key names, then the button names, joined by " or "; empty without bindings.
    std::string DescribeBindings(ControlAction action) const;

    const std::map<int32_t, ControlAction>& GetKeys() const { return keys; }
    const std::map<uint8_t, ControlAction>& GetMouseButtons() const { return mouseButtons; }

    // F1-F10, the digits 1-8, Backspace, Escape and the backquote: the menus, the weapon
    // keys and the console overlay own them.
    static bool IsReservedKey(int32_t keycode);

private:
    size_t CountBindings(ControlAction action) const;
    void UnbindAll(ControlAction action);

    std::map<int32_t, ControlAction> keys;
    std::map<uint8_t, ControlAction> mouseButtons;
};

// "Left Mouse", "Middle Mouse", "Right Mouse", "X1 Mouse", "X2 Mouse" for buttons 1-5;
// empty text for any other number.
const std::string& GetMouseButtonName(uint8_t button);
// SDL's name of a keycode. Works before SDL is started.
std::string GetKeyName(int32_t keycode);
