/*
 * Draws the two automap views. The isometric one reuses the first-person floor, sky, wall and
 * sprite renderers under an orthographic projection looking down the diagonal. It then adds
 * coloured quads and a player arrow, and redraws the same view scaled by 32 for the text labels.
 * The top-down one draws in 2-D: floor and unseen tiles, wall pictures, wall and actor tiles,
 * colour markers, and the arrow at 64-unit tiles.
 */
#include "render/RendererOpenGL.h"

#include "render/GlHelpers.h"
#include "render/IsoAutomapDrawList.h"
#include "render/Picture.h"
#include "render/ScreenGeometry.h"
#include "render/TopDownAutomapDrawList.h"

#include <SDL_opengl.h>

namespace {

// The eye sits at (k, k, -k) from the target, so its distance is sqrt(3) * 0.57735, about 1.
constexpr double kIsoStep = 0.57735; // square root of 1/3: the view runs along (-1, -1, 1)

// Yellow, or dark grey where the floor itself is yellow or white.
int32_t ArrowColour(int32_t floorColour)
{
    // Floor 14 or 15 gives 8; any other floor, such as 3, gives 14.
    return (floorColour == 14 || floorColour == 15) ? 8 : 14;
}

// Shaft and head of the player arrow, pointing to local -y (north at angle 0).
void DrawArrow(float scale)
{
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1); glVertex3f(0.1f * scale, 0.4f * scale, 0);
    glTexCoord2f(1, 1); glVertex3f(-0.1f * scale, 0.4f * scale, 0);
    glTexCoord2f(1, 0); glVertex3f(-0.1f * scale, 0, 0);
    glTexCoord2f(0, 0); glVertex3f(0.1f * scale, 0, 0);
    glEnd();
    glBegin(GL_TRIANGLES);
    glTexCoord2f(0, 1); glVertex3f(0.4f * scale, 0, 0);
    glTexCoord2f(1, 1); glVertex3f(0, -0.4f * scale, 0);
    glTexCoord2f(1, 0); glVertex3f(-0.4f * scale, 0, 0);
    glEnd();
}

// Applied while the projection matrix is current, so the model-view stays the identity; the up
// vector (0, 0, -1) makes smaller z higher, as with the sky above the floor.
void IsoLookAt(double centreX, double centreY)
{
    LookAt(centreX + kIsoStep, centreY + kIsoStep, -1.0 - kIsoStep, centreX, centreY, -1.0, 0.0, 0.0, -1.0);
}

} // namespace

void RendererOpenGL::RenderIsometricAutomap(const IsoAutomapDrawList& list)
{
    DrawPendingBars();
    const ViewportRect viewport =
        ComputeViewport(windowWidth, windowHeight, list.GetAspectRatioLimit(), list.GetViewArea());
    ClearWindowDepthIfPending(viewport);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    const double r = static_cast<double>(viewport.width) / static_cast<double>(viewport.height);
    const double centreX = list.GetOriginX() + 9.0;
    const double centreY = list.GetOriginY() + 9.0;

    Setup3DStates();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // For a 640 x 400 viewport r is 1.6, so the view spans 19.2 units across, 8 down and ±20 of
    // depth.
    glOrtho(-6.0 * r, 6.0 * r, -4.0, 4.0, -20.0, 20.0);
    IsoLookAt(centreX, centreY);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);

    // Setup3DStates cleared viewCone, so these renderers skip their visibility tests and draw
    // everything.
    RenderFloorAndSky(list.GetFloorAndSky());
    RenderWalls(list.GetWalls());
    RenderColouredQuads(list.GetColouredQuads());
    RenderSprites(list.GetSprites());

    BindTexture(GetColourTexture(ArrowColour(list.GetFloorAndSky().GetFloorColour())));
    glPushMatrix();
    // z 1 is the coloured quads' plane; under the GL_LEQUAL depth test the arrow, drawn later,
    // wins at equal depth.
    glTranslatef(list.GetPlayerX(), list.GetPlayerY(), 1.0f);
    glRotatef(list.GetPlayerAngle(), 0.0f, 0.0f, 1.0f);
    DrawArrow(1.0f);
    glPopMatrix();

    // The labels: the same view with 32 text units to a tile, glyphs in the plane z = 0.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Every bound is the first projection's times 32, so labels land over their tiles; with depth
    // testing off they draw over the whole map.
    glOrtho(-6.0 * r * 32.0, 6.0 * r * 32.0, -128.0, 128.0, -640.0, 640.0);
    IsoLookAt(centreX * 32.0, centreY * 32.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    RenderText(list.GetTexts());
}

