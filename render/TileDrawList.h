#pragma once
#include <cstdint>
#include <vector>

class TextureAtlas;

struct TileItem {
    int16_t x = 0;
    int16_t y = 0;
    uint16_t tile = 0; // image index in the atlas
};

// Tiles of one atlas to draw in one call, filled every frame; positions are the top-left
// corners in logical pixels. The helpers use the 8x8 tile numbering of the games' atlases:
// 0-8 the nine-patch of a frame, 22 minus, 25-34 digits, 92-97 option markers.
class TileDrawList {
public:
    explicit TileDrawList(const TextureAtlas* atlas);

    void Clear() { tiles.clear(); }
    const std::vector<TileItem>& GetTiles() const { return tiles; }
    const TextureAtlas* GetAtlas() const { return atlas; }

    void AddTile(int16_t x, int16_t y, uint16_t tile);
    // A box three tiles high and `widthInTiles` wide.
    void AddBar(int16_t x, int16_t y, uint16_t widthInTiles);
    // A one-tile frame around the w x h tiles whose top-left tile is (tileX, tileY); the inside
    // is not filled.
    void AddFrame(int16_t tileX, int16_t tileY, int16_t width, int16_t height);
    void AddSelectionMarker(int16_t x, int16_t y, bool on, bool highlighted);
    void AddRadioMarker(int16_t x, int16_t y, bool on, bool highlighted);
    // Tiles 8 pixels apart ending at rightX.
    void AddNumber(int16_t rightX, int16_t y, int16_t value);

private:
    std::vector<TileItem> tiles;
    const TextureAtlas* atlas;
};
