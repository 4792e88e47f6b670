#include "render/Font.h"

#include <algorithm>

Font::Font(const uint8_t* widths, std::unique_ptr<TextureAtlas> atlas) : atlas(std::move(atlas))
{
    std::copy(widths, widths + 256, characterWidths.begin());
}
