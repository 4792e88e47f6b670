/*
 * Draws one key-binding row: MenuLookGrv3D lays down the marker and the action's label from the
 * row's enabled, selected and blink state, then the value column shows either a prompt for a new
 * key or the action's current bindings.
 */
#include "games/gravlund3d/GuiElementBindKeyGrv3D.h"

#include "games/gravlund3d/MenuLookGrv3D.h"
#include "platform/KeyBindings.h"
#include "render/TextDrawList.h"

GuiElementBindKeyGrv3D::GuiElementBindKeyGrv3D(PlayerInput* playerInput, KeyBindings* keyBindings,
                                               ControlAction action, int16_t valueColumn, TextDrawList* textList,
                                               TileDrawList* tiles, const bool* highlightFlag)
    : GuiElementBindKey(playerInput, keyBindings, action, valueColumn, textList), tiles(tiles),
      highlightFlag(highlightFlag)
{
}

void GuiElementBindKeyGrv3D::Draw(IRenderer&)
{
    MenuLookGrv3D::DrawRowStart(*tiles, *textList, GetControlActionLabel(action), enabled, selected, *highlightFlag, x,
                                y);
    // The value starts valueColumn pixels right of the row's x and one pixel below its top.
    const auto valueX = static_cast<int16_t>(x + valueColumn);
    const auto valueY = static_cast<int16_t>(y + 1);
    // The prompt needs both flags, so a row still waiting for a key but no longer selected lists
    // its bindings again.
    if (waitingForKey && selected)
        textList->AddText("< Press key to bind >", MenuLookGrv3D::SelectedValueColour, valueX, valueY);
    else
        textList->AddText(keyBindings->DescribeBindings(action), MenuLookGrv3D::GetValueColour(selected), valueX,
                          valueY);
}
