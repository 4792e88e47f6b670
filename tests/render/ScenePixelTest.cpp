#include "render/FizzleFade.h"
#include "render/Font.h"
#include "render/IsoAutomapDrawList.h"
#include "render/Picture.h"
#include "render/RendererOpenGL.h"
#include "render/Scene3DDrawList.h"
#include "render/ScreenGeometry.h"
#include "render/TextureAtlas.h"
#include "render/TopDownAutomapDrawList.h"
#include "tests/support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const ViewArea kView{0, 120, 320, 120};
const Rgb kBlack{0, 0, 0};
const Rgb kBlue{0, 0, 170};
const Rgb kGreen{0, 170, 0};
const Rgb kRed{170, 0, 0};
const Rgb kMagenta{170, 0, 170};
const Rgb kBrown{170, 85, 0};
const Rgb kDarkGrey{85, 85, 85};
const Rgb kYellow{255, 255, 85};
const Rgb kWhite{255, 255, 255};

struct Rgba {
    uint8_t r, g, b, a;
};

// A w x h picture whose pixel colour is chosen per pixel.
template <typename F> std::unique_ptr<Picture> MakePicture(IRenderer& renderer, uint16_t w, uint16_t h, F colourAt)
{
    const uint16_t tw = NextPowerOfTwo(w);
    const uint16_t th = NextPowerOfTwo(h);
    std::vector<uint8_t> pixels(static_cast<size_t>(tw) * th * 4, 0);
    for (uint16_t y = 0; y < h; ++y)
        for (uint16_t x = 0; x < w; ++x) {
            const Rgba c = colourAt(x, y);
            uint8_t* p = &pixels[(static_cast<size_t>(y) * tw + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    const uint32_t id = renderer.GenerateTextureId();
    renderer.LoadPixelDataIntoTexture(tw, th, pixels.data(), id);
    return std::make_unique<Picture>(id, w, h, tw, th);
}

std::unique_ptr<Picture> SolidPicture(IRenderer& renderer, uint16_t w, uint16_t h, Rgb colour)
{
    return MakePicture(renderer, w, h, [colour](int, int) { return Rgba{colour[0], colour[1], colour[2], 255}; });
}

// A font whose glyph 'A' is a solid 8 x 10 block: labels are then easy to find by colour.
std::unique_ptr<Font> BlockFont(IRenderer& renderer)
{
    std::vector<uint8_t> glyphs(256 * 10 * 16, 0);
    for (int row = 0; row < 10; ++row)
        for (int x = 0; x < 8; ++x)
            glyphs[(('A' * 10) + row) * 16 + x] = 1;
    std::array<uint8_t, 256> widths{};
    widths['A'] = 8;
    return std::make_unique<Font>(widths.data(), renderer.BuildFontAtlas(glyphs.data(), 10));
}

bool Near(const Rgb& a, const Rgb& b, int tolerance = 0)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tolerance)
            return false;
    return true;
}

// The top-left window pixel row of a viewport (GL counts from the bottom).
int ViewportTop(const ViewportRect& v, int windowHeight) { return windowHeight - v.y - v.height; }

class ScenePixelTest : public ::testing::Test {
protected:
    static constexpr uint16_t W = 800;
    static constexpr uint16_t H = 600;

    void SetUp() override
    {
        window = std::make_unique<GlTestWindow>(W, H);
        viewport = ComputeViewport(W, H, kClassicAspectRatio, kView);
    }

    RendererOpenGL& R() { return window->Renderer(); }
    Rgb Pixel(int x, int y) { return window->ReadPixel(x, y); }
    // Window pixel of a point of the view given as fractions of the viewport (0..1, top down).
    Rgb ViewPixel(double fx, double fy)
    {
        return Pixel(viewport.x + static_cast<int>(fx * viewport.width),
                     ViewportTop(viewport, H) + static_cast<int>(fy * viewport.height));
    }

    std::unique_ptr<GlTestWindow> window;
    ViewportRect viewport;
};

void FillFloor(FloorAndSkyList& list, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            list.AddTile(MakeTilePosition(static_cast<int16_t>(x), static_cast<int16_t>(y)));
}

// Green floor (colour 2) and blue sky (colour 1) over the tiles from (x0, y0) to before (x1, y1).
void FillGreenFloorBlueSky(FloorAndSkyList& list, int x0, int y0, int x1, int y1)
{
    list.SetFloorColour(2);
    list.SetSkyColour(1);
    FillFloor(list, x0, y0, x1, y1);
}

} // namespace

TEST_F(ScenePixelTest, SkyAboveAndFloorBelowTheHorizonInsideTheViewOnly)
{
    Scene3DDrawList scene(kView);
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 5.5f, 0.0f, false, 25, false, false);
    FillGreenFloorBlueSky(scene.GetFloorAndSky(), -60, -95, 70, 10);
    window->BeginFrame();
    R().Render3DScene(scene);

    for (double fx : {0.02, 0.5, 0.98}) {
        EXPECT_EQ(ViewPixel(fx, 0.02), kBlue) << fx;
        EXPECT_EQ(ViewPixel(fx, 0.45), kBlue) << fx;
        EXPECT_EQ(ViewPixel(fx, 0.55), kGreen) << fx;
        EXPECT_EQ(ViewPixel(fx, 0.98), kGreen) << fx;
    }
    const int top = ViewportTop(viewport, H);
    EXPECT_EQ(Pixel(viewport.x - 1, top + 20), kBlack);
    EXPECT_EQ(Pixel(viewport.x + viewport.width, top + 20), kBlack);
    EXPECT_EQ(Pixel(400, top - 1), kBlack);
    EXPECT_EQ(Pixel(400, top + viewport.height), kBlack);
    EXPECT_EQ(Pixel(viewport.x, top), kBlue);
    EXPECT_EQ(Pixel(viewport.x + viewport.width - 1, top + viewport.height - 1), kGreen);

    // Without sky only the floor is drawn.
    scene.GetFloorAndSky().SetNoSky(true);
    window->BeginFrame();
    R().Render3DScene(scene);
    EXPECT_EQ(ViewPixel(0.5, 0.2), kBlack);
    EXPECT_EQ(ViewPixel(0.5, 0.8), kGreen);

    // Colours beyond the sixteen are drawn black, never read past the colour textures.
    scene.GetFloorAndSky().SetNoSky(false);
    scene.GetFloorAndSky().SetFloorColour(16);
    scene.GetFloorAndSky().SetSkyColour(-1);
    window->BeginFrame();
    R().Prepare2DRendering(false);
    R().Render2DBar(-4, -3, 328, 206, 15);
    R().Render3DScene(scene);
    EXPECT_EQ(ViewPixel(0.5, 0.2), kBlack);
    EXPECT_EQ(ViewPixel(0.5, 0.8), kBlack);
}

