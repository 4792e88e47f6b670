#pragma once
#include "gui/GuiElementBase.h"

class TextDrawList;

// A one-line editor of a text that belongs to its owner. Return starts editing (emptying the
// text) and, with some text typed, ends it with the field's event; letters arrive as capitals.
class GuiElementEditText : public GuiElementBase {
public:
    GuiElementEditText(PlayerInput* playerInput, std::string* target, std::string placeholder, uint16_t maxLength,
                       TextDrawList* textList, GuiEvent enterEvent);

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;
    bool IsEditing() const { return editing; }

protected:
    std::string* target;
    std::string placeholder;
    TextDrawList* textList;
    GuiEvent enterEvent;
    GuiEvent editingEvent{GuiEventEditingText, 0};
    bool editing = false;
    uint16_t maxLength;
};
