/*
 * Draws a saved game's slot: its name inset two pixels inside an outline, both coloured by
 * SaveSlotLookGrv3D from the selected flag and the menu's blink. Selection and pressing stay with
 * GuiElementButton, since only Draw is overridden.
 */
#include "games/gravlund3d/GuiElementSaveSlotStaticGrv3D.h"

#include "games/gravlund3d/SaveSlotLookGrv3D.h"
#include "render/TextDrawList.h"

GuiElementSaveSlotStaticGrv3D::GuiElementSaveSlotStaticGrv3D(PlayerInput* playerInput, const std::string& label,
                                                             GuiEvent enterEvent, TextDrawList* textList,
                                                             const bool* highlightFlag)
    : GuiElementButton(playerInput, label, enterEvent, textList), highlightFlag(highlightFlag)
{
}

void GuiElementSaveSlotStaticGrv3D::Draw(IRenderer& renderer)
{
    const int32_t colour = SaveSlotLookGrv3D::GetColour(selected, *highlightFlag);
    textList->AddText(text, colour, static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 2));
    SaveSlotLookGrv3D::DrawOutline(renderer, x, y, colour);
}