TEST_F(ScenePixelTest, WallFaceShowsFromItsFrontWithTheTextureUprightAndIsCulledFromTheBack)
{
    // Left half red, right half yellow, top quarter white: tells left from right and up from down.
    const auto texture = MakePicture(R(), 64, 64, [](int x, int y) {
        if (y < 16)
            return Rgba{255, 255, 255, 255};
        return x < 32 ? Rgba{170, 0, 0, 255} : Rgba{255, 255, 85, 255};
    });
    using Adder = void (Scene3DDrawList::*)(uint16_t, uint16_t, uint32_t);
    const struct {
        const char* side;
        Adder add;
        float frontX, frontY, frontAngle;
        float backX, backY, backAngle;
    } cases[] = {
        {"north", &Scene3DDrawList::AddNorthWallFace, 5.5f, 1.5f, 180.0f, 5.5f, 8.5f, 0.0f},
        {"south", &Scene3DDrawList::AddSouthWallFace, 5.5f, 8.5f, 0.0f, 5.5f, 1.5f, 180.0f},
        {"west", &Scene3DDrawList::AddWestWallFace, 1.5f, 5.5f, 90.0f, 8.5f, 5.5f, 270.0f},
        {"east", &Scene3DDrawList::AddEastWallFace, 8.5f, 5.5f, 270.0f, 1.5f, 5.5f, 90.0f},
    };
    for (const auto& c : cases) {
        Scene3DDrawList scene(kView);
        scene.BeginFrame(kClassicAspectRatio, c.frontX, c.frontY, c.frontAngle, false, 25, false, false);
        (scene.*c.add)(5, 5, texture->GetTextureId());
        window->BeginFrame();
        R().Render3DScene(scene);
        EXPECT_EQ(ViewPixel(0.47, 0.5), kRed) << c.side;
        EXPECT_EQ(ViewPixel(0.53, 0.5), kYellow) << c.side;
        // The texture's top at the top; the face reaches from z 1 to the floor at 2.2.
        EXPECT_EQ(ViewPixel(0.47, 0.2), kWhite) << c.side;
        EXPECT_EQ(ViewPixel(0.47, 0.85), kRed) << c.side;
        EXPECT_EQ(ViewPixel(0.47, 0.93), kBlack) << c.side;
        EXPECT_EQ(ViewPixel(0.47, 0.07), kBlack) << c.side;
        EXPECT_EQ(ViewPixel(0.2, 0.5), kBlack) << c.side;  // the face is one tile wide

        scene.BeginFrame(kClassicAspectRatio, c.backX, c.backY, c.backAngle, false, 25, false, false);
        (scene.*c.add)(5, 5, texture->GetTextureId());
        window->BeginFrame();
        R().Render3DScene(scene);
        EXPECT_EQ(ViewPixel(0.47, 0.5), kBlack) << c.side;
        EXPECT_EQ(ViewPixel(0.53, 0.5), kBlack) << c.side;
    }
}

TEST_F(ScenePixelTest, NearSpritesCoverFarOnesAndTransparentTexelsShowWhatIsBehind)
{
    const auto far = SolidPicture(R(), 64, 64, kRed);
    // Left half transparent, right half blue.
    const auto near = MakePicture(R(), 64, 64, [](int x, int) {
        return x < 32 ? Rgba{255, 255, 255, 0} : Rgba{0, 0, 170, 255};
    });
    Scene3DDrawList scene(kView);
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 9.5f, 0.0f, false, 25, false, false);
    scene.GetFloorAndSky().SetFloorColour(2);
    scene.GetFloorAndSky().SetNoSky(true);
    FillFloor(scene.GetFloorAndSky(), 0, 0, 11, 10);
    // Added near first: only the sort puts the far one first.
    scene.GetSprites().AddSprite(near.get(), 5.5f, 7.5f, 0);
    scene.GetSprites().AddSprite(far.get(), 5.5f, 4.5f, 0);
    scene.SortSprites();
    window->BeginFrame();
    R().Render3DScene(scene);

    // On the horizon: the near sprite's opaque half, then through its clear half the far one.
    EXPECT_EQ(ViewPixel(0.52, 0.5), kBlue);
    EXPECT_EQ(ViewPixel(0.48, 0.5), kRed);
    // Left of the far sprite, inside the near one's clear half: nothing but black above the floor.
    EXPECT_EQ(ViewPixel(0.33, 0.45), kBlack);
    // Below the horizon the clear half shows the floor.
    EXPECT_EQ(ViewPixel(0.33, 0.9), kGreen);
}

