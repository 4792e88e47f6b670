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
    // The smallest rectangle of a glyph's image (within its width) holding every texel that
    // is not fully transparent; right and bottom are exclusive, and an empty glyph has
    // right == left.
    struct InkBox {
        uint8_t left = 0;
        uint8_t top = 0;
        uint8_t right = 0;
        uint8_t bottom = 0;
    };

    Font(const uint8_t* widths, std::unique_ptr<TextureAtlas> atlas);

    uint8_t GetCharacterWidth(uint8_t character) const { return characterWidths[character]; }
    TextureAtlas* GetTextureAtlas() const { return atlas.get(); }
    const InkBox& GetInkBox(uint8_t character) const { return inkBoxes[character]; }
    uint16_t GetHeight() const { return atlas->GetImageHeight(); }

private:
    void FindInkBoxes();

    std::array<uint8_t, 256> characterWidths;
    std::array<InkBox, 256> inkBoxes {};
    std::unique_ptr<TextureAtlas> atlas;
};
