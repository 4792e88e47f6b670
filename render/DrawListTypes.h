#pragma once
#include <cstdint>
#include <map>
#include <vector>

class Picture;

// A tile of the floor plan packed into 32 bits: x in the low, y in the high half, each
// read back as a signed 16-bit number.
using TilePosition = uint32_t;

constexpr TilePosition MakeTilePosition(int16_t x, int16_t y)
{
    return static_cast<uint32_t>(static_cast<uint16_t>(x)) | (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16);
}
constexpr int16_t GetTilePositionX(TilePosition position) { return static_cast<int16_t>(position & 0xFFFFu); }
constexpr int16_t GetTilePositionY(TilePosition position) { return static_cast<int16_t>(position >> 16); }

// A wall face standing on the floor-plan line from (x1, y1) to (x2, y2). The order of the
// points decides the side it is seen from: the other side is culled.
struct FaceSegment {
    uint16_t x1;
    uint16_t y1;
    uint16_t x2;
    uint16_t y2;
};

// Four floor-plan corners (x, y) in drawing order.
struct ColouredQuad {
    float x1, y1;
    float x2, y2;
    float x3, y3;
    float x4, y4;
};

struct SpriteItem {
    const Picture* picture; // not owned
    float x;                // foot point in tiles
    float y;
    float distance;         // depth along the view, the sort key
    int32_t orientation;    // 0 faces the camera; 1, 2, 3 stand at 0, 90 and 135 degrees
};

// Wall faces grouped by texture id and floor-plan quads grouped by EGA colour: each texture
// is bound once per frame. A group emptied by a new frame keeps its key (and its storage),
// so refilling allocates nothing once warm; the renderer passes over empty groups.
using WallFaceMap = std::map<uint32_t, std::vector<FaceSegment>>;
using ColouredQuadMap = std::map<int32_t, std::vector<ColouredQuad>>;
