#pragma once
#include "render/DrawListTypes.h"
#include "render/FloorAndSkyList.h"
#include "render/SpriteDrawList.h"
#include "render/ViewArea.h"

#include <cstdint>
#include <map>
#include <vector>

// Appends a face to its texture's group, making the group when missing.
void AddToTextureMap(WallFaceMap& walls, uint32_t textureId, const FaceSegment& face);
// Empties every group but keeps the keys.
void ClearTextureMap(WallFaceMap& walls);

// Everything the first-person view of one frame draws. The running game owns one for its
// whole life and refills it every frame.
class Scene3DDrawList {
public:
    explicit Scene3DDrawList(const ViewArea& viewArea);

    void BeginFrame(float aspectRatioLimit, float playerX, float playerY, float playerAngle, bool depthShading,
                    uint16_t fieldOfView, bool lowResolution, bool cameraBehindPlayer);
    // Moves the camera as BeginFrame does; clears nothing and keeps the angle.
    void SetCameraPosition(float x, float y, float angle, bool cameraBehindPlayer);

    void AddNorthWallFace(uint16_t x, uint16_t y, uint32_t textureId);
    void AddSouthWallFace(uint16_t x, uint16_t y, uint32_t textureId);
    void AddWestWallFace(uint16_t x, uint16_t y, uint32_t textureId);
    void AddEastWallFace(uint16_t x, uint16_t y, uint32_t textureId);
    void SortSprites() { spriteList.Sort(); }

    const ViewArea& GetViewArea() const { return viewArea; }
    const WallFaceMap& GetWalls() const { return walls; }
    FloorAndSkyList& GetFloorAndSky() { return floorAndSky; }
    const FloorAndSkyList& GetFloorAndSky() const { return floorAndSky; }
    SpriteDrawList& GetSprites() { return spriteList; }
    const SpriteDrawList& GetSprites() const { return spriteList; }
    float GetAspectRatioLimit() const { return aspectRatioLimit; }
    float GetCameraX() const { return cameraX; }
    float GetCameraY() const { return cameraY; }
    float GetCameraAngle() const { return cameraAngle; }
    bool IsDepthShadingEnabled() const { return depthShading != 0; }
    uint16_t GetFieldOfView() const { return fieldOfView; }
    bool IsOriginalResolution() const { return originalResolution != 0; }

private:
    ViewArea viewArea;
    WallFaceMap walls;
    FloorAndSkyList floorAndSky;
    SpriteDrawList spriteList;
    float aspectRatioLimit = 1.0f;
    float cameraX = 1.0f;
    float cameraY = 1.0f;
    float cameraAngle = 1.0f;
    uint8_t depthShading = 1;
    uint16_t fieldOfView = 25;
    uint8_t originalResolution = 0;
};
