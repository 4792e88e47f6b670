/*
 * Ties an integer console variable to a settings row that Left and Right step, and turns the value
 * into text on each draw.
 */
#include "gui/GuiElementIntSelection.h"

#include "gui/GuiKeys.h"
#include "gui/GuiSettingRow.h"
#include "platform/ConsoleVariableInt.h"
#include "platform/PlayerInput.h"

#include <charconv>

GuiElementIntSelection::GuiElementIntSelection(PlayerInput* playerInput, ConsoleVariableInt* variable,
                                               int16_t valueColumn, TextDrawList* textList)
    : GuiElementBase(playerInput), variable(variable), valueColumn(valueColumn), textList(textList)
{
}

const GuiEvent& GuiElementIntSelection::ProcessInput()
{
    // The answer stays None, so Up and Down still move the enclosing list while Left and Right
    // change this row.
    if (!enabled)
        return event;
    // Left wins when both arrows are pressed in one frame.
    if (playerInput->IsKeyNewlyPressed(GuiKeys::Left))
        variable->Decrement();
    else if (playerInput->IsKeyNewlyPressed(GuiKeys::Right))
        variable->Increment();
    return event;
}

void GuiElementIntSelection::Draw(IRenderer&)
{
    char digits[12];
    // to_chars writes no terminating zero, so the length comes from the returned end pointer; a
    // value of -42 gives a length of 3.
    const auto end = std::to_chars(digits, digits + sizeof(digits), variable->GetValue()).ptr;
    DrawSettingRow(*textList, variable->GetLabel(), std::string_view(digits, static_cast<size_t>(end - digits)),
                   selected, enabled, x, y, valueColumn);
}

const std::string& GuiElementIntSelection::GetLabel() const { return variable->GetLabel(); }
