#pragma once
#include "gui/GuiElementBindKey.h"

class TileDrawList;

// A key-binding row in the first game's look: marker, the action's label and its bindings.
class GuiElementBindKeyGrv3D : public GuiElementBindKey {
public:
    // `highlightFlag` is the menu's blink, read at every draw.
    GuiElementBindKeyGrv3D(PlayerInput* playerInput, KeyBindings* keyBindings, ControlAction action,
                           int16_t valueColumn, TextDrawList* textList, TileDrawList* tiles,
                           const bool* highlightFlag);

    void Draw(IRenderer& renderer) override;

private:
    TileDrawList* tiles;
    const bool* highlightFlag;
};
