#pragma once
#include "engine/PageDrawLists.h"
#include "engine/StatusBarLayout.h"

#include <cstdint>
#include <string>

class GraphicsArchive;
class IRenderer;
class PlayerInventory;

// The status bar below the 3-D view of the games that show a face, counters and gems, drawn
// from a game's StatusBarLayout: the pictures at once, then the texts, then the numbers in
// tiles over them. Every counter is drawn, also at 0; gems and scrolls only when held.
class StatusBar {
public:
    // `layout` is a game's constant record and outlives the bar.
    explicit StatusBar(const StatusBarLayout& layout);

    void Draw(IRenderer& renderer, GraphicsArchive& graphics, uint16_t health, const std::string& statusText,
              const PlayerInventory& inventory);

    // The face picture shown at this health.
    static uint16_t FacePicture(const StatusBarLayout& layout, uint16_t health);

private:
    const StatusBarLayout& layout;
    PageDrawLists lists;
};
