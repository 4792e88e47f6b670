/*
 * Hands out the kept text or tile list emptied, rebuilding it only on first use or when the font
 * or atlas changes.
 */
#include "engine/PageDrawLists.h"

TextDrawList& PageDrawLists::Text(const Font* font)
{
    if (!text || text->GetFont() != font)
        text = std::make_unique<TextDrawList>(font);
    text->Clear();
    return *text;
}

TileDrawList& PageDrawLists::Tiles(const TextureAtlas* atlas)
{
    if (!tiles || tiles->GetAtlas() != atlas)
        tiles = std::make_unique<TileDrawList>(atlas);
    tiles->Clear();
    return *tiles;
}
