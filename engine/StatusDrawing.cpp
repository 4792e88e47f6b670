/*
 * Draws two overlays each frame, shifted left by the wide-screen margin so they line up with the
 * real screen edge. The automap statistics are three found-of-total rows plus the play time,
 * collected in the caller's text list and sent to the renderer in one call. The border is four
 * solid bars in the border flash's current colour.
 */
#include "engine/StatusDrawing.h"

#include "engine/LevelStatistics.h"
#include "render/BorderFlash.h"
#include "render/IRenderer.h"
#include "render/TextDrawList.h"

#include <cstdio>

namespace {

// "found/total" in a buffer of the caller's, so that no frame allocates.
const char* FoundOfTotal(char (&buffer)[32], int32_t found, int32_t total)
{
    // snprintf stops at 31 characters plus the terminator, which is more than two 32-bit numbers
    // and a slash ever need (at most 23).
    std::snprintf(buffer, sizeof buffer, "%d/%d", static_cast<int>(found), static_cast<int>(total));
    return buffer;
}

}

void DrawLevelStatistics(const LevelStatistics& statistics, IRenderer& renderer, TextDrawList& text,
                         uint16_t wideScreenMargin, uint32_t playTimeMs, int32_t groundColour)
{
    // Six pixels in from the visible left edge: with a margin of 40, x0 is -34, left of the
    // 320-wide screen's origin.
    const auto x0 = static_cast<int16_t>(6 - wideScreenMargin);
    // Both colours are chosen to stand out from the automap's ground.
    const int32_t labelColour = groundColour == 4 ? 12 : 4;
    const int32_t valueColour = groundColour == 14 || groundColour == 15 ? 8 : 15;
    struct Row {
        const char* label;
        int32_t found;
        int32_t total;
        int16_t y;
    };
    const Row rows[] = {
        {"MONSTERS: ", statistics.GetMonstersFound(), statistics.GetMonstersTotal(), 12},
        {"SECRETS: ", statistics.GetSecretsFound(), statistics.GetSecretsTotal(), 21},
        {"ITEMS: ", statistics.GetItemsFound(), statistics.GetItemsTotal(), 30},
    };
    // Cleared first so that texts from the previous frame are not drawn again.
    text.Clear();
    char value[32];
    for (const Row& row : rows) {
        text.AddText(row.label, labelColour, x0, row.y);
        // Each value starts where its label ends, measured in the list's own font, so label and
        // value read as one line.
        const auto valueX = static_cast<int16_t>(x0 + text.GetTextWidth(row.label));
        text.AddText(FoundOfTotal(value, row.found, row.total), valueColour, valueX, row.y);
    }
    // The play time sits at y = 48, below the rows at 12, 21 and 30, which are spaced 9 apart.
    text.AddText(FormatPlayTime(playTimeMs), valueColour, x0, 48);
    // One render call draws all seven texts.
    renderer.RenderText(text);
}

void DrawBorder(const BorderFlash& flash, IRenderer& renderer, uint16_t wideScreenMargin, uint32_t now, bool wide)
{
    const auto colour = static_cast<int32_t>(flash.GetColour(now));
    const int32_t bw = BorderFlash::GetBorderWidth();
    const int32_t bh = BorderFlash::GetBorderHeight();
    const int32_t screenWidth = wide ? 640 : 320;
    // g is how far the left bar starts before x = 0: the margin plus one border width.
    const int32_t g = wideScreenMargin + bw;
    const auto bar = [&](int32_t x, int32_t y, int32_t width, int32_t height) {
        renderer.Render2DBar(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(width),
                             static_cast<uint16_t>(height), colour);
    };
    // The top and bottom bars span both margins and both side bars: with a margin of 40 and a
    // border width of 8, g is 48 and the top bar runs from x = -48 for 416 pixels on the 320
    // screen.
    bar(-g, -bh, 2 * g + screenWidth, bh);
    bar(-g, 200, 2 * g + screenWidth, bh);
    // The side bars cover only the 200 screen rows, because the corners already belong to the top
    // and bottom bars.
    bar(-g, 0, bw, 200);
    // The right bar mirrors the left one and ends where the top bar ends, at g + screenWidth.
    bar(wideScreenMargin + screenWidth, 0, bw, 200);
}