TEST_F(ScenePixelTest, SpritesFaceTheCameraOrStandAtTheirFixedAngles)
{
    const auto picture = SolidPicture(R(), 64, 64, kRed);
    // Fraction of the view's height, from the top, at which height z shows at depth 5.
    const double tanHalfFov = std::tan(12.5 * 3.14159265358979 / 180.0);
    const auto rowOf = [&](double z) { return 0.5 - (1.6 - z) / (5.0 * tanHalfFov) / 2.0; };
    const struct {
        float cameraX, cameraY, angle;
        int32_t orientation;
        bool seen;    // edge-on sprites leave nothing on the screen
        bool atTop;   // only camera-facing sprites hang a sixteenth of a tile lower
    } cases[] = {
        {5.5f, 10.5f, 0.0f, 0, true, false},
        {5.5f, 10.5f, 0.0f, 1, true, true},
        {5.5f, 10.5f, 0.0f, 2, false, false},
        {5.5f, 10.5f, 0.0f, 3, true, true},
        {0.5f, 5.5f, 90.0f, 0, true, false},
        {0.5f, 5.5f, 90.0f, 1, false, false},
        {0.5f, 5.5f, 90.0f, 2, true, true},
        {0.5f, 5.5f, 90.0f, 7, false, false}, // any other value stands at 0 degrees
    };
    for (const auto& c : cases) {
        Scene3DDrawList scene(kView);
        scene.BeginFrame(kClassicAspectRatio, c.cameraX, c.cameraY, c.angle, false, 25, false, false);
        scene.GetSprites().AddSprite(picture.get(), 5.5f, 5.5f, c.orientation);
        window->BeginFrame();
        R().Render3DScene(scene);
        const std::string label = std::to_string(c.angle) + " " + std::to_string(c.orientation);
        EXPECT_EQ(ViewPixel(0.505, 0.5), c.seen ? kRed : kBlack) << label;
        EXPECT_EQ(ViewPixel(0.505, rowOf(1.03)), c.atTop ? kRed : kBlack) << label;
        if (c.seen) {
            EXPECT_EQ(ViewPixel(0.505, rowOf(1.09)), kRed) << label;
        }
    }
}

TEST_F(ScenePixelTest, DepthShadingDarkensTheFloorWithDistance)
{
    Scene3DDrawList scene(kView);
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 60.5f, 0.0f, true, 25, false, false);
    scene.GetFloorAndSky().SetFloorColour(15);
    scene.GetFloorAndSky().SetNoSky(true);
    FillFloor(scene.GetFloorAndSky(), 0, 0, 11, 61);
    window->BeginFrame();
    R().Render3DScene(scene);

    // Down the centre column a row's floor point lies at depth 0.6 / tan(angle below the
    // horizon). OpenGL's default material under the white point light 3.8 units above the
    // floor gives 0.2 x 0.2 + 0.2 + 0.8 x cos(incidence).
    const double halfHeight = viewport.height / 2.0;
    const double horizon = ViewportTop(viewport, H) + halfHeight;
    const double tanHalfFov = std::tan(12.5 * 3.14159265358979 / 180.0);
    const int column = viewport.x + viewport.width / 2;
    int last = 256;
    for (double depth : {3.0, 4.5, 7.0, 12.0, 25.0}) {
        const int row = static_cast<int>(horizon + 0.6 / depth / tanHalfFov * halfHeight);
        const double tanBelow = (row + 0.5 - horizon) / halfHeight * tanHalfFov;
        const double d = 0.6 / tanBelow;
        const double light = std::min(1.0, 0.04 + 0.2 + 0.8 * 3.8 / std::sqrt(d * d + 3.8 * 3.8));
        const Rgb seen = Pixel(column, row);
        EXPECT_NEAR(seen[0], light * 255.0, 5.0) << depth;
        EXPECT_EQ(seen[0], seen[2]) << depth;
        EXPECT_LT(seen[0], last) << depth;
        last = seen[0];
    }

    // Coloured floor and sky: each channel is the light times the colour's. The sky plane
    // lies 0.6 above the eye and 2.6 below the light.
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 60.5f, 0.0f, true, 25, false, false);
    scene.GetFloorAndSky().SetFloorColour(6);  // 170, 85, 0
    scene.GetFloorAndSky().SetSkyColour(1);    // 0, 0, 170
    scene.GetFloorAndSky().SetNoSky(false);
    FillFloor(scene.GetFloorAndSky(), 0, 0, 11, 61);
    window->BeginFrame();
    R().Render3DScene(scene);
    for (double depth : {3.0, 7.0, 25.0}) {
        const int below = static_cast<int>(horizon + 0.6 / depth / tanHalfFov * halfHeight);
        const double d = 0.6 / ((below + 0.5 - horizon) / halfHeight * tanHalfFov);
        const double floorLight = 0.24 + 0.8 * 3.8 / std::sqrt(d * d + 3.8 * 3.8);
        const Rgb floorSeen = Pixel(column, below);
        EXPECT_NEAR(floorSeen[0], floorLight * 170.0, 5.0) << depth;
        EXPECT_NEAR(floorSeen[1], floorLight * 85.0, 5.0) << depth;
        EXPECT_EQ(floorSeen[2], 0) << depth;
        const int above = static_cast<int>(2 * horizon) - below - 1; // the mirrored row
        const double skyD = 0.6 / ((horizon - above - 0.5) / halfHeight * tanHalfFov);
        const double skyLight = 0.24 + 0.8 * 2.6 / std::sqrt(skyD * skyD + 2.6 * 2.6);
        const Rgb skySeen = Pixel(column, above);
        EXPECT_EQ(skySeen[0], 0) << depth;
        EXPECT_EQ(skySeen[1], 0) << depth;
        EXPECT_NEAR(skySeen[2], skyLight * 170.0, 5.0) << depth;
    }

    // Without shading the floor is plain white at every depth.
    scene.GetFloorAndSky().SetFloorColour(15);
    scene.GetFloorAndSky().SetNoSky(true);
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 60.5f, 0.0f, false, 25, false, false);
    FillFloor(scene.GetFloorAndSky(), 0, 0, 11, 61);
    window->BeginFrame();
    R().Render3DScene(scene);
    EXPECT_EQ(ViewPixel(0.5, 0.55), kWhite);
    EXPECT_EQ(ViewPixel(0.5, 0.95), kWhite);
}

