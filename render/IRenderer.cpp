/*
 * Builds atlases for the built-in fonts and keeps one Font for each built-in height, each created
 * the first time it is asked for.
 */
#include "render/IRenderer.h"

#include "render/BuiltInFonts.h"
#include "render/Font.h"
#include "render/TextureAtlas.h"

#include <vector>

IRenderer::IRenderer() = default;
IRenderer::~IRenderer() = default;

std::unique_ptr<TextureAtlas> IRenderer::BuildFontAtlas(const uint8_t* glyphs, uint16_t height)
{
    const uint32_t id = GenerateTextureId();
    auto atlas = std::make_unique<TextureAtlas>(id, 16, height, 16, 16, 0, static_cast<uint16_t>(16 - height));
    // One RGBA image of 16 x height texels, reused for all 256 glyphs; every texel is rewritten
    // for each glyph, so nothing carries over from one glyph to the next.
    std::vector<uint8_t> image(static_cast<size_t>(16) * height * 4);
    for (uint32_t c = 0; c < 256; ++c) {
        const uint8_t* glyph = glyphs + static_cast<size_t>(c) * height * 16;
        for (size_t i = 0; i < static_cast<size_t>(16) * height; ++i) {
            // Ink becomes opaque white and background fully transparent white.
            image[i * 4 + 0] = 255;
            image[i * 4 + 1] = 255;
            image[i * 4 + 2] = 255;
            image[i * 4 + 3] = glyph[i] != 0 ? 255 : 0;
        }
        atlas->StoreImage(static_cast<uint16_t>(c), image.data());
    }
    // All 256 images are stored in the atlas first, then the whole atlas goes up in one upload
    // under the id made above.
    LoadPixelDataIntoTexture(atlas->GetTextureWidth(), atlas->GetTextureHeight(), atlas->GetImageData(), id);
    return atlas;
}

Font* IRenderer::GetDefaultFont(uint16_t height)
{
    if (height == 7) {
        if (!font7) {
            font7 = std::make_unique<Font>(BuiltInFonts::GetWidths7(), BuildFontAtlas(BuiltInFonts::GetGlyphs7(), 7));
        }
        return font7.get();
    }
    // Every caller asks for 7 or 10; any other height gets the 10-pixel font, built if need
    // be, so the result is never null.
    if (!font10) {
        font10 = std::make_unique<Font>(BuiltInFonts::GetWidths10(), BuildFontAtlas(BuiltInFonts::GetGlyphs10(), 10));
    }
    return font10.get();
}