void RendererOpenGL::RenderColouredQuads(const ColouredQuadMap& quads)
{
    // Setup3DStates culls front faces, so each quad's winding decides whether it shows; culling is
    // switched off again for later drawing.
    glEnable(GL_CULL_FACE);
    for (const auto& [colour, list] : quads) {
        if (list.empty())
            continue;
        BindTexture(GetColourTexture(colour));
        glBegin(GL_QUADS);
        for (const ColouredQuad& q : list) {
            glTexCoord2f(1, 1); glVertex3f(q.x1, q.y1, 1.0f);
            glTexCoord2f(0, 1); glVertex3f(q.x2, q.y2, 1.0f);
            glTexCoord2f(0, 0); glVertex3f(q.x3, q.y3, 1.0f);
            glTexCoord2f(1, 0); glVertex3f(q.x4, q.y4, 1.0f);
        }
        glEnd();
    }
    glDisable(GL_CULL_FACE);
}

namespace {
// One quad of w x h units from each tile position, showing the bound texture from (0, 0) to
// (s, t).
void DrawQuadsAtTiles(const std::vector<TilePosition>& positions, float w, float h, float s, float t)
{
    // All quads go out in one glBegin block, so the caller must bind the texture beforehand.
    glBegin(GL_QUADS);
    for (const TilePosition position : positions) {
        const float x = GetTilePositionX(position);
        const float y = GetTilePositionY(position);
        TexturedQuad2D(x, y, x + w, y + h, 0, 0, s, t);
    }
    glEnd();
}
} // namespace

void RendererOpenGL::RenderTopDownTiles(const FloorAndSkyList& list, int32_t size)
{
    BindTexture(GetColourTexture(list.GetFloorColour()));
    const float s = static_cast<float>(size);
    DrawQuadsAtTiles(list.GetTiles(), s, s, 1, 1);
}

void RendererOpenGL::RenderTopDownAutomap(const TopDownAutomapDrawList& list)
{
    DrawPendingBars();
    const int32_t size = list.GetTileSize();
    const float limit = list.GetAspectRatioLimit();
    // The last argument is size / 16: 4 for 64-unit tiles, while the labels below use 2.
    Prepare2DRenderingInRect(limit, list.GetViewArea(), static_cast<uint16_t>(size / 16));
    RenderTopDownTiles(list.GetFloorTiles(), size);
    // Unseen tiles come after the floor, in their own list's floor colour.
    RenderTopDownTiles(list.GetUnseenTiles(), size);

    for (const auto& [picture, positions] : list.GetWallPictures()) {
        if (positions.empty() || !picture)
            continue;
        BindTexture(picture->GetTextureId());
        const float w = picture->GetImageWidth();
        const float h = picture->GetImageHeight();
        // Texture coordinates cover only the image within its texture: a 40-wide image in a
        // 64-wide texture gives s = 0.625.
        DrawQuadsAtTiles(positions, w, h, w / picture->GetTextureWidth(), h / picture->GetTextureHeight());
    }

    RenderTiles(list.GetWallTiles());
    RenderTiles(list.GetActorTiles());

    // Tile size less two quarters, with integer division: 64 gives 32, 6 gives 4.
    const float marker = static_cast<float>(size - 2 * (size / 4));
    for (const auto& [colour, positions] : list.GetColourMarkers()) {
        if (positions.empty())
            continue;
        BindTexture(GetColourTexture(colour));
        DrawQuadsAtTiles(positions, marker, marker, 1, 1);
    }

    // The arrow is placed in map units from the origin: a player at x 10.5 with origin 8 lands at
    // 160.
    if (size == 64) {
        BindTexture(GetColourTexture(ArrowColour(list.GetFloorTiles().GetFloorColour())));
        glPushMatrix();
        glTranslatef((list.GetPlayerX() - list.GetOriginX()) * 64.0f, (list.GetPlayerY() - list.GetOriginY()) * 64.0f,
                     1.0f);
        glRotatef(list.GetPlayerAngle(), 0.0f, 0.0f, 1.0f);
        DrawArrow(64.0f);
        glPopMatrix();
        // Labels at half the map's scale.
        Prepare2DRenderingInRect(limit, list.GetViewArea(), 2);
    }
    // At 64-unit tiles the text uses the label setup above; otherwise the map's own.
    RenderText(list.GetTextDrawList());
}
