#pragma once
#include "gui/GuiElementBase.h"

class ConsoleVariableBool;
class TextDrawList;

// A row that shows a setting's label and value and changes the setting in place.
class GuiElementBoolSelection : public GuiElementBase {
public:
    GuiElementBoolSelection(PlayerInput* playerInput, ConsoleVariableBool* variable, int16_t valueColumn,
                            TextDrawList* textList);

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;
    const std::string& GetLabel() const override;

protected:
    ConsoleVariableBool* variable;
    int16_t valueColumn; // from the row's x to its value text
    TextDrawList* textList;
};
