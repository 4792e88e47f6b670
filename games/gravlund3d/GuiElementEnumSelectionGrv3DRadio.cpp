/*
 * Shows an enumerated setting as a column of labelled rows with radio markers. A cursor row is
 * kept apart from the variable's value: keys move the cursor, and the marker of the variable's
 * current item is filled. It passes value column 0, since each label sits beside its marker.
 */
#include "games/gravlund3d/GuiElementEnumSelectionGrv3DRadio.h"

#include "games/gravlund3d/MenuLookGrv3D.h"
#include "gui/GuiKeys.h"
#include "platform/ConsoleVariableEnum.h"
#include "platform/PlayerInput.h"
#include "render/TextDrawList.h"
#include "render/TileDrawList.h"

#include <algorithm>

GuiElementEnumSelectionGrv3DRadio::GuiElementEnumSelectionGrv3DRadio(PlayerInput* playerInput,
                                                                     ConsoleVariableEnum* variable,
                                                                     TextDrawList* textList, TileDrawList* tiles,
                                                                     const bool* highlightFlag,
                                                                     const std::vector<std::string>* itemLabels)
    : GuiElementEnumSelectionGrv3D(playerInput, variable, 0, textList, tiles, highlightFlag), itemLabels(itemLabels)
{
}

// Return, Down and Up are checked in that order, so at most one acts per call. Down wraps from the
// last row to 0 and Up from 0 to rows - 1; with 3 rows, Down from 2 gives 0.
const GuiEvent& GuiElementEnumSelectionGrv3DRadio::ProcessInput()
{
    // Rows are capped at 255 to fit the uint8_t cursor; when disabled or with no labels, keys are
    // ignored.
    const auto rows = static_cast<uint8_t>(std::min<size_t>(itemLabels->size(), UINT8_MAX));
    if (!enabled || rows == 0)
        return event;
    // Only the main Return key applies the choice; keypad Enter does not.
    if (playerInput->IsKeyNewlyPressed(GuiKeys::Return))
        variable->SetIndex(highlightIndex);
    else if (playerInput->IsKeyNewlyPressed(GuiKeys::Down))
        highlightIndex = highlightIndex + 1 < rows ? static_cast<uint8_t>(highlightIndex + 1) : 0;
    else if (playerInput->IsKeyNewlyPressed(GuiKeys::Up))
        highlightIndex = highlightIndex > 0 ? static_cast<uint8_t>(highlightIndex - 1) : static_cast<uint8_t>(rows - 1);
    return event;
}

void GuiElementEnumSelectionGrv3DRadio::Draw(IRenderer&)
{
    // The element's own selected and enabled flags play no part: the cursor row is the selection.
    const auto rows = std::min<size_t>(itemLabels->size(), UINT8_MAX);
    for (size_t i = 0; i < rows; i++) {
        const bool cursor = i == highlightIndex;
        // Rows are 8 pixels apart; each label starts 8 pixels right of its marker and one pixel
        // lower.
        const auto rowY = static_cast<int16_t>(y + 8 * i);
        tiles->AddRadioMarker(x, rowY, variable->GetIndex() == i, cursor && *highlightFlag);
        textList->AddText((*itemLabels)[i], MenuLookGrv3D::GetLabelColour(cursor), static_cast<int16_t>(x + 8),
                          static_cast<int16_t>(rowY + 1));
    }
}
