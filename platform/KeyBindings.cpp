/*
 * Holds the player's control bindings as two ordered maps, keycode to action and mouse button to
 * action, and enforces at most two bindings per action across both maps. The constructor runs
 * Reset, which empties the keys, puts mouse buttons 1-5 back as None and fills them from the two
 * default tables through the If-Free binders. Explicit rebinding goes through BindKey and
 * BindMouseButton, which steal a key from its old action and clear an action that is already full.
 * The getters walk the maps in ascending order, and DescribeBindings joins their names for
 * display.
 */
#include "platform/KeyBindings.h"

#include <SDL_keyboard.h>

#include <vector>

namespace {
struct DefaultKey {
    ControlAction action;
    int32_t keycode;
};

struct DefaultButton {
    ControlAction action;
    uint8_t button;
};

// In the order they are tried: an action's first binding comes from the earlier row.
constexpr DefaultKey DefaultKeys[] = {
    {ControlAction::MoveForward, SDLK_UP},
    {ControlAction::MoveBackward, SDLK_DOWN},
    {ControlAction::TurnLeft, SDLK_LEFT},
    {ControlAction::TurnRight, SDLK_RIGHT},
    {ControlAction::Strafe, SDLK_RALT},
    {ControlAction::StrafeLeft, SDLK_a},
    {ControlAction::StrafeRight, SDLK_d},
    {ControlAction::MoveForward, SDLK_w},
    {ControlAction::MoveBackward, SDLK_s},
    {ControlAction::QuickTurn, SDLK_v},
    {ControlAction::QuickTurn, SDLK_TAB},
    {ControlAction::Shoot, SDLK_RCTRL},
    {ControlAction::ShootZappper, SDLK_z},
    {ControlAction::ShootXterm, SDLK_x},
    {ControlAction::UsePotion, SDLK_c},
    {ControlAction::UsePotion, SDLK_SPACE},
    {ControlAction::Run, SDLK_RSHIFT},
    {ControlAction::Automap, SDLK_o},
};

constexpr DefaultButton DefaultButtons[] = {
    {ControlAction::Shoot, 1},
    {ControlAction::ShootZappper, 2},
    {ControlAction::ShootXterm, 3},
};
}

KeyBindings::KeyBindings() { Reset(); }

void KeyBindings::Clear()
{
    keys.clear();
    mouseButtons.clear();
    for (uint8_t button = 1; button <= MouseButtonCount; button++)
        mouseButtons[button] = ControlAction::None;
}

void KeyBindings::AddDefaults()
{
    // The If-Free check caps each action at two, so MoveForward gets Up and then W. A third
    // MoveForward row would be skipped.
    for (const DefaultKey& row : DefaultKeys)
        BindKeyIfFree(row.action, row.keycode);
    for (const DefaultButton& row : DefaultButtons)
        BindMouseButtonIfFree(row.action, row.button);
}

void KeyBindings::Reset()
{
    // Clear must run first: otherwise keys the player bound would block the defaults, and old
    // bindings would push actions past two.
    Clear();
    AddDefaults();
}

bool KeyBindings::IsReservedKey(int32_t keycode)
{
    // Both ranges rely on SDL keycodes being contiguous. The digits are ASCII '1' to '8', so 9 and
    // 0 stay bindable.
    return (keycode >= SDLK_F1 && keycode <= SDLK_F10) || (keycode >= SDLK_1 && keycode <= SDLK_8) ||
           keycode == SDLK_BACKSPACE || keycode == SDLK_ESCAPE || keycode == SDLK_BACKQUOTE;
}

size_t KeyBindings::CountBindings(ControlAction action) const
{
    size_t count = 0;
    // A key bound to None counts toward None, so the count for None can grow without limit.
    for (const auto& [keycode, bound] : keys)
        count += bound == action;
    for (const auto& [button, bound] : mouseButtons)
        count += bound == action;
    return count;
}

void KeyBindings::UnbindAll(ControlAction action)
{
    for (auto& [keycode, bound] : keys) {
        if (bound == action)
            bound = ControlAction::None;
    }
    for (auto& [button, bound] : mouseButtons) {
        if (bound == action)
            bound = ControlAction::None;
    }
}

bool KeyBindings::BindKey(ControlAction action, int32_t keycode)
{
    if (IsReservedKey(keycode))
        return false;
    // An action that already has two bindings loses both, so it ends with one. For example,
    // MoveForward on Up and W, then bound to E, leaves only E. Binding the same key again at two
    // bindings also drops the other one. Binding None never unbinds anything, which makes it the
    // way to free a single key.
    if (action != ControlAction::None && CountBindings(action) >= 2)
        UnbindAll(action);
    keys[keycode] = action;
    return true;
}

bool KeyBindings::BindMouseButton(ControlAction action, uint8_t button)
{
    // Only buttons put in the map by Clear, 1 to 5, can be bound. Any other number finds no entry
    // and is refused.
    const auto it = mouseButtons.find(button);
    if (it == mouseButtons.end())
        return false;
    if (action != ControlAction::None && CountBindings(action) >= 2)
        UnbindAll(action);
    it->second = action;
    return true;
}

void KeyBindings::BindKeyIfFree(ControlAction action, int32_t keycode)
{
    const auto it = keys.find(keycode);
    const bool free = it == keys.end() || it->second == ControlAction::None;
    // Skipped silently when the key is taken or the action is full. Defaults therefore never
    // override what is already bound.
    if (free && CountBindings(action) < 2)
        BindKey(action, keycode);
}

void KeyBindings::BindMouseButtonIfFree(ControlAction action, uint8_t button)
{
    const auto it = mouseButtons.find(button);
    const bool free = it == mouseButtons.end() || it->second == ControlAction::None;
    if (free && CountBindings(action) < 2)
        BindMouseButton(action, button);
}

BindingList<int32_t> KeyBindings::GetBoundKeys(ControlAction action) const
{
    BindingList<int32_t> list;
    // Ascending keycode order puts letters before arrows, since SDL arrow keycodes carry the
    // scancode bit. BindingList keeps only the first two matches.
    for (const auto& [keycode, bound] : keys) {
        if (bound == action)
            list.Add(keycode);
    }
    return list;
}

BindingList<uint8_t> KeyBindings::GetBoundMouseButtons(ControlAction action) const
{
    BindingList<uint8_t> list;
    for (const auto& [button, bound] : mouseButtons) {
        if (bound == action)
            list.Add(button);
    }
    return list;
}

std::string KeyBindings::DescribeBindings(ControlAction action) const
{
    std::string text;
    // Puts " or " only between names. With keys first and then buttons, Reset's Shoot reads "Right
    // Ctrl or Left Mouse".
    const auto add = [&text](const std::string& name) {
        if (!text.empty())
            text += " or ";
        text += name;
    };
    for (const int32_t keycode : GetBoundKeys(action))
        add(GetKeyName(keycode));
    for (const uint8_t button : GetBoundMouseButtons(action))
        add(GetMouseButtonName(button));
    return text;
}

const std::string& GetMouseButtonName(uint8_t button)
{
    static const std::string names[] = {"", "Left Mouse", "Middle Mouse", "Right Mouse", "X1 Mouse", "X2 Mouse"};
    // Index 0 and any number above 5 both give the empty string.
    return button <= KeyBindings::MouseButtonCount ? names[button] : names[0];
}

std::string GetKeyName(int32_t keycode) { return SDL_GetKeyName(keycode); }
