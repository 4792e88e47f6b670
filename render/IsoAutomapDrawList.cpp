/*
 * Fills one frame's isometric automap draw list. BeginFrame empties the previous frame's contents
 * and fixes the sprite camera. Wall faces are stored as edge segments grouped by texture id, and
 * framed tiles as quads grouped by colour.
 */
#include "render/IsoAutomapDrawList.h"

IsoAutomapDrawList::IsoAutomapDrawList(const Font* font, const ViewArea& viewArea) : texts(font), viewArea(viewArea) {}

void IsoAutomapDrawList::BeginFrame(float limit, float x, float y)
{
    aspectRatioLimit = limit;
    originX = x;
    originY = y;
    // Far along y from every tile: the sprites then sort by their distance from y = 100
    // and all stand along the x axis.
    spriteList.SetCamera(100.0f, 100.0f, 0.0f);
    ClearTextureMap(walls);
    // Each colour keeps its entry with an emptied list, so the vector's capacity is reused next
    // frame.
    for (auto& entry : colouredQuads)
        entry.second.clear();
    floorAndSky.Clear();
    texts.Clear();
}

void IsoAutomapDrawList::SetPlayerPosition(float x, float y, float angle)
{
    playerX = x;
    playerY = y;
    playerAngle = angle;
}

void IsoAutomapDrawList::AddSouthWallFace(uint16_t x, uint16_t y, uint32_t textureId)
{
    // The face runs along the tile's y edge from x + 1 back to x: tile (3, 5) gives (4, 5) to (3,
    // 5).
    AddToTextureMap(walls, textureId, FaceSegment{static_cast<uint16_t>(x + 1), y, x, y});
}

void IsoAutomapDrawList::AddEastWallFace(uint16_t x, uint16_t y, uint32_t textureId)
{
    AddToTextureMap(walls, textureId, FaceSegment{x, y, x, static_cast<uint16_t>(y + 1)});
}

void IsoAutomapDrawList::AddFramedTile(uint16_t tileX, uint16_t tileY, int32_t frameColour, int32_t fillColour)
{
    const float x = tileX;
    const float y = tileY;
    std::vector<ColouredQuad>& frame = colouredQuads[frameColour];
    if (frameColour == fillColour) {
        frame.push_back(ColouredQuad{x, y, x + 1, y, x + 1, y + 1, x, y + 1});
        return;
    }
    const float d = 0.2f;
    // The fill is inset by d on every side: tile (2, 3) fills 2.2 to 2.8 by 3.2 to 3.8.
    colouredQuads[fillColour].push_back(ColouredQuad{x + d, y + d, x + 1 - d, y + d, x + 1 - d, y + 1 - d, x + d, y + 1 - d});
    // Four trapezoids join each outer edge to the matching fill edge, so frame and fill meet
    // without gaps.
    frame.push_back(ColouredQuad{x, y, x + 1, y, x + 1 - d, y + d, x + d, y + d});
    frame.push_back(ColouredQuad{x + 1, y, x + 1, y + 1, x + 1 - d, y + 1 - d, x + 1 - d, y + d});
    frame.push_back(ColouredQuad{x + 1, y + 1, x, y + 1, x + d, y + 1 - d, x + 1 - d, y + 1 - d});
    frame.push_back(ColouredQuad{x, y + 1, x, y, x + d, y + d, x + d, y + 1 - d});
}
