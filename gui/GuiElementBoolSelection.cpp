/*
 * Ties a boolean console variable to a settings row. Return flips it, and Draw reads the label and
 * value text from the variable every time.
 */
#include "gui/GuiElementBoolSelection.h"

#include "gui/GuiKeys.h"
#include "gui/GuiSettingRow.h"
#include "platform/ConsoleVariableBool.h"
#include "platform/PlayerInput.h"

GuiElementBoolSelection::GuiElementBoolSelection(PlayerInput* playerInput, ConsoleVariableBool* variable,
                                                 int16_t valueColumn, TextDrawList* textList)
    : GuiElementBase(playerInput), variable(variable), valueColumn(valueColumn), textList(textList)
{
}

const GuiEvent& GuiElementBoolSelection::ProcessInput()
{
    // The answer stays the stored event, None unless SetEvent was called, so a toggle still lets
    // the list handle the arrow keys.
    if (enabled && playerInput->IsKeyNewlyPressed(GuiKeys::Return))
        variable->Toggle();
    return event;
}

void GuiElementBoolSelection::Draw(IRenderer&)
{
    DrawSettingRow(*textList, variable->GetLabel(), variable->GetDisplayText(), selected, enabled, x, y, valueColumn);
}

const std::string& GuiElementBoolSelection::GetLabel() const { return variable->GetLabel(); }
