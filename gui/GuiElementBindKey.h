#pragma once
#include "gui/GuiElementBase.h"
#include "platform/ControlAction.h"

class KeyBindings;
class TextDrawList;

// A row that shows an action's bindings; Return makes it wait for the key or mouse button to
// bind, which it hands to the key bindings. Keys the bindings refuse leave it waiting.
class GuiElementBindKey : public GuiElementBase {
public:
    GuiElementBindKey(PlayerInput* playerInput, KeyBindings* keyBindings, ControlAction action, int16_t valueColumn,
                      TextDrawList* textList);

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;
    const std::string& GetLabel() const override;
    bool IsWaitingForKey() const { return waitingForKey; }

protected:
    KeyBindings* keyBindings;
    ControlAction action;
    int16_t valueColumn;
    TextDrawList* textList;
    bool waitingForKey = false;
};
