#include "render/RendererOpenGL.h"

#include "render/EgaPalette.h"
#include "render/FrameBuffer.h"
#include "render/GlHelpers.h"
#include "render/Picture.h"
#include "render/Scene3DDrawList.h"
#include "render/ScreenGeometry.h"
#include "render/TextureFunctions.h"

#include <SDL_opengl.h>

namespace {

constexpr float kSkyZ = 1.0f;   // sky plane and wall tops
constexpr float kEyeZ = 1.6f;
constexpr float kFloorZ = 2.2f;

} // namespace

RendererOpenGL::RendererOpenGL()
{
    CreateSceneResources();
}

RendererOpenGL::~RendererOpenGL() = default;

void RendererOpenGL::CreateSceneResources()
{
    textureFunctions = std::make_unique<TextureFunctions>();
    frameBuffer = std::make_unique<FrameBuffer>(textureFunctions.get());
}

bool RendererOpenGL::IsFrameBufferSupported() const
{
    return frameBuffer->IsSupported();
}

void RendererOpenGL::Render3DScene(const Scene3DDrawList& list)
{
    DrawPendingBars();
    const ViewArea& view = list.GetViewArea();
    if (list.IsOriginalResolution() && frameBuffer->IsSupported()) {
        const uint16_t margin = GetWideScreenMargin(list.GetAspectRatioLimit());
        const uint16_t fw = static_cast<uint16_t>(2 * margin + view.width);
        const uint16_t fh = view.height;
        frameBuffer->Bind(fw, fh);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        depthBufferClean = true;
        glViewport(0, 0, fw, fh);
        Setup3DProjection(list, fw / (fh * 1.2));
        Draw3DScene(list);
        frameBuffer->Unbind();

        Prepare2DRendering(false);
        BindTexture(frameBuffer->GetColourTextureId());
        // The view is opaque: sprite edges blended under linear filtering leave alpha below
        // one in the image, which must not let the window behind show through (it never
        // does when the view is drawn straight into the window). Unblended is cheaper too.
        glDisable(GL_BLEND);
        const float left = static_cast<float>(view.left) - margin;
        const float top = static_cast<float>(view.bottom) - fh;
        glBegin(GL_QUADS);
        TexturedQuad2D(left, top, left + fw, view.bottom, 0, 1, 1, 0); // the image is stored bottom up
        glEnd();
        glEnable(GL_BLEND);
        return;
    }
    const ViewportRect viewport = ComputeViewport(windowWidth, windowHeight, list.GetAspectRatioLimit(), view);
    ClearWindowDepthIfPending(viewport);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Setup3DProjection(list, static_cast<double>(viewport.width) / static_cast<double>(viewport.height));
    Draw3DScene(list);
}

void RendererOpenGL::Setup3DStates()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glCullFace(GL_FRONT);
    // What 2-D drawing may have left on: the 3-D view sets its own.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_TEXTURE_2D);
    glDepthMask(GL_TRUE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    viewCone.reset();
}

void RendererOpenGL::Setup3DProjection(const Scene3DDrawList& list, double aspect)
{
    Setup3DStates();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    Perspective(list.GetFieldOfView(), aspect, 0.2, 100.0);
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(list.GetCameraAngle(), 0.0f, 0.0f, -1.0f);
    glTranslatef(-list.GetCameraX(), -list.GetCameraY(), -kEyeZ);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // OpenGL would clip away what lies outside the view, but software GL still pays for
    // every vertex and triangle handed to it; the level hands over what it sees all round.
    viewCone.emplace(list.GetCameraX(), list.GetCameraY(), list.GetCameraAngle(), list.GetFieldOfView(), aspect);
}

void RendererOpenGL::Draw3DScene(const Scene3DDrawList& list)
{
    glNormal3f(0.0f, 0.0f, -1.0f);
    EnableDepthShading(list);
    glShadeModel(GL_SMOOTH);
    // Software GL rasterises what was handed over only at a flush: flushing the clears
    // before the view and the floor, sky and walls before the sprites lets its threads fill
    // those while this thread is still preparing what follows, instead of all at the swap.
    glFlush();
    frameClearHandedOver = true;
    RenderFloorAndSky(list.GetFloorAndSky());
    RenderWalls(list.GetWalls());
    glFlush();
    RenderSprites(list.GetSprites());
}

void RendererOpenGL::EnableDepthShading(const Scene3DDrawList& list)
{
    if (!list.IsDepthShadingEnabled())
        return;
    glEnable(GL_LIGHTING);
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Given while the model-view matrix is the identity: a point light in world
    // coordinates, 3.2 units above the eye.
    const GLfloat position[4] = {list.GetCameraX(), list.GetCameraY(), -kEyeZ, 1.0f};
    glLightfv(GL_LIGHT1, GL_AMBIENT, white);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glEnable(GL_LIGHT1);
}

