#pragma once
#include <cstdint>

class IRenderer;

// The first game's saved-game slot: a 148 x 10 outline around the name, both in bright red
// while the slot is selected and the menu's blink is on, else in red.
namespace SaveSlotLookGrv3D {
constexpr uint16_t Width = 148;
constexpr uint16_t Height = 10;

inline int32_t GetColour(bool selected, bool lit) { return selected && lit ? 12 : 4; }
void DrawOutline(IRenderer& renderer, int16_t x, int16_t y, int32_t colour);
}
