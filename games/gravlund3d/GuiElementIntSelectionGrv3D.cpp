/*
 * Draws an integer console variable as a setting row. The value is turned into text with
 * std::to_chars, and the label and digits go to MenuLookGrv3D::DrawSettingRow.
 */
#include "games/gravlund3d/GuiElementIntSelectionGrv3D.h"

#include "games/gravlund3d/MenuLookGrv3D.h"
#include "platform/ConsoleVariableInt.h"

#include <charconv>

GuiElementIntSelectionGrv3D::GuiElementIntSelectionGrv3D(PlayerInput* playerInput, ConsoleVariableInt* variable,
                                                         int16_t valueColumn, TextDrawList* textList,
                                                         TileDrawList* tiles, const bool* highlightFlag)
    : GuiElementIntSelection(playerInput, variable, valueColumn, textList), tiles(tiles), highlightFlag(highlightFlag)
{
}

void GuiElementIntSelectionGrv3D::Draw(IRenderer&)
{
    // to_chars writes no terminating zero, so the view takes exactly end - digits characters.
    // Twelve bytes hold the longest 32-bit int, -2147483648, which has eleven.
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof(digits), variable->GetValue()).ptr;
    MenuLookGrv3D::DrawSettingRow(*tiles, *textList, variable->GetLabel(),
                                  std::string_view(digits, static_cast<size_t>(end - digits)), enabled, selected,
                                  *highlightFlag, x, y, valueColumn);
}
