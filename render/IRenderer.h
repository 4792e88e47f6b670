#pragma once
#include "render/FrameSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Picture;
class Font;
class TextureAtlas;
class TextDrawList;
class TileDrawList;
class Scene3DDrawList;
class TopDownAutomapDrawList;
class IsoAutomapDrawList;
struct ScreenPixel;

// The program's only drawing interface. 2-D drawing happens on the logical screen of 320x200
// pixels (640x200 when wide) between Prepare2DRendering and Unprepare2DRendering; colours
// are EGA indices 0-15. Main thread only, with the GL context current.
class IRenderer {
public:
    IRenderer();
    virtual ~IRenderer();
    IRenderer(const IRenderer&) = delete;
    IRenderer& operator=(const IRenderer&) = delete;

    virtual void Setup() = 0;
    virtual void SetWindowDimensions(uint16_t width, uint16_t height) = 0;
    virtual uint16_t GetWindowWidth() const = 0;
    virtual uint16_t GetWindowHeight() const = 0;
    virtual void SetFrameSettings(const FrameSettings& settings) = 0;
    virtual uint32_t GenerateTextureId() = 0;
    // The pixels (width x height RGBA) are copied; the caller keeps its buffer.
    virtual void LoadPixelDataIntoTexture(uint16_t width, uint16_t height, const uint8_t* pixels, uint32_t textureId) = 0;
    virtual void Prepare2DRendering(bool wide) = 0;
    virtual void Unprepare2DRendering() = 0;
    virtual void Render2DPicture(const Picture* picture, int16_t x, int16_t y) = 0;
    virtual void Render2DPictureSegment(const Picture* picture, int16_t x, int16_t y, uint16_t sourceX,
        uint16_t sourceY, uint16_t width, uint16_t height) = 0;
    virtual void Render2DBar(int16_t x, int16_t y, uint16_t width, uint16_t height, int32_t colour) = 0;
    virtual void RenderTiles(const TileDrawList& tiles) = 0;
    virtual void RenderText(const TextDrawList& text) = 0;
    // Logical pixels the 3-D view may extend beyond the 320-pixel screen on each side.
    virtual uint16_t GetWideScreenMargin(float aspectRatioLimit) const = 0;
    virtual void Render3DScene(const Scene3DDrawList& scene) = 0;
    virtual void RenderTopDownAutomap(const TopDownAutomapDrawList& automap) = 0;
    virtual void RenderIsometricAutomap(const IsoAutomapDrawList& automap) = 0;
    // Texture id 0 asks for a new texture; any other id is reused.
    virtual std::unique_ptr<Picture> CaptureScreenToTexture(uint32_t textureId) = 0;
    virtual void RenderFadeMask(const std::vector<ScreenPixel>& pixels) = 0;
    virtual void RenderPictureOutsideFadeMask(const Picture* picture) = 0;
    virtual const std::string& GetGraphicsApiVersion() const = 0;
    virtual const std::string& GetGraphicsVendor() const = 0;
    virtual const std::string& GetGraphicsAdapterModel() const = 0;
    virtual bool IsVSyncSupported() const = 0;
    virtual bool IsFrameBufferSupported() const = 0;

    // A white glyph atlas (16x16 cells, glyph in the top `height` rows) from a table of
    // 256 glyphs x height rows x 16 bytes, one byte per pixel (non-zero is ink), uploaded.
    std::unique_ptr<TextureAtlas> BuildFontAtlas(const uint8_t* glyphs, uint16_t height);
    // The built-in font of height 7 or 10, built on first request and kept by this renderer
    // (its texture belongs to this renderer's context). Other heights give the 10-pixel font.
    Font* GetDefaultFont(uint16_t height);

private:
    std::unique_ptr<Font> font10;
    std::unique_ptr<Font> font7;
};
