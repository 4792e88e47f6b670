#include "render/TopDownAutomapDrawList.h"

TopDownAutomapDrawList::TopDownAutomapDrawList(const Font* font, const ViewArea& viewArea,
                                               const TextureAtlas* tiles16, const TextureAtlas* maskedTiles16)
    : wallTiles(tiles16), actorTiles(maskedTiles16), texts(font), viewArea(viewArea)
{
}

void TopDownAutomapDrawList::BeginFrame(float limit, int32_t size, float x, float y)
{
    aspectRatioLimit = limit;
    tileSize = size;
    originX = x;
    originY = y;
    wallTiles.Clear();
    actorTiles.Clear();
    floorTiles.Clear();
    unseenTiles.Clear();
    texts.Clear();
    // Groups keep their keys and storage from frame to frame; the renderer passes over
    // empty ones, so no picture of an emptied group is ever read.
    for (auto& entry : wallPictures)
        entry.second.clear();
    for (auto& entry : colourMarkers)
        entry.second.clear();
}

void TopDownAutomapDrawList::SetPlayerPosition(float x, float y, float angle)
{
    playerX = x;
    playerY = y;
    playerAngle = angle;
}

void TopDownAutomapDrawList::AddWallPicture(const Picture* picture, TilePosition position)
{
    wallPictures[picture].push_back(position);
}

void TopDownAutomapDrawList::AddColourMarker(int32_t colour, TilePosition position)
{
    colourMarkers[colour].push_back(position);
}
