#pragma once
#include "render/DrawListTypes.h"
#include "render/IRenderer.h"
#include "render/PlanViewCone.h"
#include "render/ScreenGeometry.h"
#include "render/ViewArea.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FloorAndSkyList;
class FrameBuffer;
class SpriteDrawList;
class TextureFunctions;

// IRenderer on OpenGL 1.x in immediate mode. Needs a current GL context from construction on.
// Each drawing operation sets the GL state it needs; the only state kept between them is
// whether bars left texturing and blending off (see EnterFlatBarState) and the bars not yet
// drawn: a run of bars is held back until the next other call (at the latest
// Unprepare2DRendering), so that what a later bar covers is never filled twice.
class RendererOpenGL : public IRenderer {
public:
    RendererOpenGL();
    ~RendererOpenGL() override;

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
    const std::string& GetGraphicsApiVersion() const override { return graphicsApiVersion; }
    const std::string& GetGraphicsVendor() const override { return graphicsVendor; }
    const std::string& GetGraphicsAdapterModel() const override { return graphicsAdapterModel; }
    bool IsVSyncSupported() const override { return vsyncSupported; }
    bool IsFrameBufferSupported() const override;

    // 2-D drawing inside a view area's viewport, in its own pixels times `scale`.
    void Prepare2DRenderingInRect(float aspectRatioLimit, const ViewArea& viewArea, uint16_t scale);
    // Binds for drawing and applies the present texture filter; a texture GL rejects is fatal.
    void BindTexture(uint32_t textureId);
    uint32_t GetColourTexture(int32_t colour) const;

private:
    uint32_t CreateSingleColourTexture(int32_t colour);
    // The frame's depth clear, put off from SetFrameSettings until drawing into the window
    // first tests depth.
    void ClearWindowDepthIfPending(const ViewportRect& needed);
    void ClearDepthInRect(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetPlaneColour(int32_t colour);
    // Flushes once per frame, after the frame's clears and before its first drawing.
    void HandOverFrameClear();
    void Set2DStates();
    // Bars switch texturing and blending off and leave them off for the next bar, since
    // switching state per bar costs more than the bar itself on software GL; whatever draws
    // textures next switches them back on.
    void EnterFlatBarState();
    void RestoreTexturingAfterBars();
    void RestoreBlendingAfterBars();
    // Draws the held-back bars, each without the parts that later ones cover. Every public
    // operation but Render2DBar calls it first, so the order of drawing stays the callers'.
    void DrawPendingBars();
    // The 3-D scene, automap and fade resources are made and released next to their drawing.
    void CreateSceneResources();
    // 3-D view and isometric automap.
    void Setup3DStates();
    void Setup3DProjection(const Scene3DDrawList& scene, double aspect);
    void Draw3DScene(const Scene3DDrawList& scene);
    void EnableDepthShading(const Scene3DDrawList& scene);
    void RenderFloorAndSky(const FloorAndSkyList& list);
    void RenderWalls(const WallFaceMap& walls);
    void RenderSprites(const SpriteDrawList& list);
    void RenderColouredQuads(const ColouredQuadMap& quads);
    void RenderTopDownTiles(const FloorAndSkyList& list, int32_t size);

    uint16_t windowWidth = 800;
    uint16_t windowHeight = 600;
    std::array<uint32_t, 16> colourTextures {};
    int32_t textureFilter = 9729; // GL_LINEAR
    int32_t swapInterval = -1;
    bool vsyncSupported = false;
    bool texturingOffForBars = false;
    bool blendingOffForBars = false;
    // The part of the window whose depth needs no clear in this frame: empty when the frame
    // begins, the viewport of the first scene that tests depth, then all of the window (also
    // before the first frame, which has nothing to clear).
    ViewportRect depthClearedRect{0, 0, UINT16_MAX, UINT16_MAX};
    bool frameClearHandedOver = true;
    struct BarRect {
        int32_t left;
        int32_t top;
        int32_t right;
        int32_t bottom;
        int32_t colour;
    };
    static constexpr size_t kMaxPendingBars = 256;
    // Kept between frames so a frame allocates nothing for its bars.
    std::vector<BarRect> pendingBars;
    std::vector<BarRect> barPieces;
    // What the 3-D view being drawn can show (none for the isometric automap).
    std::optional<PlanViewCone> viewCone;
    // Whether the depth buffer being drawn into holds nothing but its clear value.
    bool depthBufferClean = false;
    // Whether the stencil may hold fade-mask marks (from the first mark to the next capture).
    // Before the first mark nothing reads the stencil: the fade's capture clears it first.
    bool fadeMaskMarked = false;
    std::string graphicsApiVersion;
    std::string graphicsVendor;
    std::string graphicsAdapterModel;
    std::unique_ptr<TextureFunctions> textureFunctions;
    std::unique_ptr<FrameBuffer> frameBuffer;
};
