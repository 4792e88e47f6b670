/*
 * Predicts the 320x200 logical screen from a RecordingRenderer's recorded 2-D calls and compares
 * that prediction with a captured window image. The free functions map logical coordinates to
 * window pixels through the renderer's own orthographic box. ExpectedScreen keeps one optional
 * colour per logical pixel, and Paint replays calls in order, so later calls overwrite earlier
 * ones. IsEven then selects pixels whose 3x3 neighbourhood has a single colour, and
 * EvenPixelCount, Match and ShareOf look at those pixels only.
 */
#include "tests/app/ExpectedScreen.h"

#include "render/EgaPalette.h"
#include "render/Font.h"
#include "render/Picture.h"
#include "render/ScreenGeometry.h"
#include "render/TextDrawList.h"
#include "render/TextureAtlas.h"
#include "tests/support/RecordingRenderer.h"

#include <algorithm>
#include <cmath>

WindowPoint ToWindowPoint(const WindowImage& image, double x, double y)
{
    const Ortho2DBox box = ComputeOrtho2D(static_cast<uint16_t>(image.width), static_cast<uint16_t>(image.height), false);
    // Each axis is the point's fraction of the box's span times the window size, floored; for a
    // box from 0 to 320 and a 640-wide image, x = 100 gives floor(100 / 320 * 640) = 200.
    return {static_cast<int>(std::floor((x - box.left) / (box.right - box.left) * image.width)),
            static_cast<int>(std::floor((y - box.top) / (box.bottom - box.top) * image.height))};
}

uint32_t LogicalPixel(const WindowImage& image, double x, double y)
{
    // Adding 0.5 samples the logical pixel's centre rather than its top-left corner, which could
    // floor onto a neighbouring window pixel.
    const WindowPoint p = ToWindowPoint(image, x + 0.5, y + 0.5);
    // A point outside the window yields all ones, which no 0xRRGGBB value built here equals.
    if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height)
        return 0xFFFFFFFF;
    return image.At(p.x, p.y);
}

bool LogicalRegionHas(const WindowImage& image, const LogicalRect& area, uint32_t rgb)
{
    // The logical rectangle is converted corner by corner, and the image is searched over the
    // resulting window span.
    const WindowPoint topLeft = ToWindowPoint(image, area.left, area.top);
    const WindowPoint bottomRight = ToWindowPoint(image, area.right, area.bottom);
    return image.Contains(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, rgb);
}

uint32_t EgaRgb(int32_t index)
{
    const EgaColour c = GetEgaColour(index);
    return static_cast<uint32_t>(c.red) << 16 | static_cast<uint32_t>(c.green) << 8 | c.blue;
}

namespace {

// Drops the fourth byte (alpha) of an RGBA texel and packs the rest as 0xRRGGBB.
uint32_t Rgb(const uint8_t* rgba)
{
    return static_cast<uint32_t>(rgba[0]) << 16 | static_cast<uint32_t>(rgba[1]) << 8 | rgba[2];
}

} // namespace

ExpectedScreen::ExpectedScreen(bool blackBackground)
    : pixels(static_cast<size_t>(Width) * Height, blackBackground ? std::optional<uint32_t>(0) : std::nullopt)
{
}

void ExpectedScreen::Put(int x, int y, uint32_t rgb)
{
    // Writes outside the screen are dropped, so partly offscreen calls are clipped.
    if (x >= 0 && y >= 0 && x < Width && y < Height)
        pixels[static_cast<size_t>(y) * Width + x] = rgb;
}

std::optional<uint32_t> ExpectedScreen::At(int x, int y) const
{
    // Off-screen reads are nullopt, so no pixel on the screen's border can pass IsEven.
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return std::nullopt;
    return pixels[static_cast<size_t>(y) * Width + x];
}

void ExpectedScreen::PaintBar(int x, int y, int width, int height, uint32_t rgb)
{
    for (int row = y; row < y + height; row++)
        for (int column = x; column < x + width; column++)
            Put(column, row, rgb);
}