namespace {

// A scene with fine detail: floor, sky, a one-pixel striped wall and a sprite.
void FillDetailedScene(Scene3DDrawList& scene, uint32_t stripes, const Picture* sprite)
{
    FillGreenFloorBlueSky(scene.GetFloorAndSky(), 0, 0, 11, 11);
    for (uint16_t x = 3; x < 8; ++x)
        scene.AddSouthWallFace(x, 3, stripes);
    scene.GetSprites().AddSprite(sprite, 4.5f, 6.0f, 0);
    scene.SortSprites();
}

// How many logical pixels of the view are not one colour throughout.
int MixedLogicalPixels(GlTestWindow& window, const ViewportRect& viewport, int windowHeight)
{
    const std::vector<uint8_t> frame = window.ReadFrame();
    const int top = ViewportTop(viewport, windowHeight);
    // The 320 x 200 screen with its border spans the window: a logical pixel is
    // W / 328 across and H / 206 down.
    const double perX = window.Width() / 328.0;
    const double perY = window.Height() / 206.0;
    std::vector<int> first(320 * 120, -1);
    std::set<int> mixed;
    for (int y = top; y < top + viewport.height; ++y)
        for (int x = viewport.x; x < viewport.x + viewport.width; ++x) {
            const int lx = static_cast<int>(std::floor((x + 0.5) / perX - 4.0));
            const int ly = static_cast<int>(std::floor((y + 0.5) / perY - 3.0));
            if (lx < 0 || lx >= 320 || ly < 0 || ly >= 120)
                continue;
            const size_t at = (static_cast<size_t>(y) * window.Width() + x) * 3;
            const int colour = frame[at] << 16 | frame[at + 1] << 8 | frame[at + 2];
            int& seen = first[ly * 320 + lx];
            if (seen < 0)
                seen = colour;
            else if (seen != colour)
                mixed.insert(ly * 320 + lx);
        }
    return static_cast<int>(mixed.size());
}

} // namespace

TEST_F(ScenePixelTest, FrameBufferPathDrawsTheViewAtScreenResolutionAndScalesItUp)
{
    ASSERT_TRUE(R().IsFrameBufferSupported());
    const auto stripes = MakePicture(R(), 64, 64, [](int x, int) {
        return x % 2 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
    });
    const auto sprite = SolidPicture(R(), 32, 48, kRed);
    Scene3DDrawList scene(kView);

    // Straight into the window the stripes are finer than a logical pixel.
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 9.5f, 0.0f, false, 25, false, false);
    FillDetailedScene(scene, stripes->GetTextureId(), sprite.get());
    window->BeginFrame();
    R().Render3DScene(scene);
    EXPECT_GT(MixedLogicalPixels(*window, viewport, H), 100);

    scene.BeginFrame(kClassicAspectRatio, 5.5f, 9.5f, 0.0f, false, 25, true, false);
    FillDetailedScene(scene, stripes->GetTextureId(), sprite.get());
    window->BeginFrame();
    R().Render3DScene(scene);
    EXPECT_EQ(MixedLogicalPixels(*window, viewport, H), 0);
    // The same picture: sky on top, floor at the bottom, the sprite in the middle, nothing
    // outside the view area.
    EXPECT_EQ(ViewPixel(0.5, 0.02), kBlue);
    EXPECT_EQ(ViewPixel(0.5, 0.98), kGreen);
    EXPECT_EQ(Pixel(viewport.x - 2, ViewportTop(viewport, H) + 50), kBlack);
    EXPECT_EQ(Pixel(400, ViewportTop(viewport, H) + viewport.height + 3), kBlack);
}

namespace {

// Window pixel (top-down rows) of a point of the isometric map, following the map's
// orthographic box and look-at transform.
std::pair<int, int> IsoToWindow(double px, double py, double pz, double centreX, double centreY, double scale,
                                const ViewportRect& v, int windowHeight)
{
    const double k = 0.57735;
    const double eye[3] = {centreX + k, centreY + k, -1.0 - k};
    const double centre[3] = {centreX, centreY, -1.0};
    double f[3] = {centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]};
    const double fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (double& c : f)
        c /= fl;
    const double up[3] = {0, 0, -1};
    double s[3] = {f[1] * up[2] - f[2] * up[1], f[2] * up[0] - f[0] * up[2], f[0] * up[1] - f[1] * up[0]};
    const double sl = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    for (double& c : s)
        c /= sl;
    const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
    const double d[3] = {px - eye[0], py - eye[1], pz - eye[2]};
    const double vx = s[0] * d[0] + s[1] * d[1] + s[2] * d[2];
    const double vy = u[0] * d[0] + u[1] * d[1] + u[2] * d[2];
    const double r = static_cast<double>(v.width) / v.height;
    const double nx = vx / (6.0 * r * scale);
    const double ny = vy / (4.0 * scale);
    const double wx = v.x + (nx + 1.0) / 2.0 * v.width;
    const double wy = v.y + (ny + 1.0) / 2.0 * v.height;
    return {static_cast<int>(std::floor(wx)), windowHeight - 1 - static_cast<int>(std::floor(wy))};
}

} // namespace

TEST_F(ScenePixelTest, IsometricAutomapPutsTilesFramesWallsArrowAndLabelsWhereTheViewShowsThem)
{
    const auto font = BlockFont(R());
    const auto wall = SolidPicture(R(), 64, 64, kBrown);
    IsoAutomapDrawList map(font.get(), kView);
    map.BeginFrame(kClassicAspectRatio, 0.0f, 0.0f); // centred on (9, 9)
    map.GetFloorAndSky().SetFloorColour(2);
    map.GetFloorAndSky().SetNoSky(true);
    FillFloor(map.GetFloorAndSky(), 4, 4, 14, 14);
    map.AddFramedTile(7, 9, 4, 4);  // plain red
    map.AddFramedTile(11, 9, 5, 1); // blue inside a magenta frame
    map.AddSouthWallFace(9, 12, wall->GetTextureId());
    map.SetPlayerPosition(9.5f, 9.5f, 0.0f);
    map.GetTexts().AddText("A", 15, 9 * 32, 6 * 32);
    window->BeginFrame();
    R().RenderIsometricAutomap(map);

    const auto at = [&](double x, double y, double z) {
        const auto [wx, wy] = IsoToWindow(x, y, z, 9.0, 9.0, 1.0, viewport, H);
        return Pixel(wx, wy);
    };
    EXPECT_EQ(at(5.5, 5.5, 2.2), kGreen);  // a floor tile
    EXPECT_EQ(at(7.5, 9.5, 1.0), kRed);    // the plain tile at the wall-top plane
    EXPECT_EQ(at(11.5, 9.5, 1.0), kBlue);  // the framed tile's fill
    EXPECT_EQ(at(11.1, 9.5, 1.0), kMagenta); // and its frame
    EXPECT_EQ(at(11.5, 9.9, 1.0), kMagenta);
    EXPECT_EQ(at(9.5, 12.0, 1.6), kBrown);  // the south face of wall tile (9, 11)
    EXPECT_EQ(at(9.5, 9.3, 1.0), kYellow);  // the arrow's head points north
    EXPECT_EQ(at(9.5, 9.8, 1.0), kYellow);  // its shaft
    EXPECT_EQ(at(9.8, 9.8, 1.0), kGreen);   // beside the shaft the floor
    {
        const auto [wx, wy] = IsoToWindow(9 * 32 + 4, 6 * 32 + 5, 0.0, 9.0 * 32, 9.0 * 32, 32.0, viewport, H);
        EXPECT_TRUE(Near(Pixel(wx, wy), kWhite, 1)); // the label's block glyph
    }

    // On a yellow floor the arrow turns dark grey.
    map.GetFloorAndSky().SetFloorColour(14);
    window->BeginFrame();
    R().RenderIsometricAutomap(map);
    EXPECT_EQ(at(9.5, 9.3, 1.0), kDarkGrey);
}

