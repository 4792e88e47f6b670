#pragma once
#include "engine/PageDrawLists.h"

#include <cstdint>
#include <string>

class GraphicsArchive;
class IRenderer;
class PlayerInput;
class PlayerInventory;

// Gravlund 3-D's pages: the status area (a bar below the view and a panel right of it, with
// the compass, the health and charge gauges, the level number, item icons, keys, scrolls and
// the score), the scroll being read and the ending picture. In a wide-screen aspect the
// panel and the bar's right part move right by the margin and the bar is pieced together
// over the stretches this opens. The game has no help page of its own. The game object hands
// its graphics archive to every call, since it makes it only on first request.
class Gravlund3DPages {
public:
    static constexpr uint16_t EndingPicture = 24;
    static constexpr uint16_t MaxHandCharge = 56;

    // The renderer outlives the pages.
    explicit Gravlund3DPages(IRenderer& renderer);

    // `health` is the player's signed health carried in 16 bits; `wideScreenMargin` is the
    // renderer's margin for the current aspect setting; `handCharge` runs from 0 to 56.
    void DrawStatusBar(GraphicsArchive& graphics, uint16_t health, const std::string& statusText,
                       const PlayerInventory& inventory, uint16_t wideScreenMargin, float playerAngle,
                       uint8_t levelIndex, uint16_t handCharge, uint32_t score);
    // Scroll 0-7 over the 3-D view.
    void DrawScrollPage(GraphicsArchive& graphics, uint8_t scrollIndex);
    void DrawEndingPicture(GraphicsArchive& graphics);
    // The game shares the other games' help-page input: any key leaves it.
    static bool ProcessHelpPageInput(const PlayerInput& input);

    // The compass picture for an angle in degrees: one of 16 sectors of 22.5 degrees, the
    // first centred on 0.
    static uint16_t CompassPicture(float angle);

private:
    // A stretch of the bottom bar from x, `length` pixels wide, built from pieces of the
    // bar's picture (a plain grey bar when it is narrower than its two edges).
    void DrawBar(GraphicsArchive& graphics, int16_t x, int16_t length);

    IRenderer& renderer;
    PageDrawLists lists;
};
