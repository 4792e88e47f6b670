#pragma once
#include "gui/GuiElementButton.h"

// A saved game's slot on the load and save pages: its name in an outlined box that blinks
// while the slot is selected.
class GuiElementSaveSlotStaticGrv3D : public GuiElementButton {
public:
    // `highlightFlag` is the menu's blink, read at every draw.
    GuiElementSaveSlotStaticGrv3D(PlayerInput* playerInput, const std::string& label, GuiEvent enterEvent,
                                  TextDrawList* textList, const bool* highlightFlag);

    void Draw(IRenderer& renderer) override;

private:
    const bool* highlightFlag;
};
