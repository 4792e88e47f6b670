#pragma once
#include <cstdint>
#include <string_view>

class TextDrawList;
class TileDrawList;

// The first game's menu look, shared by its list rows: a marker tile at the row's corner that
// lights while the row is selected and the menu's blink is on (tile 92, 96 when disabled),
// the label right of it in red (bright red when selected) and the value in grey.
namespace MenuLookGrv3D {
constexpr int32_t LabelColour = 4;
constexpr int32_t SelectedLabelColour = 12;
constexpr int32_t ValueColour = 8;
constexpr int32_t SelectedValueColour = 7;
// What a disabled setting row shows in place of its value.
constexpr std::string_view NotSupported = "Not support.";

inline int32_t GetLabelColour(bool selected) { return selected ? SelectedLabelColour : LabelColour; }
inline int32_t GetValueColour(bool selected) { return selected ? SelectedValueColour : ValueColour; }

// The marker and the label of a row at (x, y).
void DrawRowStart(TileDrawList& tiles, TextDrawList& texts, std::string_view label, bool enabled, bool selected,
                  bool lit, int16_t x, int16_t y);
// A setting row: marker, label and, valueColumn pixels right of x, the value or, while the row
// is disabled, "Not support.".
void DrawSettingRow(TileDrawList& tiles, TextDrawList& texts, std::string_view label, std::string_view value,
                    bool enabled, bool selected, bool lit, int16_t x, int16_t y, int16_t valueColumn);
}
