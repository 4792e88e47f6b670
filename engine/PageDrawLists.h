#pragma once
#include "render/TextDrawList.h"
#include "render/TileDrawList.h"

#include <memory>

class Font;
class TextureAtlas;

// A text list and a tile list kept from one frame to the next, so that pages drawn every
// frame (status bars, help pages) fill lists that already hold their room.
class PageDrawLists {
public:
    // The text list emptied, on `font` (made again only when the font changes).
    TextDrawList& Text(const Font* font);
    // The tile list emptied, on `atlas` (made again only when the atlas changes).
    TileDrawList& Tiles(const TextureAtlas* atlas);

private:
    std::unique_ptr<TextDrawList> text;
    std::unique_ptr<TileDrawList> tiles;
};
