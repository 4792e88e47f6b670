/*
 * Draws a slot's one-pixel outline as four bars: the top and bottom rows at full width, then the
 * two sides between them, so that no corner pixel is drawn twice.
 */
#include "games/gravlund3d/SaveSlotLookGrv3D.h"

#include "render/IRenderer.h"

namespace SaveSlotLookGrv3D {

void DrawOutline(IRenderer& renderer, int16_t x, int16_t y, int32_t colour)
{
    renderer.Render2DBar(x, y, Width, 1, colour);
    renderer.Render2DBar(x, static_cast<int16_t>(y + Height - 1), Width, 1, colour);
    renderer.Render2DBar(x, static_cast<int16_t>(y + 1), 1, Height - 2, colour);
    renderer.Render2DBar(static_cast<int16_t>(x + Width - 1), static_cast<int16_t>(y + 1), 1, Height - 2, colour);
}

}
