#pragma once
#include "render/DrawListTypes.h"

#include <cstdint>
#include <vector>

// The tiles whose floor (and sky above them) are drawn, with the two colours.
class FloorAndSkyList {
public:
    FloorAndSkyList() = default;

    void AddTile(TilePosition position) { tiles.push_back(position); }
    // Empties the tiles; colours and the sky flag stay.
    void Clear() { tiles.clear(); }

    void SetFloorColour(int32_t colour) { floorColour = colour; }
    void SetSkyColour(int32_t colour) { skyColour = colour; }
    void SetNoSky(bool value) { noSky = value ? 1 : 0; }
    int32_t GetFloorColour() const { return floorColour; }
    int32_t GetSkyColour() const { return skyColour; }
    bool GetNoSky() const { return noSky != 0; }
    const std::vector<TilePosition>& GetTiles() const { return tiles; }

private:
    int32_t floorColour = 0;
    int32_t skyColour = 0;
    uint8_t noSky = 0;
    std::vector<TilePosition> tiles;
};
