#pragma once
#include "render/ViewArea.h"

#include <cstdint>

class GraphicsArchive;
class IRenderer;
class IsoAutomapDrawList;
class Level;
class PlayerInput;
class TopDownAutomapDrawList;

// Where the automap's view stands and how it scrolls: centred on the player when opened,
// moved by mouse and arrow keys, drawn in the mode the automap setting chooses.
class AutomapView {
public:
    void CentreOnPlayer(const Level& level, uint8_t mode);
    void ProcessInput(const PlayerInput& input, float mouseSensitivity, const Level& level, uint32_t now,
                      uint8_t mode, const ViewArea& viewArea);
    void DrawOriginal(IRenderer& renderer, GraphicsArchive& graphics, const Level& level,
                      uint16_t wideScreenMargin) const;
    void DrawIsometric(IsoAutomapDrawList& list, GraphicsArchive& graphics, const Level& level,
                       float aspectLimit) const;
    void DrawTopDown(TopDownAutomapDrawList& list, GraphicsArchive& graphics, const Level& level, float aspectLimit,
                     uint16_t tileSize, uint16_t wideScreenMargin) const;

    // Set when the automap cheat opens the map: unexplored tiles are shown too.
    bool IsShowingAll() const { return showAll; }
    void SetShowAll(bool value) { showAll = value; }
    float GetOriginX() const { return originX; }
    float GetOriginY() const { return originY; }
    uint32_t GetTileMapKind() const { return tileMapKind; }

private:
    float originX = 0;
    float originY = 0;
    uint32_t lastScrollTime = 0;
    uint32_t tileMapKind = 2;
    bool showAll = false;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
};
