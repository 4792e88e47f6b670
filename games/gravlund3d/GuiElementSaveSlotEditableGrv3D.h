#pragma once
#include "gui/GuiElementEditText.h"

class GuiPageFrameGrv3D;

// The save page's slot for a new saved game: the placeholder in an outlined box, or, while a
// name is typed, the name and a cursor. It keeps its page's footer telling how to type.
class GuiElementSaveSlotEditableGrv3D : public GuiElementEditText {
public:
    // `highlightFlag` is the menu's blink, read at every draw; `frame` may be null.
    GuiElementSaveSlotEditableGrv3D(PlayerInput* playerInput, std::string* target, const std::string& placeholder,
                                    uint16_t maxLength, TextDrawList* textList, GuiEvent enterEvent,
                                    const bool* highlightFlag, GuiPageFrameGrv3D* frame);

    void Draw(IRenderer& renderer) override;

private:
    const bool* highlightFlag;
    GuiPageFrameGrv3D* frame;
};
