/*
 * Gathers what the renderer needs for one frame of the top-down automap: floor and unseen lists,
 * wall and actor tiles on the two 16-pixel atlases, texts, wall positions grouped by picture,
 * markers grouped by colour, and the player's position. BeginFrame starts each frame by storing
 * scale and origin and emptying every list and group. The Add and Get members then fill and expose
 * them.
 */
#pragma once
#include "render/DrawListTypes.h"
#include "render/FloorAndSkyList.h"
#include "render/TextDrawList.h"
#include "render/TileDrawList.h"
#include "render/ViewArea.h"

#include <cstdint>
#include <map>
#include <vector>

class Font;
class TextureAtlas;

using PicturePositionMap = std::map<const Picture*, std::vector<TilePosition>>;
using ColourPositionMap = std::map<int32_t, std::vector<TilePosition>>;

// The top-down automap of one frame. Every position in it is a pixel position in the map's
// own 2-D frame (tile (i, j) at ((i - originX) x tileSize, (j - originY) x tileSize)), not a
// tile coordinate.
class TopDownAutomapDrawList {
public:
    TopDownAutomapDrawList(const Font* font, const ViewArea& viewArea, const TextureAtlas* tiles16,
                           const TextureAtlas* maskedTiles16);

    // Empties each group's vector but keeps its key, so the maps keep their keys across frames and
    // readers must pass over empty entries.
    void BeginFrame(float aspectRatioLimit, int32_t tileSize, float originX, float originY);
    void SetPlayerPosition(float x, float y, float angle);
    // Positions are grouped by picture, so all walls with one picture come out together, in the
    // map's pointer order.
    void AddWallPicture(const Picture* picture, TilePosition position);
    // Drawn as a square of half the tile size from the position.
    void AddColourMarker(int32_t colour, TilePosition position);

    float GetAspectRatioLimit() const { return aspectRatioLimit; }
    const ViewArea& GetViewArea() const { return viewArea; }
    float GetOriginX() const { return originX; }
    float GetOriginY() const { return originY; }
    float GetPlayerX() const { return playerX; }
    float GetPlayerY() const { return playerY; }
    float GetPlayerAngle() const { return playerAngle; }
    int32_t GetTileSize() const { return tileSize; }
    const PicturePositionMap& GetWallPictures() const { return wallPictures; }
    const ColourPositionMap& GetColourMarkers() const { return colourMarkers; }
    TextDrawList& GetTextDrawList() { return texts; }
    const TextDrawList& GetTextDrawList() const { return texts; }
    TileDrawList& GetActorTiles() { return actorTiles; }
    const TileDrawList& GetActorTiles() const { return actorTiles; }
    TileDrawList& GetWallTiles() { return wallTiles; }
    const TileDrawList& GetWallTiles() const { return wallTiles; }
    FloorAndSkyList& GetFloorTiles() { return floorTiles; }
    const FloorAndSkyList& GetFloorTiles() const { return floorTiles; }
    FloorAndSkyList& GetUnseenTiles() { return unseenTiles; }
    const FloorAndSkyList& GetUnseenTiles() const { return unseenTiles; }

private:
    FloorAndSkyList floorTiles;
    FloorAndSkyList unseenTiles;
    // Drawn with the tiles16 atlas; actorTiles uses maskedTiles16.
    TileDrawList wallTiles;
    TileDrawList actorTiles;
    TextDrawList texts;
    PicturePositionMap wallPictures;
    ColourPositionMap colourMarkers;
    float aspectRatioLimit = 1.0f;
    // A copy taken at construction, so later changes to the caller's area do not reach it.
    ViewArea viewArea;
    float originX = 0.0f;
    float originY = 0.0f;
    float playerX = 0.0f;
    float playerY = 0.0f;
    float playerAngle = 0.0f;
    // 16 until the first BeginFrame.
    int32_t tileSize = 16;
};
