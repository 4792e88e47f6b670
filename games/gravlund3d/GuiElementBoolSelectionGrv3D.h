#pragma once
#include "gui/GuiElementBoolSelection.h"

class TileDrawList;

// A setting row in the first game's look: marker, label and value.
class GuiElementBoolSelectionGrv3D : public GuiElementBoolSelection {
public:
    // `highlightFlag` is the menu's blink, read at every draw.
    GuiElementBoolSelectionGrv3D(PlayerInput* playerInput, ConsoleVariableBool* variable, int16_t valueColumn,
                                 TextDrawList* textList, TileDrawList* tiles, const bool* highlightFlag);

    void Draw(IRenderer& renderer) override;

protected:
    TileDrawList* tiles;
    const bool* highlightFlag;
};
