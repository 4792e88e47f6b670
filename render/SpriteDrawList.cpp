/*
 * Holds up to MaxSprites sprites and orders them far to near for one camera. Each frame SetCamera
 * comes first: it empties the list and fixes the side point that AddSprite measures every depth
 * against.
 */
#include "render/SpriteDrawList.h"

#include "render/Angles.h"

#include <cmath>
#include <utility>

namespace {
}

SpriteDrawList::SpriteDrawList()
{
    sprites.reserve(MaxSprites);
    SetCamera(1.0f, 1.0f, 0.0f);
}

void SpriteDrawList::SetCamera(float x, float y, float angle)
{
    cameraX = x;
    cameraY = y;
    cameraAngle = angle;
    // One unit to the camera's left: the line through it and the camera is the one
    // sprite depth is measured from.
    const float side = (angle + 90.0f) * DegreesToRadians;
    sideX = x - std::sin(side);
    sideY = y + std::cos(side);
    sprites.clear();
}

void SpriteDrawList::AddSprite(const Picture* picture, float x, float y, int32_t orientation)
{
    if (sprites.size() >= MaxSprites)
        return;
    // The side point lies one unit from the camera, so this cross product is the sprite's distance
    // from their line. At angle 0 the side point is (x - 1, y) and the depth is |cameraY - y|.
    const float distance = std::fabs((sideX - cameraX) * (cameraY - y) - (sideY - cameraY) * (cameraX - x));
    sprites.push_back(SpriteItem{picture, x, y, distance, orientation});
}

void SpriteDrawList::SortByDistance(uint16_t first, uint16_t end)
{
    while (first < end) {
        const float pivot = sprites[first].distance;
        uint16_t middle = first;
        for (uint16_t i = first + 1; i < end; ++i) {
            // Greater or equal distances move before the pivot, so the order is descending. For
            // example, 5, 9, 5, 2 ends as 9, 5, 5, 2, with the first 5 behind the other.
            if (pivot <= sprites[i].distance) {
                ++middle;
                std::swap(sprites[middle], sprites[i]);
            }
        }
        std::swap(sprites[middle], sprites[first]);
        SortByDistance(first, middle);
        first = middle + 1;
    }
}
