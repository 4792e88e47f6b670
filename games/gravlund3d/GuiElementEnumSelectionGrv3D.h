#pragma once
#include "gui/GuiElementEnumSelection.h"

class TileDrawList;

// A setting row in the first game's look: marker, label and value.
class GuiElementEnumSelectionGrv3D : public GuiElementEnumSelection {
public:
    // `highlightFlag` is the menu's blink, read at every draw.
    GuiElementEnumSelectionGrv3D(PlayerInput* playerInput, ConsoleVariableEnum* variable, int16_t valueColumn,
                                 TextDrawList* textList, TileDrawList* tiles, const bool* highlightFlag);

    void Draw(IRenderer& renderer) override;

protected:
    TileDrawList* tiles;
    const bool* highlightFlag;
};
