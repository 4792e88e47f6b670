#pragma once
#include "render/DrawListTypes.h"
#include "render/FloorAndSkyList.h"
#include "render/Scene3DDrawList.h"
#include "render/SpriteDrawList.h"
#include "render/TextDrawList.h"
#include "render/ViewArea.h"

#include <cstdint>
#include <map>
#include <vector>

class Font;

// The isometric automap of one frame, seen from the south-east and above. The level fills
// the walls, quads, floor, sprites and labels directly.
class IsoAutomapDrawList {
public:
    IsoAutomapDrawList(const Font* font, const ViewArea& viewArea);

    void BeginFrame(float aspectRatioLimit, float originX, float originY);
    void SetPlayerPosition(float x, float y, float angle);
    // Seen from the south-east there are no north or west faces to draw.
    void AddSouthWallFace(uint16_t x, uint16_t y, uint32_t textureId);
    void AddEastWallFace(uint16_t x, uint16_t y, uint32_t textureId);
    // The tile in the fill colour inside a frame a fifth of a tile wide; one quad when
    // both colours are the same.
    void AddFramedTile(uint16_t x, uint16_t y, int32_t frameColour, int32_t fillColour);
    void SortSprites() { spriteList.Sort(); }

    float GetAspectRatioLimit() const { return aspectRatioLimit; }
    const ViewArea& GetViewArea() const { return viewArea; }
    float GetOriginX() const { return originX; }
    float GetOriginY() const { return originY; }
    float GetPlayerX() const { return playerX; }
    float GetPlayerY() const { return playerY; }
    float GetPlayerAngle() const { return playerAngle; }
    WallFaceMap& GetWalls() { return walls; }
    const WallFaceMap& GetWalls() const { return walls; }
    ColouredQuadMap& GetColouredQuads() { return colouredQuads; }
    const ColouredQuadMap& GetColouredQuads() const { return colouredQuads; }
    FloorAndSkyList& GetFloorAndSky() { return floorAndSky; }
    const FloorAndSkyList& GetFloorAndSky() const { return floorAndSky; }
    SpriteDrawList& GetSprites() { return spriteList; }
    const SpriteDrawList& GetSprites() const { return spriteList; }
    TextDrawList& GetTexts() { return texts; }
    const TextDrawList& GetTexts() const { return texts; }

private:
    WallFaceMap walls;
    ColouredQuadMap colouredQuads;
    FloorAndSkyList floorAndSky;
    SpriteDrawList spriteList;
    TextDrawList texts;
    float aspectRatioLimit = 1.0f;
    ViewArea viewArea;
    float originX = 1.0f;
    float originY = 1.0f;
    float playerX = 1.0f;
    float playerY = 1.0f;
    float playerAngle = 0.0f;
};
