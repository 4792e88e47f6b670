/*
 * Keeps the automap's scroll origin in tiles and moves it by mouse motion and held arrow keys at a
 * fixed rate per mode: the original mode steps one tile every 200 ms, the others an eighth of a
 * tile every 25 ms. Mouse motion is summed between steps and spent when a step runs.
 * CentreOnPlayer places the origin when the map opens, ProcessInput runs each frame after it, and
 * each Draw method hands the origin to the level's builder for its mode.
 */
#include "engine/AutomapView.h"

#include "engine/Level.h"
#include "platform/PlayerInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

// The automapmode setting's items.
constexpr uint8_t ModeOriginal = 0;
constexpr uint8_t ModeTopDown = 1;
constexpr uint8_t ModeIsometric = 3;

// Ctrl cycles tileMapKind through 0 to 3.
constexpr uint32_t TileMapKinds = 4;

// Whole tiles of mouse motion in one interval, as the mouse factor gives them.
float MouseTiles(int32_t motion, float factor, float step)
{
    // E.g. in the original mode with sensitivity 50 the factor is 0.125, so 30 units of motion
    // give trunc(3.75) = 3 tiles.
    return std::trunc(static_cast<float>(motion) * factor) * step;
}

}

void AutomapView::CentreOnPlayer(const Level& level, uint8_t mode)
{
    // With everything shown, the original mode starts at the level's top-left corner instead of at
    // the player.
    if (mode == ModeOriginal && showAll) {
        originX = 0;
        originY = 0;
        return;
    }
    const Actor* player = level.GetPlayer();
    if (!player)
        return;
    // The player stands 10 columns in from the left, clamped to the 20 columns shown; on a 64-wide
    // level a player at x 60 gives 50, cut to 44.
    originX = player->GetX() - 10;
    if (originX < 0)
        originX = 0;
    else
        originX = std::min(originX, static_cast<float>(level.GetWidth() - 20));
    originY = player->GetY() - 4;
    // Top-down shows 7 rows, the other modes 9.
    const int32_t rowsShown = mode == ModeTopDown ? 7 : 9;
    if (originY < 0)
        originY = 0;
    else
        originY = std::min(originY, static_cast<float>(level.GetHeight() - rowsShown));
}

void AutomapView::ProcessInput(const PlayerInput& input, float mouseSensitivity, const Level& level, uint32_t now,
                               uint8_t mode, const ViewArea& viewArea)
{
    const bool original = mode == ModeOriginal;
    const bool isometric = mode == ModeIsometric;
    const float step = original ? 1.0f : 0.125f;
    const uint32_t interval = original ? 200 : 25;
    const float mouseFactor = mouseSensitivity / (original ? 400.0f : 50.0f);
    const auto width = static_cast<float>(level.GetWidth());
    const auto height = static_cast<float>(level.GetHeight());
    // Only the isometric origin may go above the top row, down to -3.
    const float lowestY = isometric ? -3.0f : 0.0f;
    const float highestY = isometric ? height - 5
                           : original ? height - 9
                                      : height - static_cast<float>(viewArea.height / 16);
    const float highestX = width - static_cast<float>(viewArea.width / 16);

    // Motion keeps adding up across frames and is cleared only when a scroll step spends it.
    mouseX += input.GetMouseMoveX();
    mouseY += input.GetMouseMoveY();

    if (now > lastScrollTime + interval) {
        // In the isometric map "right" runs east and north at once, "down" south and east.
        const auto moveRight = [&](float t) {
            originX += t;
            if (isometric)
                originY -= t;
        };
        const auto moveDown = [&](float t) {
            originY += t;
            if (isometric)
                originX += t;
        };
        if (mouseX > 0)
            moveRight(MouseTiles(mouseX, mouseFactor, step));
        else if (mouseX < 0)
            moveRight(-MouseTiles(-mouseX, mouseFactor, step));
        if (mouseY > 0)
            moveDown(MouseTiles(mouseY, mouseFactor, step));
        else if (mouseY < 0)
            moveDown(-MouseTiles(-mouseY, mouseFactor, step));
        if (input.IsKeyHeld(SDLK_RIGHT))
            moveRight(step);
        if (input.IsKeyHeld(SDLK_LEFT))
            moveRight(-step);
        if (input.IsKeyHeld(SDLK_DOWN))
            moveDown(step);
        if (input.IsKeyHeld(SDLK_UP))
            moveDown(-step);
        // Lower limit first, so that on a level smaller than the view the upper one wins.
        originX = std::min(std::max(originX, 0.0f), highestX);
        originY = std::min(std::max(originY, lowestY), highestY);
        lastScrollTime = now;
        mouseX = 0;
        mouseY = 0;
    }

    // Checked every frame, outside the scroll interval, so no press is lost between steps.
    if (input.IsKeyNewlyPressed(SDLK_LCTRL) || input.IsKeyNewlyPressed(SDLK_RCTRL))
        tileMapKind = (tileMapKind + 1) % TileMapKinds;
}

void AutomapView::DrawOriginal(IRenderer& renderer, GraphicsArchive& graphics, const Level& level,
                               uint16_t wideScreenMargin) const
{
    // The original mode draws from the whole-tile part of the origin.
    level.BuildTileMapView(renderer, graphics, wideScreenMargin, static_cast<int16_t>(originX),
                           static_cast<int16_t>(originY), tileMapKind, showAll);
}

void AutomapView::DrawIsometric(IsoAutomapDrawList& list, GraphicsArchive& graphics, const Level& level,
                                float aspectLimit) const
{
    level.BuildIsoAutomap(list, graphics, aspectLimit, originX, originY, showAll);
}

void AutomapView::DrawTopDown(TopDownAutomapDrawList& list, GraphicsArchive& graphics, const Level& level,
                              float aspectLimit, uint16_t tileSize, uint16_t wideScreenMargin) const
{
    level.BuildTopDownAutomap(list, graphics, aspectLimit, tileSize, wideScreenMargin, originX, originY, showAll);
}