TEST_F(ScenePixelTest, TopDownAutomapPutsSquaresPicturesTilesMarkersArrowAndLabelsInTheMapFrame)
{
    const auto font = BlockFont(R());
    const auto wallPicture = SolidPicture(R(), 64, 64, kBrown);
    // Tile 1 of a 16 x 16 atlas is solid magenta.
    TextureAtlas atlas(R().GenerateTextureId(), 16, 16, 28, 28, 2, 2);
    std::vector<uint8_t> image(16 * 16 * 4);
    for (size_t i = 0; i < image.size(); i += 4) {
        image[i] = 170;
        image[i + 1] = 0;
        image[i + 2] = 170;
        image[i + 3] = 255;
    }
    atlas.StoreImage(1, image.data());
    R().LoadPixelDataIntoTexture(atlas.GetTextureWidth(), atlas.GetTextureHeight(), atlas.GetImageData(),
                                 atlas.GetTextureId());

    for (int32_t size : {16, 64}) {
        TopDownAutomapDrawList map(font.get(), kView, &atlas, &atlas);
        map.BeginFrame(kClassicAspectRatio, size, 10.0f, 20.0f);
        map.GetFloorTiles().SetFloorColour(2);
        map.GetUnseenTiles().SetFloorColour(8);
        const int16_t s = static_cast<int16_t>(size);
        map.GetFloorTiles().AddTile(MakeTilePosition(0, 0));
        map.GetFloorTiles().AddTile(MakeTilePosition(s, 0));
        map.GetUnseenTiles().AddTile(MakeTilePosition(2 * s, 0));
        map.AddWallPicture(wallPicture.get(), MakeTilePosition(3 * s, 0));
        map.GetWallTiles().AddTile(4 * s, 0, 1);
        map.AddColourMarker(4, MakeTilePosition(s + s / 4, s / 4));
        map.SetPlayerPosition(12.5f, 21.5f, 0.0f);
        map.GetTextDrawList().AddText("A", 15, 200, 90);
        window->BeginFrame();
        R().RenderTopDownAutomap(map);

        // The map frame is the view area's pixels times size / 16.
        const double frameW = 320.0 * size / 16;
        const double frameH = 120.0 * size / 16;
        const auto at = [&](double x, double y, double fw, double fh) {
            return Pixel(viewport.x + static_cast<int>(x / fw * viewport.width),
                         ViewportTop(viewport, H) + static_cast<int>(y / fh * viewport.height));
        };
        const auto map_at = [&](double x, double y) { return at(x, y, frameW, frameH); };
        EXPECT_EQ(map_at(0.5 * s, 0.5 * s), kGreen) << size;
        EXPECT_EQ(map_at(1.1 * s, 0.1 * s), kGreen) << size;   // beside the marker
        EXPECT_EQ(map_at(1.5 * s, 0.5 * s), kRed) << size;     // the marker, half a tile square
        EXPECT_EQ(map_at(2.5 * s, 0.5 * s), kDarkGrey) << size;
        EXPECT_EQ(map_at(3.5 * s, 0.5 * s), kBrown) << size;   // the picture, its own size
        EXPECT_EQ(map_at(3 * s + 60, 60), kBrown) << size;      // in its own size, not the tile's
        EXPECT_EQ(map_at(4 * s + 8, 8), kMagenta) << size;      // a 16-pixel atlas tile
        EXPECT_EQ(map_at(0.5 * s, 1.5 * s), kBlack) << size;
        // Labels share the map frame with 16-pixel tiles and use half its scale with 64.
        const double textW = size == 64 ? 640.0 : frameW;
        const double textH = size == 64 ? 240.0 : frameH;
        EXPECT_TRUE(Near(at(204, 95, textW, textH), kWhite, 1)) << size; // text white is 255/256
        EXPECT_EQ(at(212.5, 95, textW, textH), kBlack) << size;

        // The arrow only on the large map: player at tile (12.5, 21.5) of origin (10, 20).
        const Rgb head = map_at(2.5 * size, 1.5 * size - 0.25 * size);
        if (size == 64) {
            EXPECT_EQ(head, kYellow);
            EXPECT_EQ(map_at(2.5 * 64, 1.5 * 64 + 0.3 * 64), kYellow);   // shaft
            EXPECT_EQ(map_at(2.5 * 64 + 0.2 * 64, 1.5 * 64 + 0.3 * 64), kBlack);
        } else {
            EXPECT_EQ(head, kBlack);
        }
    }
}

