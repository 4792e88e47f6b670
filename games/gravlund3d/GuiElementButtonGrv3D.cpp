/*
 * Draws a menu button as MenuLookGrv3D's row start: the marker for its enabled, selected and blink
 * state, then its label. Input is left to GuiElementButton, since only Draw is overridden.
 */
#include "games/gravlund3d/GuiElementButtonGrv3D.h"

#include "games/gravlund3d/MenuLookGrv3D.h"

GuiElementButtonGrv3D::GuiElementButtonGrv3D(PlayerInput* playerInput, const std::string& label, GuiEvent enterEvent,
                                             TextDrawList* textList, TileDrawList* tiles, const bool* highlightFlag)
    : GuiElementButton(playerInput, label, enterEvent, textList), tiles(tiles), highlightFlag(highlightFlag)
{
}

void GuiElementButtonGrv3D::Draw(IRenderer&)
{
    MenuLookGrv3D::DrawRowStart(*tiles, *textList, text, enabled, selected, *highlightFlag, x, y);
}
