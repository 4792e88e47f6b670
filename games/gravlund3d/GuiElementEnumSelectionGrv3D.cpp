/*
 * Draws an enumerated console variable as a setting row by handing its label and the label of its
 * current item to MenuLookGrv3D::DrawSettingRow. Choosing and changing items is left to
 * GuiElementEnumSelection, since only Draw is overridden.
 */
#include "games/gravlund3d/GuiElementEnumSelectionGrv3D.h"

#include "games/gravlund3d/MenuLookGrv3D.h"
#include "platform/ConsoleVariableEnum.h"

GuiElementEnumSelectionGrv3D::GuiElementEnumSelectionGrv3D(PlayerInput* playerInput, ConsoleVariableEnum* variable,
                                                           int16_t valueColumn, TextDrawList* textList,
                                                           TileDrawList* tiles, const bool* highlightFlag)
    : GuiElementEnumSelection(playerInput, variable, valueColumn, textList), tiles(tiles), highlightFlag(highlightFlag)
{
}

void GuiElementEnumSelectionGrv3D::Draw(IRenderer&)
{
    MenuLookGrv3D::DrawSettingRow(*tiles, *textList, variable->GetLabel(), variable->GetItem().label, enabled,
                                  selected, *highlightFlag, x, y, valueColumn);
}