TEST_F(ScenePixelTest, CaptureRestoredOutsideAnEmptyMaskGivesBackTheSamePixels)
{
    window->BeginFrame(true);
    R().Prepare2DRendering(false);
    for (int i = 0; i < 16; ++i)
        R().Render2DBar(static_cast<int16_t>(-4 + i * 21), static_cast<int16_t>(-3 + i * 13), 21, 13, i);
    R().Unprepare2DRendering(); // bars are drawn by then at the latest
    const std::vector<uint8_t> before = window->ReadFrame();
    std::unique_ptr<Picture> capture = R().CaptureScreenToTexture(0);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->GetImageWidth(), W);
    EXPECT_EQ(capture->GetTextureWidth(), 1024);
    EXPECT_EQ(capture->GetTextureHeight(), 1024);

    window->BeginFrame(true);
    R().Prepare2DRendering(false);
    R().RenderPictureOutsideFadeMask(capture.get());
    EXPECT_TRUE(window->ReadFrame() == before);

    const uint32_t id = capture->GetTextureId();
    EXPECT_EQ(R().CaptureScreenToTexture(id)->GetTextureId(), id);
}

// The frame start leaves the depth clear to the first drawing that tests depth; what a
// frame draws must still never meet depth left by an earlier frame.
TEST_F(ScenePixelTest, EveryFrameSeesAClearDepthBufferWhateverTheFramesBeforeDrew)
{
    const auto red = SolidPicture(R(), 64, 64, kRed);
    const auto yellow = SolidPicture(R(), 64, 64, kYellow);
    Scene3DDrawList scene(kView);
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 7.5f, 0.0f, false, 25, false, false);
    scene.AddSouthWallFace(5, 7, red->GetTextureId()); // a tile away
    window->BeginFrame();
    R().Render3DScene(scene);
    ASSERT_EQ(ViewPixel(0.5, 0.5), kRed);

    window->BeginFrame(); // a 2-D frame between them
    R().Prepare2DRendering(false);
    R().Render2DBar(0, 0, 40, 40, 9);

    for (const bool originalResolution : {false, true}) {
        scene.BeginFrame(kClassicAspectRatio, 5.5f, 7.5f, 0.0f, false, 25, originalResolution, false);
        scene.AddSouthWallFace(5, 4, yellow->GetTextureId()); // further than the red face was
        window->BeginFrame();
        R().Render3DScene(scene);
        EXPECT_EQ(ViewPixel(0.5, 0.5), kYellow) << originalResolution;
    }
}

// The view leaves out floor, sky and walls only where it cannot show them: in a closed
// room, every pixel on the edges of the view shows a wall, the floor or the sky, whichever
// way the camera looks and however wide the view is.
TEST_F(ScenePixelTest, NothingTheViewCanShowIsLeftOutAtItsEdges)
{
    const auto red = SolidPicture(R(), 64, 64, kRed);
    const uint32_t wall = red->GetTextureId();
    for (const float aspect : {kClassicAspectRatio, kFitToScreenAspectRatio})
        for (const float angle : {0.0f, 30.0f, 45.0f, 100.0f, 225.0f}) {
            Scene3DDrawList scene(kView);
            scene.BeginFrame(aspect, 12.3f, 12.6f, angle, true, 25, false, false);
            FillGreenFloorBlueSky(scene.GetFloorAndSky(), 1, 1, 24, 24); // tiles 1-23 both ways
            for (uint16_t i = 1; i < 24; ++i) {
                scene.AddSouthWallFace(i, 1, wall);
                scene.AddNorthWallFace(i, 24, wall);
                scene.AddEastWallFace(1, i, wall);
                scene.AddWestWallFace(24, i, wall);
            }
            window->BeginFrame();
            R().Render3DScene(scene);
            const ViewportRect v = ComputeViewport(W, H, aspect, kView);
            const std::vector<uint8_t> frame = window->ReadFrame();
            const auto isBlack = [&frame](int x, int y) {
                const size_t at = (static_cast<size_t>(y) * W + static_cast<size_t>(x)) * 3;
                return frame[at] == 0 && frame[at + 1] == 0 && frame[at + 2] == 0;
            };
            const int top = ViewportTop(v, H);
            int black = 0;
            for (int x = v.x; x < v.x + v.width; ++x)
                black += isBlack(x, top) + isBlack(x, top + v.height - 1);
            for (int y = top; y < top + v.height; ++y)
                black += isBlack(v.x, y) + isBlack(v.x + v.width - 1, y);
            EXPECT_EQ(black, 0) << aspect << " " << angle;
        }
}

// The frame's depth clear is made where a 3-D scene first needs it; a later scene elsewhere
// in the same frame finds its part cleared as well, while the first scene's depth stays, as
// with one clear of the whole window.
TEST_F(ScenePixelTest, LaterScenesOfAFrameFindTheirOwnPartOfTheDepthBufferCleared)
{
    const auto red = SolidPicture(R(), 64, 64, kRed);
    const auto yellow = SolidPicture(R(), 64, 64, kYellow);
    const auto scene = [](const ViewArea& area, uint16_t wallY, uint32_t texture) {
        auto list = std::make_unique<Scene3DDrawList>(area);
        list->BeginFrame(kClassicAspectRatio, 5.5f, 7.5f, 0.0f, false, 25, false, false);
        list->AddSouthWallFace(5, wallY, texture);
        return list;
    };
    window->BeginFrame();
    R().Render3DScene(*scene(kView, 7, red->GetTextureId())); // near depth all over the view

    const auto topHalf = scene(ViewArea{0, 60, 320, 60}, 7, red->GetTextureId());
    const auto farWall = scene(kView, 4, yellow->GetTextureId());
    window->BeginFrame();
    R().Render3DScene(*topHalf);
    R().Render3DScene(*farWall);
    EXPECT_EQ(ViewPixel(0.5, 0.25), kRed);
    EXPECT_EQ(ViewPixel(0.5, 0.75), kYellow);
}

