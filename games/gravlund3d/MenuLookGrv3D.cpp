/*
 * Builds the first game's menu rows by adding to two draw lists: the selection marker goes to the
 * tile list, while the label and the value go to the text list. A setting row is a row start with
 * its value placed valueColumn pixels to the right, one pixel below y like the label.
 */
#include "games/gravlund3d/MenuLookGrv3D.h"

#include "render/TextDrawList.h"
#include "render/TileDrawList.h"

namespace MenuLookGrv3D {

void DrawRowStart(TileDrawList& tiles, TextDrawList& texts, std::string_view label, bool enabled, bool selected,
                  bool lit, int16_t x, int16_t y)
{
    tiles.AddSelectionMarker(x, y, enabled, selected && lit);
    // The label keeps its colours on a disabled row; only the marker shows it.
    texts.AddText(label, GetLabelColour(selected), static_cast<int16_t>(x + 8), static_cast<int16_t>(y + 1));
}

void DrawSettingRow(TileDrawList& tiles, TextDrawList& texts, std::string_view label, std::string_view value,
                    bool enabled, bool selected, bool lit, int16_t x, int16_t y, int16_t valueColumn)
{
    DrawRowStart(tiles, texts, label, enabled, selected, lit, x, y);
    // A disabled row shows NotSupported instead of its value, but the colour still depends only on
    // selection.
    texts.AddText(enabled ? value : NotSupported, GetValueColour(selected), static_cast<int16_t>(x + valueColumn),
                  static_cast<int16_t>(y + 1));
}

}
