#pragma once
#include <cstdint>
#include <string_view>

class TextDrawList;

// Draws a setting row: its label at (x, y) and, valueColumn pixels further right, its value,
// or "Not supported" while the row is disabled.
void DrawSettingRow(TextDrawList& textList, std::string_view label, std::string_view value, bool selected,
                    bool enabled, int16_t x, int16_t y, int16_t valueColumn);