// Texels of alpha 0 on a wall and sprite edges blended under linear filtering leave alpha
// below one in the frame buffer's image; the view stays opaque all the same and shows
// what the direct path shows, never the bar drawn under it.
TEST_F(ScenePixelTest, FrameBufferViewIsOpaqueWhateverAlphaItsDrawingLeaves)
{
    // Left half green with alpha 0, right half blue.
    const auto texture = MakePicture(R(), 64, 64, [](int x, int) {
        return x < 32 ? Rgba{0, 170, 0, 0} : Rgba{0, 0, 170, 255};
    });
    for (const bool linear : {false, true})
        for (const bool originalResolution : {false, true}) {
            Scene3DDrawList scene(kView);
            scene.BeginFrame(kClassicAspectRatio, 5.5f, 7.5f, 0.0f, false, 25, originalResolution, false);
            scene.AddSouthWallFace(5, 5, texture->GetTextureId());
            window->BeginFrame(linear);
            R().Prepare2DRendering(false);
            R().Render2DBar(-4, -3, 328, 206, 4); // red under the view
            R().Render3DScene(scene);
            R().Unprepare2DRendering();
            EXPECT_EQ(ViewPixel(0.45, 0.5), kGreen) << linear << originalResolution;
            EXPECT_EQ(ViewPixel(0.55, 0.5), kBlue) << linear << originalResolution;
            // Where nothing is drawn: the frame buffer's own black, or the bar in the window.
            EXPECT_EQ(ViewPixel(0.2, 0.5), originalResolution ? kBlack : kRed) << linear << originalResolution;
        }
}

// Floor and sky skip the depth test on a freshly cleared depth buffer only: a second scene
// in the same frame keeps its floor behind the first scene's walls.
TEST_F(ScenePixelTest, FloorOfASecondSceneInOneFrameStaysBehindTheFirstScenesWalls)
{
    const auto red = SolidPicture(R(), 64, 64, kRed);
    Scene3DDrawList walls(kView);
    walls.BeginFrame(kClassicAspectRatio, 5.5f, 7.5f, 0.0f, false, 25, false, false);
    walls.AddSouthWallFace(5, 6, red->GetTextureId());
    Scene3DDrawList floor(kView);
    floor.BeginFrame(kClassicAspectRatio, 5.5f, 7.5f, 0.0f, false, 25, false, false);
    FillGreenFloorBlueSky(floor.GetFloorAndSky(), -60, -95, 70, 10);

    window->BeginFrame();
    R().Render3DScene(walls);
    R().Render3DScene(floor);
    EXPECT_EQ(ViewPixel(0.5, 0.8), kRed);
    EXPECT_EQ(ViewPixel(0.5, 0.2), kRed);
    EXPECT_EQ(ViewPixel(0.05, 0.8), kGreen);
    EXPECT_EQ(ViewPixel(0.05, 0.2), kBlue);
}

// The depth clear that a 3-D scene makes never wipes the marks of a running fade.
TEST_F(ScenePixelTest, FadeMarksSurviveTheDepthClearOfALater3DScene)
{
    window->BeginFrame();
    R().Prepare2DRendering(false);
    R().Render2DBar(-4, -3, 328, 206, 15);
    std::unique_ptr<Picture> capture = R().CaptureScreenToTexture(0);
    R().RenderFadeMask({ScreenPixel{160, 100}});

    Scene3DDrawList scene(kView);
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 5.5f, 0.0f, false, 25, false, false);
    FillGreenFloorBlueSky(scene.GetFloorAndSky(), -60, -95, 70, 10);
    window->BeginFrame();
    R().Render3DScene(scene);
    R().Prepare2DRendering(false);
    R().RenderPictureOutsideFadeMask(capture.get());
    // Logical (160, 100) is window pixel (400.x, 300.x) in 800x600; (100, 100) is unmarked.
    EXPECT_EQ(Pixel(401, 301), kGreen);
    EXPECT_EQ(Pixel(253, 301), kWhite);
}

