#pragma once
#include "render/TextureAtlas.h"

#include <array>
#include <cstdint>
#include <memory>

// 256 character advances and the atlas whose image c is the glyph of code c (the glyph
// fills the left GetCharacterWidth(c) pixels of its image). The height is the atlas's
// image height.
class Font {
public:
    Font(const uint8_t* widths, std::unique_ptr<TextureAtlas> atlas);

    uint8_t GetCharacterWidth(uint8_t character) const { return characterWidths[character]; }
    TextureAtlas* GetTextureAtlas() const { return atlas.get(); }
    uint16_t GetHeight() const { return atlas->GetImageHeight(); }

private:
    std::array<uint8_t, 256> characterWidths;
    std::unique_ptr<TextureAtlas> atlas;
};
