/*
 * Both texts get the colour that GetElementTextColour picks from `selected` and `enabled`, so a
 * row changes colour as a whole.
 */
#include "gui/GuiSettingRow.h"

#include "gui/GuiElementBase.h"
#include "render/TextDrawList.h"

void DrawSettingRow(TextDrawList& textList, std::string_view label, std::string_view value, bool selected,
                    bool enabled, int16_t x, int16_t y, int16_t valueColumn)
{
    const int32_t colour = GetElementTextColour(selected, enabled);
    textList.AddText(label, colour, x, y);
    // For example, x 40 with valueColumn 120 puts the value at 160.
    textList.AddText(enabled ? value : std::string_view("Not supported"), colour,
                     static_cast<int16_t>(x + valueColumn), y);
}
