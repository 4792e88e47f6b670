#pragma once
#include "gui/GuiElementButton.h"

class TileDrawList;

// A menu entry in the first game's look: a marker tile, then the label.
class GuiElementButtonGrv3D : public GuiElementButton {
public:
    // `highlightFlag` is the menu's blink, read at every draw.
    GuiElementButtonGrv3D(PlayerInput* playerInput, const std::string& label, GuiEvent enterEvent,
                          TextDrawList* textList, TileDrawList* tiles, const bool* highlightFlag);

    void Draw(IRenderer& renderer) override;

private:
    TileDrawList* tiles;
    const bool* highlightFlag;
};
