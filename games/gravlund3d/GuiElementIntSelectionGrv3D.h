#pragma once
#include "gui/GuiElementIntSelection.h"

class TileDrawList;

// A setting row in the first game's look: marker, label and value.
class GuiElementIntSelectionGrv3D : public GuiElementIntSelection {
public:
    // `highlightFlag` is the menu's blink, read at every draw.
    GuiElementIntSelectionGrv3D(PlayerInput* playerInput, ConsoleVariableInt* variable, int16_t valueColumn,
                                 TextDrawList* textList, TileDrawList* tiles, const bool* highlightFlag);

    void Draw(IRenderer& renderer) override;

protected:
    TileDrawList* tiles;
    const bool* highlightFlag;
};
