/*
 * Draws a fixed string centred on its position in its own colour and takes no part in input.
 */
#include "gui/GuiElementStaticText.h"

#include "render/TextDrawList.h"

GuiElementStaticText::GuiElementStaticText(PlayerInput* playerInput, std::string text, int32_t colour,
                                           TextDrawList* textList)
    : GuiElementBase(playerInput), text(std::move(text)), colour(colour), textList(textList)
{
}

void GuiElementStaticText::Draw(IRenderer&)
{
    textList->AddCentredText(text, colour, x, y);
}