void RendererOpenGL::RenderFloorAndSky(const FloorAndSkyList& list)
{
    glDepthMask(GL_FALSE);
    // On a depth buffer that was just cleared every fragment passes the test, so it can be
    // left off: the same pixels without reading depth, and software GL may then drop the
    // clear of the screen tiles these quads cover whole.
    const bool skipDepthTest = depthBufferClean;
    depthBufferClean = false; // the walls come next
    if (skipDepthTest)
        glDisable(GL_DEPTH_TEST);
    // Floor and sky are single colours. Given as the vertex colour, and under depth shading
    // as the material the light shades, instead of as a one-colour texture, they give the
    // same pixels and spare software GL a texture lookup in every pixel of half the view.
    glDisable(GL_TEXTURE_2D);
    const std::vector<TilePosition>& tiles = list.GetTiles();
    const auto drawPlane = [this, &tiles](float z) {
        glBegin(GL_QUADS);
        for (const TilePosition tile : tiles) {
            const float x = GetTilePositionX(tile);
            const float y = GetTilePositionY(tile);
            if (viewCone && !viewCone->MaySeeTile(x, y))
                continue;
            glVertex3f(x + 1, y, z);
            glVertex3f(x + 1, y + 1, z);
            glVertex3f(x, y + 1, z);
            glVertex3f(x, y, z);
        }
        glEnd();
    };
    SetPlaneColour(list.GetFloorColour());
    drawPlane(kFloorZ);
    if (!list.GetNoSky()) {
        SetPlaneColour(list.GetSkyColour());
        drawPlane(kSkyZ);
    }
    SetPlaneColour(15); // white: walls and sprites show their textures as they are
    glEnable(GL_TEXTURE_2D);
    if (skipDepthTest)
        glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void RendererOpenGL::SetPlaneColour(int32_t colour)
{
    // Colours outside 0-15 are black, like the colour textures they stand for.
    const EgaColour rgb = GetEgaColour(colour >= 0 && colour < 16 ? colour : 0);
    const GLfloat r = rgb.red / 255.0f;
    const GLfloat g = rgb.green / 255.0f;
    const GLfloat b = rgb.blue / 255.0f;
    // OpenGL's default material (ambient 0.2, diffuse 0.8) times the colour: the light
    // then gives what it gave the white material, times the colour, as texturing did.
    const GLfloat ambient[4] = {0.2f * r, 0.2f * g, 0.2f * b, 1.0f};
    const GLfloat diffuse[4] = {0.8f * r, 0.8f * g, 0.8f * b, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glColor4f(r, g, b, 1.0f);
}

void RendererOpenGL::RenderWalls(const WallFaceMap& walls)
{
    glEnable(GL_CULL_FACE);
    for (const auto& [textureId, faces] : walls) {
        if (faces.empty())
            continue;
        BindTexture(textureId);
        glBegin(GL_QUADS);
        for (const FaceSegment& face : faces) {
            if (viewCone && !viewCone->MaySeeFace(face.x1, face.y1, face.x2, face.y2))
                continue;
            glTexCoord2f(1, 1); glVertex3f(face.x1, face.y1, kFloorZ);
            glTexCoord2f(0, 1); glVertex3f(face.x2, face.y2, kFloorZ);
            glTexCoord2f(0, 0); glVertex3f(face.x2, face.y2, kSkyZ);
            glTexCoord2f(1, 0); glVertex3f(face.x1, face.y1, kSkyZ);
        }
        glEnd();
    }
    glDisable(GL_CULL_FACE);
}

void RendererOpenGL::RenderSprites(const SpriteDrawList& list)
{
    const std::vector<SpriteItem>& sprites = list.GetSprites();
    if (sprites.empty())
        return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites are hidden by walls but never hide each other by depth: the list is sorted.
    glDepthMask(GL_FALSE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    uint32_t lastTexture = 0;
    for (const SpriteItem& sprite : sprites) {
        const Picture* picture = sprite.picture;
        if (!picture)
            continue;
        // However the sprite is turned, its quad lies within this square of the floor plan.
        if (viewCone && !viewCone->MaySeeSquare(sprite.x, sprite.y, picture->GetImageWidth() / 128.0f))
            continue;
        glLoadIdentity();
        glTranslatef(sprite.x, sprite.y, 0.0f);
        float angle = 0.0f;
        if (sprite.orientation == 0)
            angle = list.GetCameraAngle();
        else if (sprite.orientation == 3)
            angle = 135.0f;
        else if (sprite.orientation == 2)
            angle = 90.0f;
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        const uint32_t textureId = picture->GetTextureId();
        if (textureId != lastTexture || lastTexture == 0)
            BindTexture(textureId);
        lastTexture = textureId;

        const float imageWidth = picture->GetImageWidth();
        const float imageHeight = picture->GetImageHeight();
        const float halfWidth = imageWidth / 128.0f; // 64 image pixels make one tile
        // Sprites hang from the sky plane; camera-facing ones a sixteenth of a tile lower.
        const float top = kSkyZ + (sprite.orientation == 0 ? 0.0625f : 0.0f);
        const float bottom = top + imageHeight / 64.0f * 1.2f;
        const float s = imageWidth / picture->GetTextureWidth();
        const float t = imageHeight / picture->GetTextureHeight();
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0); glVertex3f(-halfWidth, 0, top);
        glTexCoord2f(s, 0); glVertex3f(halfWidth, 0, top);
        glTexCoord2f(s, t); glVertex3f(halfWidth, 0, bottom);
        glTexCoord2f(0, t); glVertex3f(-halfWidth, 0, bottom);
        glEnd();
    }
    glPopMatrix();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
