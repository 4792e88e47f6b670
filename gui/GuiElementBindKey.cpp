/*
 * A key-binding row with two states. It stays idle until Return, then waits until the bindings
 * accept a newly pressed key or a held mouse button. Draw reads DescribeBindings on every call, so
 * the value text follows the bindings rather than anything cached here.
 */
#include "gui/GuiElementBindKey.h"

#include "gui/GuiKeys.h"
#include "platform/KeyBindings.h"
#include "platform/PlayerInput.h"
#include "render/TextDrawList.h"

GuiElementBindKey::GuiElementBindKey(PlayerInput* playerInput, KeyBindings* keyBindings, ControlAction action,
                                     int16_t valueColumn, TextDrawList* textList)
    : GuiElementBase(playerInput), keyBindings(keyBindings), action(action), valueColumn(valueColumn),
      textList(textList)
{
}

const GuiEvent& GuiElementBindKey::ProcessInput()
{
    // A disabled binder answers None even while waiting, which hands the keys back to its page;
    // waitingForKey keeps its value.
    if (!enabled) {
        SetEvent(GuiEventNone, 0);
        return event;
    }
    if (waitingForKey) {
        // The event stays KeyBindingStarted through the wait and the frame the binding is made,
        // so the page does not act on the key that was bound.
        const int32_t key = playerInput->GetFirstNewlyPressedKey();
        // A key is tried first; the mouse is tried only when no key was pressed or the bindings
        // refused it.
        if (key != 0 && keyBindings->BindKey(action, key)) {
            waitingForKey = false;
        } else {
            const uint8_t button = playerInput->GetFirstHeldMouseButton();
            if (button != 0 && keyBindings->BindMouseButton(action, button))
                waitingForKey = false;
        }
    } else if (playerInput->IsKeyNewlyPressed(GuiKeys::Return)) {
        waitingForKey = true;
        SetEvent(GuiEventKeyBindingStarted, 0);
    } else {
        // Reaching this branch is what ends the KeyBindingStarted answer, one frame after the
        // binding is made.
        SetEvent(GuiEventNone, 0);
    }
    return event;
}

void GuiElementBindKey::Draw(IRenderer&)
{
    const int32_t colour = GetElementTextColour(selected, enabled);
    textList->AddText(GetControlActionLabel(action), colour, x, y);
    const auto valueX = static_cast<int16_t>(x + valueColumn);
    // The prompt shows only on the selected row; a waiting row that loses the selection shows its
    // bindings instead.
    if (waitingForKey && selected)
        textList->AddText("< Press key to bind >", 11, valueX, y);
    else
        textList->AddText(keyBindings->DescribeBindings(action), colour, valueX, y);
}

const std::string& GuiElementBindKey::GetLabel() const { return GetControlActionLabel(action); }
