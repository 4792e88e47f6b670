/*
 * Collects one frame of first-person draw data: BeginFrame sets the camera and flags and empties
 * the wall groups and floor list, then the wall-face calls file segments by texture for the
 * renderer to read through the getters.
 */
#include "render/Scene3DDrawList.h"

#include <cmath>

void AddToTextureMap(WallFaceMap& walls, uint32_t textureId, const FaceSegment& face)
{
    walls[textureId].push_back(face);
}

// Emptied groups stay as keys; RenderWalls skips empty groups.
void ClearTextureMap(WallFaceMap& walls)
{
    for (auto& entry : walls)
        entry.second.clear();
}

Scene3DDrawList::Scene3DDrawList(const ViewArea& viewArea) : viewArea(viewArea) {}

void Scene3DDrawList::BeginFrame(float limit, float playerX, float playerY, float playerAngle, bool shading,
                                 uint16_t fov, bool lowResolution, bool cameraBehindPlayer)
{
    aspectRatioLimit = limit;
    SetCameraPosition(playerX, playerY, playerAngle, cameraBehindPlayer);
    depthShading = shading ? 1 : 0;
    fieldOfView = fov;
    cameraAngle = playerAngle;
    ClearTextureMap(walls);
    floorAndSky.Clear();
    // The sprite list gets the possibly moved camera position but the player's own angle.
    spriteList.SetCamera(cameraX, cameraY, playerAngle);
    originalResolution = lowResolution ? 1 : 0;
}

void Scene3DDrawList::SetCameraPosition(float x, float y, float angle, bool cameraBehindPlayer)
{
    if (cameraBehindPlayer) {
        // 0.4 tiles back against the view direction (sin a, -cos a).
        const float behind = (angle + 180.0f) * 3.1415927f / 180.0f;
        cameraX = x + 0.4f * std::sin(behind);
        cameraY = y - 0.4f * std::cos(behind);
    } else {
        cameraX = x;
        cameraY = y;
    }
}

// Endpoint order sets each face's winding, which decides under RenderWalls' culling which side
// shows; south runs opposite to north, and west opposite to east.
void Scene3DDrawList::AddNorthWallFace(uint16_t x, uint16_t y, uint32_t textureId)
{
    AddToTextureMap(walls, textureId, FaceSegment{x, y, static_cast<uint16_t>(x + 1), y});
}

void Scene3DDrawList::AddSouthWallFace(uint16_t x, uint16_t y, uint32_t textureId)
{
    AddToTextureMap(walls, textureId, FaceSegment{static_cast<uint16_t>(x + 1), y, x, y});
}

void Scene3DDrawList::AddWestWallFace(uint16_t x, uint16_t y, uint32_t textureId)
{
    AddToTextureMap(walls, textureId, FaceSegment{x, static_cast<uint16_t>(y + 1), x, y});
}

void Scene3DDrawList::AddEastWallFace(uint16_t x, uint16_t y, uint32_t textureId)
{
    AddToTextureMap(walls, textureId, FaceSegment{x, y, x, static_cast<uint16_t>(y + 1)});
}
