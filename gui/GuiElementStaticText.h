#pragma once
#include "gui/GuiElementBase.h"

class TextDrawList;

// A centred line of text in a colour of its own; it ignores input and its enabled flag.
class GuiElementStaticText : public GuiElementBase {
public:
    GuiElementStaticText(PlayerInput* playerInput, std::string text, int32_t colour, TextDrawList* textList);

    void Draw(IRenderer& renderer) override;

protected:
    std::string text;
    int32_t colour;
    TextDrawList* textList;
};
