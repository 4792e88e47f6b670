#pragma once
#include "gui/GuiElementBase.h"

class TextDrawList;

// A line of text that answers its own event when Return is pressed while it is enabled.
class GuiElementButton : public GuiElementBase {
public:
    GuiElementButton(PlayerInput* playerInput, std::string text, GuiEvent enterEvent, TextDrawList* textList);

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;
    const std::string& GetLabel() const override { return text; }
    void SetLabel(const std::string& newText) { text = newText; }

protected:
    std::string text;
    GuiEvent enterEvent;
    TextDrawList* textList;
};
