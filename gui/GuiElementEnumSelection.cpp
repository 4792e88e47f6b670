/*
 * Ties an enumerated console variable to a settings row. Each Return moves it to its next item,
 * and Draw shows the current item's label.
 */
#include "gui/GuiElementEnumSelection.h"

#include "gui/GuiKeys.h"
#include "gui/GuiSettingRow.h"
#include "platform/ConsoleVariableEnum.h"
#include "platform/PlayerInput.h"

GuiElementEnumSelection::GuiElementEnumSelection(PlayerInput* playerInput, ConsoleVariableEnum* variable,
                                                 int16_t valueColumn, TextDrawList* textList)
    : GuiElementBase(playerInput), variable(variable), valueColumn(valueColumn), textList(textList)
{
}

const GuiEvent& GuiElementEnumSelection::ProcessInput()
{
    if (enabled && playerInput->IsKeyNewlyPressed(GuiKeys::Return))
        variable->Next();
    // The stored event, None by default, is answered, so the list still handles the arrow keys
    // after a change.
    return event;
}

void GuiElementEnumSelection::Draw(IRenderer&)
{
    DrawSettingRow(*textList, variable->GetLabel(), variable->GetItem().label, selected, enabled, x, y, valueColumn);
}

const std::string& GuiElementEnumSelection::GetLabel() const { return variable->GetLabel(); }
