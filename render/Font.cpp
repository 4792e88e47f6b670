/*
 * Keeps a font's 256 advances and, when given an atlas, scans every glyph image once at
 * construction for the box its visible texels fill, so later ink-box lookups are plain array
 * reads.
 */
#include "render/Font.h"

#include <algorithm>

Font::Font(const uint8_t* widths, std::unique_ptr<TextureAtlas> atlas) : atlas(std::move(atlas))
{
    // `widths` must point at 256 bytes, which are copied; without an atlas every ink box stays
    // empty.
    std::copy(widths, widths + 256, characterWidths.begin());
    if (this->atlas) {
        FindInkBoxes();
    }
}

void Font::FindInkBoxes()
{
    const TextureAtlas& images = *atlas;
    const uint8_t* pixels = images.GetImageData();
    const size_t textureWidth = images.GetTextureWidth();
    // Height and width are capped at 255, so every coordinate and exclusive edge (at most 254 + 1)
    // fits in the box's bytes.
    const uint32_t height = std::min<uint32_t>(images.GetImageHeight(), 255);
    for (uint32_t c = 0; c < 256; ++c) {
        const auto index = static_cast<uint16_t>(c);
        if (index >= static_cast<uint32_t>(images.GetColumns()) * images.GetRows()) {
            // Codes rise in step with image indices, so once one index lies beyond the atlas, all
            // later ones do too.
            break; // no image stored, so nothing to draw
        }
        const uint32_t width = std::min<uint32_t>({ characterWidths[c], images.GetImageWidth(), 255 });
        const size_t cellX = images.CellX(index);
        const size_t cellY = images.CellY(index);
        if (cellX + width > textureWidth || cellY + height > images.GetTextureHeight()) {
            continue; // a cell that does not fit was never stored
        }
        // Starting left and top at 255 and right and bottom at 0 lets the first inked texel set
        // all four; ink only at x 2-3 on row 1 gives {2, 1, 4, 2}.
        InkBox box { 255, 255, 0, 0 };
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                // Byte 3 of each RGBA texel is its alpha.
                if (pixels[((cellY + y) * textureWidth + cellX + x) * 4 + 3] != 0) {
                    box.left = std::min(box.left, static_cast<uint8_t>(x));
                    box.top = std::min(box.top, static_cast<uint8_t>(y));
                    box.right = std::max(box.right, static_cast<uint8_t>(x + 1));
                    box.bottom = std::max(box.bottom, static_cast<uint8_t>(y + 1));
                }
            }
        }
        inkBoxes[c] = box.right == 0 ? InkBox {} : box;
    }
}