void ExpectedScreen::Paint(const RecordingRenderer& renderer, size_t firstCall)
{
    // Texels of an uploaded texture; those not fully transparent are painted.
    const auto paintTexels = [&](uint32_t textureId, int x, int y, int sourceX, int sourceY, int width, int height,
                                 std::optional<uint32_t> tint) {
        const auto found = renderer.textures.find(textureId);
        if (found == renderer.textures.end())
            return;
        const RecordingRenderer::Texture& texture = found->second;
        for (int row = 0; row < height; row++) {
            for (int column = 0; column < width; column++) {
                const int tx = sourceX + column;
                const int ty = sourceY + row;
                if (tx < 0 || ty < 0 || tx >= texture.width || ty >= texture.height)
                    continue;
                // Four bytes per texel, row-major: tx = 3, ty = 2 in a 16-wide texture starts at
                // (2 * 16 + 3) * 4 = 140.
                const uint8_t* texel = &texture.pixels[(static_cast<size_t>(ty) * texture.width + tx) * 4];
                // Only fully transparent texels are skipped; partly transparent ones are painted
                // at full colour.
                if (texel[3] != 0)
                    Put(x + column, y + row, tint ? *tint : Rgb(texel));
            }
        }
    };
    const auto paintAtlasImage = [&](const TextureAtlas& atlas, uint16_t index, int x, int y, int width,
                                     std::optional<uint32_t> tint) {
        // Indices past the atlas's columns * rows cells are ignored.
        if (index >= static_cast<uint32_t>(atlas.GetColumns()) * atlas.GetRows())
            return;
        const uint8_t* data = atlas.GetImageData();
        const int cellX = atlas.CellX(index);
        const int cellY = atlas.CellY(index);
        // Rows span the whole cell height, while the width comes from the caller, so a glyph can
        // be narrower than its cell.
        for (int row = 0; row < atlas.GetImageHeight(); row++) {
            for (int column = 0; column < width; column++) {
                const int tx = cellX + column;
                const int ty = cellY + row;
                if (tx >= atlas.GetTextureWidth() || ty >= atlas.GetTextureHeight())
                    continue;
                const uint8_t* texel = &data[(static_cast<size_t>(ty) * atlas.GetTextureWidth() + tx) * 4];
                if (texel[3] != 0)
                    Put(x + column, y + row, tint ? *tint : Rgb(texel));
            }
        }
    };

    // Starting at firstCall leaves out calls recorded before the drawing of interest.
    for (size_t i = firstCall; i < renderer.calls.size(); i++) {
        const RecordingRenderer::Call& call = renderer.calls[i];
        if (call.name == "Render2DPicture" && call.object) {
            const auto* picture = static_cast<const Picture*>(call.object);
            paintTexels(picture->GetTextureId(), static_cast<int>(call.args[0]), static_cast<int>(call.args[1]), 0, 0,
                        picture->GetImageWidth(), picture->GetImageHeight(), std::nullopt);
        } else if (call.name == "Render2DPictureSegment" && call.object) {
            const auto* picture = static_cast<const Picture*>(call.object);
            // For segments, args 2 to 5 are the source x, y, width and height within the picture's
            // texture.
            paintTexels(picture->GetTextureId(), static_cast<int>(call.args[0]), static_cast<int>(call.args[1]),
                        static_cast<int>(call.args[2]), static_cast<int>(call.args[3]), static_cast<int>(call.args[4]),
                        static_cast<int>(call.args[5]), std::nullopt);
        } else if (call.name == "Render2DBar") {
            PaintBar(static_cast<int>(call.args[0]), static_cast<int>(call.args[1]), static_cast<int>(call.args[2]),
                     static_cast<int>(call.args[3]), EgaRgb(static_cast<int32_t>(call.args[4])));
        } else if (call.name == "RenderTiles" && call.atlas) {
            for (const TileItem& tile : call.tiles)
                paintAtlasImage(*call.atlas, tile.tile, tile.x, tile.y, call.atlas->GetImageWidth(), std::nullopt);
        } else if (call.name == "RenderText" && call.font && call.font->GetTextureAtlas()) {
            for (const GlyphItem& glyph : call.glyphs)
                paintAtlasImage(*call.font->GetTextureAtlas(), glyph.character, glyph.x, glyph.y,
                                std::min<int>(call.font->GetCharacterWidth(glyph.character),
                                              call.font->GetTextureAtlas()->GetImageWidth()),
                                EgaRgb(glyph.colour));
        }
    }
}

bool ExpectedScreen::IsEven(int x, int y) const
{
    const std::optional<uint32_t> centre = At(x, y);
    if (!centre)
        return false;
    // The centre is compared with itself too, which is harmless; any neighbour that differs or is
    // unpainted rejects the pixel.
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (At(x + dx, y + dy) != centre)
                return false;
    return true;
}

size_t ExpectedScreen::EvenPixelCount(const LogicalRect& area) const
{
    size_t count = 0;
    // Area bounds are truncated to int, with right and bottom exclusive.
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); y++)
        for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); x++)
            count += IsEven(x, y) ? 1 : 0;
    return count;
}

double ExpectedScreen::Match(const WindowImage& image, const LogicalRect& area) const
{
    size_t compared = 0;
    size_t matched = 0;
    // Stepping by 2 samples every second pixel each way, about a quarter of the area.
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); y += 2) {
        for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); x += 2) {
            if (!IsEven(x, y))
                continue;
            compared++;
            // IsEven has already confirmed a value at (x, y); window colours are matched by
            // closeness, not equality.
            matched += IsNearColour(LogicalPixel(image, x, y), *At(x, y)) ? 1 : 0;
        }
    }
    // With no even pixels the result is 0, so an unpainted area never passes as matching.
    return compared == 0 ? 0.0 : static_cast<double>(matched) / static_cast<double>(compared);
}

double ExpectedScreen::ShareOf(uint32_t rgb, const LogicalRect& area) const
{
    size_t even = 0;
    size_t ofColour = 0;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); y++) {
        for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); x++) {
            if (!IsEven(x, y))
                continue;
            even++;
            // The colour must be exactly rgb here, unlike the tolerance used in Match.
            ofColour += *At(x, y) == rgb ? 1 : 0;
        }
    }
    return even == 0 ? 0.0 : static_cast<double>(ofColour) / static_cast<double>(even);
}
