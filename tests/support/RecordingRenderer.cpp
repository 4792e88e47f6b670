/*
 * Records each renderer operation as a Call, keeping its integer arguments, the object passed and
 * copies of list contents, while answering queries from the stored window size. Record appends to
 * calls, and the finders filter that vector by name. Texture ids count up from 1, and each upload
 * replaces the stored pixels for its id.
 */
#include "tests/support/RecordingRenderer.h"

#include "render/Picture.h"
#include "render/ScreenGeometry.h"
#include "render/TextureAtlas.h"

std::string RecordingRenderer::Call::Text() const
{
    std::string text;
    for (const GlyphItem& glyph : glyphs) {
        text.push_back(static_cast<char>(glyph.character));
    }
    return text;
}

// The pointers point into calls: a later Record may reallocate it and leave them dangling.
std::vector<const RecordingRenderer::Call*> RecordingRenderer::CallsNamed(const std::string& name) const
{
    std::vector<const Call*> found;
    for (const Call& call : calls) {
        if (call.name == name) {
            found.push_back(&call);
        }
    }
    return found;
}

size_t RecordingRenderer::Count(const std::string& name) const
{
    return CallsNamed(name).size();
}

std::vector<std::string> RecordingRenderer::TextsDrawn() const
{
    std::vector<std::string> texts;
    for (const Call* call : CallsNamed("RenderText")) {
        texts.push_back(call->Text());
    }
    return texts;
}

// Returns the new last element so callers can fill the fields their operation needs; the reference
// lives only as long as the pointers above.
RecordingRenderer::Call& RecordingRenderer::Record(const std::string& name, std::vector<int64_t> args, const void* object)
{
    Call call;
    call.name = name;
    call.args = std::move(args);
    call.object = object;
    calls.push_back(std::move(call));
    return calls.back();
}

void RecordingRenderer::Setup()
{
    Record("Setup");
}

void RecordingRenderer::SetWindowDimensions(uint16_t width, uint16_t height)
{
    Record("SetWindowDimensions", { width, height });
    windowWidth = width;
    windowHeight = height;
}

void RecordingRenderer::SetFrameSettings(const FrameSettings& settings)
{
    Record("SetFrameSettings", { settings.linearFilter, settings.vsync });
}

uint32_t RecordingRenderer::GenerateTextureId()
{
    // Post-increment: the first id is 1, then 2, and no id is handed out twice.
    const uint32_t id = nextTextureId++;
    Record("GenerateTextureId", { id });
    return id;
}

void RecordingRenderer::LoadPixelDataIntoTexture(uint16_t width, uint16_t height, const uint8_t* pixels, uint32_t textureId)
{
    Record("LoadPixelDataIntoTexture", { width, height, textureId });
    // operator[] creates the entry for a new id and reuses it for a repeated one, so the last
    // upload wins.
    Texture& texture = textures[textureId];
    texture.width = width;
    texture.height = height;
    // Copies width * height * 4 bytes: a 2 x 3 texture needs 24 bytes at pixels.
    texture.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
}

void RecordingRenderer::Prepare2DRendering(bool wide)
{
    Record("Prepare2DRendering", { wide });
}

void RecordingRenderer::Unprepare2DRendering()
{
    Record("Unprepare2DRendering");
}

void RecordingRenderer::Render2DPicture(const Picture* picture, int16_t x, int16_t y)
{
    Record("Render2DPicture", { x, y }, picture);
}

void RecordingRenderer::Render2DPictureSegment(const Picture* picture, int16_t x, int16_t y, uint16_t sourceX,
    uint16_t sourceY, uint16_t width, uint16_t height)
{
    Record("Render2DPictureSegment", { x, y, sourceX, sourceY, width, height }, picture);
}

void RecordingRenderer::Render2DBar(int16_t x, int16_t y, uint16_t width, uint16_t height, int32_t colour)
{
    Record("Render2DBar", { x, y, width, height, colour });
}

void RecordingRenderer::RenderTiles(const TileDrawList& tiles)
{
    Call& call = Record("RenderTiles", {}, &tiles);
    // Tiles are copied because the caller may clear and refill the list after drawing.
    call.tiles = tiles.GetTiles();
    call.atlas = tiles.GetAtlas();
}

void RecordingRenderer::RenderText(const TextDrawList& text)
{
    Call& call = Record("RenderText", {}, &text);
    call.glyphs = text.GetGlyphs();
    call.font = text.GetFont();
}

uint16_t RecordingRenderer::GetWideScreenMargin(float aspectRatioLimit) const
{
    return ComputeWideScreenMargin(windowWidth, windowHeight, aspectRatioLimit);
}

void RecordingRenderer::Render3DScene(const Scene3DDrawList& scene)
{
    Record("Render3DScene", {}, &scene);
}

void RecordingRenderer::RenderTopDownAutomap(const TopDownAutomapDrawList& automap)
{
    Record("RenderTopDownAutomap", {}, &automap);
}

void RecordingRenderer::RenderIsometricAutomap(const IsoAutomapDrawList& automap)
{
    Record("RenderIsometricAutomap", {}, &automap);
}

std::unique_ptr<Picture> RecordingRenderer::CaptureScreenToTexture(uint32_t textureId)
{
    Record("CaptureScreenToTexture", { textureId });
    // Id 0 asks for a fresh id; that GenerateTextureId call is recorded after this one.
    const uint32_t id = textureId != 0 ? textureId : GenerateTextureId();
    // The texture sides round up: an 800 x 600 window gives a 1024 x 1024 texture.
    return std::make_unique<Picture>(id, windowWidth, windowHeight, NextPowerOfTwo(windowWidth), NextPowerOfTwo(windowHeight));
}

void RecordingRenderer::RenderFadeMask(const std::vector<ScreenPixel>& pixels)
{
    // The count goes in args, the pixels themselves into the call.
    Record("RenderFadeMask", { static_cast<int64_t>(pixels.size()) }, &pixels).pixels = pixels;
}

void RecordingRenderer::RenderPictureOutsideFadeMask(const Picture* picture)
{
    Record("RenderPictureOutsideFadeMask", {}, picture);
}
