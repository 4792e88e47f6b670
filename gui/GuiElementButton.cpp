/*
 * A text button that answers its fixed event on Return and the stored event otherwise, coloured by
 * selection and enabled state.
 */
#include "gui/GuiElementButton.h"

#include "gui/GuiKeys.h"
#include "platform/PlayerInput.h"
#include "render/TextDrawList.h"

GuiElementButton::GuiElementButton(PlayerInput* playerInput, std::string text, GuiEvent enterEvent,
                                   TextDrawList* textList)
    : GuiElementBase(playerInput), text(std::move(text)), enterEvent(enterEvent), textList(textList)
{
}

const GuiEvent& GuiElementButton::ProcessInput()
{
    if (enabled && playerInput->IsKeyNewlyPressed(GuiKeys::Return))
        return enterEvent;
    return event;
}

void GuiElementButton::Draw(IRenderer&)
{
    textList->AddText(text, GetElementTextColour(selected, enabled), x, y);
}
