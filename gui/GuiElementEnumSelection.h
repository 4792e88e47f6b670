#pragma once
#include "gui/GuiElementBase.h"

class ConsoleVariableEnum;
class TextDrawList;

// A row that shows a setting's label and value and changes the setting in place.
class GuiElementEnumSelection : public GuiElementBase {
public:
    GuiElementEnumSelection(PlayerInput* playerInput, ConsoleVariableEnum* variable, int16_t valueColumn,
                            TextDrawList* textList);

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;
    const std::string& GetLabel() const override;

protected:
    ConsoleVariableEnum* variable;
    int16_t valueColumn; // from the row's x to its value text
    TextDrawList* textList;
};
