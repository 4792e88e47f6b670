#pragma once
#include "render/IRenderer.h"
#include "render/ScreenPixel.h"
#include "render/TextDrawList.h"
#include "render/TileDrawList.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// An IRenderer without GL that records every operation with its arguments, for call-level
// tests of whatever draws. Texture ids are handed out from 1 upwards and uploads are kept,
// so the built-in fonts work as on the real renderer. Queries (window size, margin, GL
// strings, support flags) are answered, not recorded.
class RecordingRenderer : public IRenderer {
public:
    struct Call {
        std::string name;                 // the operation's name, e.g. "Render2DBar"
        std::vector<int64_t> args;        // integer and bool arguments in order
        const void* object = nullptr;     // the Picture or draw list passed, if any
        std::vector<GlyphItem> glyphs;    // RenderText: copy of the list's glyphs
        const Font* font = nullptr;       // RenderText: the list's font
        std::vector<TileItem> tiles;      // RenderTiles: copy of the list's tiles
        const TextureAtlas* atlas = nullptr; // RenderTiles: the list's atlas
        std::vector<ScreenPixel> pixels;  // RenderFadeMask: copy of the pixels marked
        std::string Text() const;         // RenderText: the characters of the glyphs in order
    };

    struct Texture {
        uint16_t width = 0;
        uint16_t height = 0;
        std::vector<uint8_t> pixels;
    };

    std::vector<Call> calls;
    std::map<uint32_t, Texture> textures; // by id, the last upload of each

    uint16_t windowWidth = 800;
    uint16_t windowHeight = 600;
    bool vsyncSupported = true;
    bool frameBufferSupported = true;

    // Calls with this name, in order.
    std::vector<const Call*> CallsNamed(const std::string& name) const;
    size_t Count(const std::string& name) const;
    // Every glyph drawn, one string per RenderText call.
    std::vector<std::string> TextsDrawn() const;
    void ClearCalls() { calls.clear(); }

    void Setup() override;
    void SetWindowDimensions(uint16_t width, uint16_t height) override;
    uint16_t GetWindowWidth() const override { return windowWidth; }
    uint16_t GetWindowHeight() const override { return windowHeight; }
    void SetFrameSettings(const FrameSettings& settings) override;
    uint32_t GenerateTextureId() override;
    void LoadPixelDataIntoTexture(uint16_t width, uint16_t height, const uint8_t* pixels, uint32_t textureId) override;
    void Prepare2DRendering(bool wide) override;
    void Unprepare2DRendering() override;
    void Render2DPicture(const Picture* picture, int16_t x, int16_t y) override;
    void Render2DPictureSegment(const Picture* picture, int16_t x, int16_t y, uint16_t sourceX, uint16_t sourceY,
        uint16_t width, uint16_t height) override;
    void Render2DBar(int16_t x, int16_t y, uint16_t width, uint16_t height, int32_t colour) override;
    void RenderTiles(const TileDrawList& tiles) override;
    void RenderText(const TextDrawList& text) override;
    uint16_t GetWideScreenMargin(float aspectRatioLimit) const override;
    void Render3DScene(const Scene3DDrawList& scene) override;
    void RenderTopDownAutomap(const TopDownAutomapDrawList& automap) override;
    void RenderIsometricAutomap(const IsoAutomapDrawList& automap) override;
    std::unique_ptr<Picture> CaptureScreenToTexture(uint32_t textureId) override;
    void RenderFadeMask(const std::vector<ScreenPixel>& pixels) override;
    void RenderPictureOutsideFadeMask(const Picture* picture) override;
    const std::string& GetGraphicsApiVersion() const override { return apiVersion; }
    const std::string& GetGraphicsVendor() const override { return vendor; }
    const std::string& GetGraphicsAdapterModel() const override { return adapterModel; }
    bool IsVSyncSupported() const override { return vsyncSupported; }
    bool IsFrameBufferSupported() const override { return frameBufferSupported; }

private:
    Call& Record(const std::string& name, std::vector<int64_t> args = {}, const void* object = nullptr);

    uint32_t nextTextureId = 1;
    std::string apiVersion = "OpenGL recording";
    std::string vendor = "Hollowdeep";
    std::string adapterModel = "RecordingRenderer";
};