TEST(ScenePixelWideTest, FadeMaskCoversTheSequencePixelsAcrossTheWideScreenMargins)
{
    const uint16_t W = 1920;
    const uint16_t H = 1080;
    GlTestWindow window(W, H);
    RendererOpenGL& r = window.Renderer();
    const Ortho2DBox box = ComputeOrtho2D(W, H, false);
    const auto fullBar = [&](int32_t colour) {
        r.Prepare2DRendering(false);
        r.Render2DBar(static_cast<int16_t>(std::floor(box.left)), -3, static_cast<uint16_t>(std::ceil(box.right - box.left) + 1), 206, colour);
    };
    window.BeginFrame();
    fullBar(4);
    FizzleFade fade;
    fade.CaptureScreen(r);
    EXPECT_FALSE(fade.HasStarted());

    window.BeginFrame();
    fullBar(1);
    r.Prepare2DRendering(false);
    fade.Draw(r, 16);
    EXPECT_TRUE(fade.HasStarted());

    FizzleFade reference;
    reference.CaptureScreen(r);
    std::set<std::pair<int, int>> marked;
    for (const ScreenPixel& p : reference.Advance(16))
        marked.insert({p.x, p.y});
    ASSERT_EQ(marked.size(), 1024u);

    const std::vector<uint8_t> frame = window.ReadFrame();
    int checked = 0;
    int wrong = 0;
    int blueSeen = 0;
    for (int y = 0; y < H; ++y) {
        const double ly = box.top + (y + 0.5) * (box.bottom - box.top) / H;
        if (std::fabs(ly - std::round(ly)) < 0.02)
            continue;
        for (int x = 0; x < W; ++x) {
            const double lx = box.left + (x + 0.5) * (box.right - box.left) / W;
            if (std::fabs(lx - std::round(lx)) < 0.02)
                continue;
            const int column = static_cast<int>(std::floor(lx));
            const int row = static_cast<int>(std::floor(ly));
            const bool expectBlue = row >= 0 && row < 200 && marked.count({((column % 320) + 320) % 320, row}) > 0;
            const uint8_t* p = &frame[(static_cast<size_t>(y) * W + x) * 3];
            const Rgb seen{p[0], p[1], p[2]};
            ++checked;
            blueSeen += expectBlue;
            if (seen != (expectBlue ? kBlue : kRed))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(blueSeen, 1024 * 10);
    EXPECT_GT(checked, W * H / 2);
}

namespace {

struct SequenceCase {
    const char* name;
    bool frameBuffer;
    bool isometric;
};

class SceneSequenceTest : public ScenePixelTest, public ::testing::WithParamInterface<SequenceCase> {};

} // namespace

// 3-D view, 2-D status drawing, an automap and 2-D again in one frame: each must come out as
// it does alone, whatever the one before left switched on.
TEST_P(SceneSequenceTest, EachDrawingIsUnaffectedByTheOneBefore)
{
    const SequenceCase& c = GetParam();
    const auto font = BlockFont(R());
    const auto wall = MakePicture(R(), 64, 64, [](int x, int) {
        return x < 32 ? Rgba{170, 0, 0, 255} : Rgba{255, 255, 85, 255};
    });
    const auto sprite = SolidPicture(R(), 64, 64, kWhite);
    Scene3DDrawList scene(kView);
    scene.BeginFrame(kClassicAspectRatio, 5.5f, 9.5f, 0.0f, true, 25, c.frameBuffer, false);
    FillGreenFloorBlueSky(scene.GetFloorAndSky(), -20, -20, 30, 30);
    scene.AddSouthWallFace(3, 6, wall->GetTextureId());
    scene.GetSprites().AddSprite(sprite.get(), 6.0f, 6.5f, 0);
    scene.SortSprites();

    const std::pair<double, double> samples[] = {{0.05, 0.1}, {0.05, 0.9}, {0.2, 0.5}, {0.3, 0.45}, {0.6, 0.5}, {0.5, 0.3}};
    window->BeginFrame();
    R().Render3DScene(scene);
    std::vector<Rgb> alone;
    for (const auto& [fx, fy] : samples)
        alone.push_back(ViewPixel(fx, fy));

    IsoAutomapDrawList iso(font.get(), kView);
    iso.BeginFrame(kClassicAspectRatio, 0.0f, 0.0f);
    iso.GetFloorAndSky().SetNoSky(true);
    iso.AddFramedTile(12, 7, 4, 4);
    iso.SetPlayerPosition(-50.0f, -50.0f, 0.0f); // arrow out of sight
    TopDownAutomapDrawList topDown(font.get(), kView, nullptr, nullptr);
    topDown.BeginFrame(kClassicAspectRatio, 16, 0.0f, 0.0f);
    topDown.GetFloorTiles().SetFloorColour(4);
    topDown.GetFloorTiles().AddTile(MakeTilePosition(280, 16));

    TextDrawList status(font.get());
    status.AddText("A", 14, 10, 150);
    TextDrawList late(font.get());
    late.AddText("A", 11, 200, 150);

    window->BeginFrame();
    R().Render3DScene(scene);
    R().Prepare2DRendering(false);
    R().Render2DBar(0, 130, 320, 70, 5);
    R().RenderText(status);
    if (c.isometric)
        R().RenderIsometricAutomap(iso);
    else
        R().RenderTopDownAutomap(topDown);
    R().Prepare2DRendering(false);
    R().Render2DBar(280, 140, 30, 30, 6);
    R().RenderText(late);

    for (size_t i = 0; i < alone.size(); ++i)
        EXPECT_EQ(ViewPixel(samples[i].first, samples[i].second), alone[i]) << i;
    const auto logical = [&](double x, double y) {
        return Pixel(static_cast<int>((x + 4) * W / 328.0), static_cast<int>((y + 3) * H / 206.0));
    };
    EXPECT_EQ(logical(100, 190), kMagenta);
    EXPECT_TRUE(Near(logical(14, 155), kYellow, 1));
    EXPECT_EQ(logical(295, 165), kBrown);
    EXPECT_TRUE(Near(logical(204, 155), Rgb{85, 255, 255}, 1));
    if (c.isometric) {
        const auto [wx, wy] = IsoToWindow(12.5, 7.5, 1.0, 9.0, 9.0, 1.0, viewport, H);
        EXPECT_EQ(Pixel(wx, wy), kRed);
    } else {
        EXPECT_EQ(logical(288, 24), kRed);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, SceneSequenceTest,
                         ::testing::Values(SequenceCase{"Direct3DThenIsometric", false, true},
                                           SequenceCase{"Direct3DThenTopDown", false, false},
                                           SequenceCase{"FrameBuffer3DThenIsometric", true, true},
                                           SequenceCase{"FrameBuffer3DThenTopDown", true, false}),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(ScenePixelWideTest, FrameBufferImageCoversTheViewAreaWidenedByTheMargin)
{
    const uint16_t W = 1920;
    const uint16_t H = 1080;
    GlTestWindow window(W, H);
    RendererOpenGL& r = window.Renderer();
    ASSERT_TRUE(r.IsFrameBufferSupported());
    const Ortho2DBox box = ComputeOrtho2D(W, H, false);
    // Window pixel at the centre of a logical pixel.
    const auto logical = [&](double x, double y) {
        return window.ReadPixel(static_cast<int>((x + 0.5 - box.left) * W / (box.right - box.left)),
                                static_cast<int>((y + 0.5 - box.top) * H / (box.bottom - box.top)));
    };
    const struct {
        ViewArea view;
        float limit;
        int margin;
    } cases[] = {
        {ViewArea{0, 144, 264, 144}, kClassicAspectRatio, 0}, // the first game's view: exactly its area
        {kView, kFitToScreenAspectRatio, 55},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(r.GetWideScreenMargin(c.limit), c.margin);
        Scene3DDrawList scene(c.view);
        scene.BeginFrame(c.limit, 5.5f, 5.5f, 0.0f, false, 25, true, false);
        FillGreenFloorBlueSky(scene.GetFloorAndSky(), -80, -95, 90, 10);
        window.BeginFrame();
        r.Render3DScene(scene);
        const int left = -c.margin;
        const int right = c.view.width + c.margin; // exclusive
        const int bottom = c.view.bottom;          // exclusive
        EXPECT_EQ(logical(left, 0), kBlue) << c.margin;
        EXPECT_EQ(logical(right - 1, 0), kBlue) << c.margin;
        EXPECT_EQ(logical(left, bottom - 1), kGreen) << c.margin;
        EXPECT_EQ(logical(right - 1, bottom - 1), kGreen) << c.margin;
        EXPECT_EQ(logical(left - 1, 10), kBlack) << c.margin;
        EXPECT_EQ(logical(right, 10), kBlack) << c.margin;
        EXPECT_EQ(logical(100, bottom), kBlack) << c.margin;
        EXPECT_EQ(logical(100, -1), kBlack) << c.margin;
    }
}
