#pragma once
#include "games/gravlund3d/GuiElementEnumSelectionGrv3D.h"

#include <string>
#include <vector>

// A setting shown as a column of its items, one radio marker per item: Up and Down move the
// cursor row, Return makes the cursor's item the setting's value. It answers no event.
class GuiElementEnumSelectionGrv3DRadio : public GuiElementEnumSelectionGrv3D {
public:
    // One label per item of the variable, in item order; the list outlives the widget.
    GuiElementEnumSelectionGrv3DRadio(PlayerInput* playerInput, ConsoleVariableEnum* variable, TextDrawList* textList,
                                      TileDrawList* tiles, const bool* highlightFlag,
                                      const std::vector<std::string>* itemLabels);

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;

    uint8_t GetHighlightIndex() const { return highlightIndex; }

private:
    const std::vector<std::string>* itemLabels;
    // The cursor row; it starts on the first row whatever the setting's value.
    uint8_t highlightIndex = 0;
};
