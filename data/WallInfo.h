#pragma once
#include <cstdint>
#include <vector>

// What one wall-plane value shows and is. A texture list of n > 1 entries animates, one
// entry per 8 tics; the texture value 1 means the face is not drawn.
struct WallInfo {
    std::vector<uint16_t> texturesX; // west and east faces (picture chunk indices)
    std::vector<uint16_t> texturesY; // north and south faces
    int32_t wallType;                // one of WallType, any other value is a plain wall
};

// The wall types the engine gives a meaning; a wall-plane value past the end of a game's
// WallInfo list counts as open.
namespace WallType {
constexpr int32_t Open = 0;
constexpr int32_t Plain = 1;
constexpr int32_t Ending = 2;
constexpr int32_t Door = 3;
constexpr int32_t DoorKey0 = 4;
constexpr int32_t DoorKey1 = 5;
constexpr int32_t DoorKey2 = 6;
constexpr int32_t DoorKey3 = 7;
constexpr int32_t Invisible = 8;
constexpr int32_t Secret = 9;
} // namespace WallType
