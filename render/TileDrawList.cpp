/*
 * Turns frames, bars, option markers and numbers into entries of 8-pixel tiles from one atlas,
 * each helper picking indices by the atlas's numbering.
 */
#include "render/TileDrawList.h"

#include <cstdio>

namespace {
constexpr int kTile = 8;
constexpr uint16_t kFirstCharacterTile = 23; // a character's tile is its code minus this
}

TileDrawList::TileDrawList(const TextureAtlas* atlas) : atlas(atlas)
{
    tiles.reserve(128);
}

void TileDrawList::AddTile(int16_t x, int16_t y, uint16_t tile)
{
    tiles.push_back(TileItem { x, y, tile });
}

void TileDrawList::AddBar(int16_t x, int16_t y, uint16_t widthInTiles)
{
    // Tiles top, top + 3 and top + 6 stack one column of the nine-patch: left uses 0, 3, 6, middle
    // 1, 4, 7, right 2, 5, 8.
    auto column = [&](int xx, uint16_t top) {
        AddTile(static_cast<int16_t>(xx), y, top);
        AddTile(static_cast<int16_t>(xx), static_cast<int16_t>(y + kTile), static_cast<uint16_t>(top + 3));
        AddTile(static_cast<int16_t>(xx), static_cast<int16_t>(y + 2 * kTile), static_cast<uint16_t>(top + 6));
    };
    column(x, 0);
    column(x + kTile * (widthInTiles - 1), 2);
    // Width 4 at x 0 puts the left column at 0, the right at 24 and middles at 8 and 16. Width 1
    // draws the left and right columns on the same x.
    for (int xx = x + kTile; xx < x + kTile * widthInTiles - kTile; xx += kTile) {
        column(xx, 1);
    }
}

void TileDrawList::AddFrame(int16_t tileX, int16_t tileY, int16_t width, int16_t height)
{
    const int X = kTile * tileX;
    const int Y = kTile * tileY;
    auto add = [&](int x, int y, uint16_t tile) { AddTile(static_cast<int16_t>(x), static_cast<int16_t>(y), tile); };
    // Corners 0, 2, 6, 8 and edges 1, 7, 3, 5 sit one tile outside the inside area; the centre
    // tile 4 is never added.
    add(X - kTile, Y - kTile, 0);
    add(X - kTile, Y + kTile * height, 6);
    for (int x = X; x <= X + kTile * width - kTile; x += kTile) {
        add(x, Y - kTile, 1);
        add(x, Y + kTile * height, 7);
    }
    add(X + kTile * width, Y - kTile, 2);
    add(X + kTile * width, Y + kTile * height, 8);
    for (int y = Y; y <= Y + kTile * height - kTile; y += kTile) {
        add(X - kTile, y, 3);
        add(X + kTile * width, y, 5);
    }
}

void TileDrawList::AddSelectionMarker(int16_t x, int16_t y, bool on, bool highlighted)
{
    AddTile(x, y, on ? (highlighted ? 93 : 92) : (highlighted ? 97 : 96));
}

void TileDrawList::AddRadioMarker(int16_t x, int16_t y, bool on, bool highlighted)
{
    AddTile(x, y, on ? (highlighted ? 93 : 92) : (highlighted ? 95 : 94));
}

void TileDrawList::AddNumber(int16_t rightX, int16_t y, int16_t value)
{
    char buffer[8];
    const int length = std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(value));
    // The tile is the character code minus 23. For example, -12 ending at 100 gives minus (22) at
    // 76, then 26 at 84 and 27 at 92.
    int x = rightX - kTile * length;
    for (int i = 0; i < length; ++i, x += kTile) {
        AddTile(static_cast<int16_t>(x), y, static_cast<uint16_t>(static_cast<uint8_t>(buffer[i]) - kFirstCharacterTile));
    }
}
