#pragma once
#include <cstdint>

class BorderFlash;
class IRenderer;
class LevelStatistics;
class TextDrawList;

// The statistics overlay of the automap: monsters, secret areas and items found of their
// totals and the play time, in the top left corner of the screen. The texts go into `text`
// (cleared first, drawn with its font) so that the caller's list is reused from frame to frame.
void DrawLevelStatistics(const LevelStatistics& statistics, IRenderer& renderer, TextDrawList& text,
                         uint16_t wideScreenMargin, uint32_t playTimeMs, int32_t groundColour);

// The screen border in the colour of the current border flash (black once it is over): four
// bars around the 320-wide screen (640-wide on the help page) and its wide-screen margins.
void DrawBorder(const BorderFlash& flash, IRenderer& renderer, uint16_t wideScreenMargin, uint32_t now, bool wide);
