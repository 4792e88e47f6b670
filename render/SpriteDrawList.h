#pragma once
#include "render/DrawListTypes.h"

#include <cstdint>
#include <vector>

// The sprites of one frame with the camera they are sorted for.
class SpriteDrawList {
public:
    static constexpr uint16_t MaxSprites = 100;

    SpriteDrawList();

    // Stores the camera, works out the side point and empties the list.
    void SetCamera(float x, float y, float angle);
    // Does nothing once the list is full. Callers set the camera first.
    void AddSprite(const Picture* picture, float x, float y, int32_t orientation);
    // Far to near.
    void Sort() { SortByDistance(0, static_cast<uint16_t>(sprites.size())); }
    // The exact order of equal distances matters (which of two sprites is drawn last),
    // so this is the one partitioning procedure, not a library sort.
    void SortByDistance(uint16_t first, uint16_t end);

    float GetCameraX() const { return cameraX; }
    float GetCameraY() const { return cameraY; }
    float GetCameraAngle() const { return cameraAngle; }
    float GetSideX() const { return sideX; }
    float GetSideY() const { return sideY; }
    const std::vector<SpriteItem>& GetSprites() const { return sprites; }

private:
    std::vector<SpriteItem> sprites;
    float cameraX = 1.0f;
    float cameraY = 1.0f;
    float cameraAngle = 0.0f;
    float sideX = 0.0f;
    float sideY = 1.0f;
};
