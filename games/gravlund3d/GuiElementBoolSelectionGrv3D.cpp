/*
 * Gives a boolean console variable's row the menu look. The constructor only stores the tile list
 * and blink pointer, and Draw passes the variable's label and display text to
 * MenuLookGrv3D::DrawSettingRow together with the row's state.
 */
#include "games/gravlund3d/GuiElementBoolSelectionGrv3D.h"

#include "games/gravlund3d/MenuLookGrv3D.h"
#include "platform/ConsoleVariableBool.h"

GuiElementBoolSelectionGrv3D::GuiElementBoolSelectionGrv3D(PlayerInput* playerInput, ConsoleVariableBool* variable,
                                                           int16_t valueColumn, TextDrawList* textList,
                                                           TileDrawList* tiles, const bool* highlightFlag)
    : GuiElementBoolSelection(playerInput, variable, valueColumn, textList), tiles(tiles), highlightFlag(highlightFlag)
{
}

void GuiElementBoolSelectionGrv3D::Draw(IRenderer&)
{
    MenuLookGrv3D::DrawSettingRow(*tiles, *textList, variable->GetLabel(), variable->GetDisplayText(), enabled,
                                  selected, *highlightFlag, x, y, valueColumn);
}
