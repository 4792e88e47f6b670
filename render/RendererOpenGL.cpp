#include "render/RendererOpenGL.h"

#include "platform/Log.h"
#include "render/EgaPalette.h"
#include "render/Font.h"
#include "render/GlHelpers.h"
#include "render/Picture.h"
#include "render/ScreenGeometry.h"
#include "render/TextDrawList.h"
#include "render/TextureAtlas.h"
#include "render/TileDrawList.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>

namespace {
// Takes errors left by earlier, unrelated calls off the queue, so only the next call's own
// error is judged. Bounded: a lost context may report errors forever.
void DrainGlErrors()
{
    for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

const char* GlText(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}

void RendererOpenGL::Setup()
{
    for (int32_t colour = 0; colour < 16; ++colour) {
        colourTextures[colour] = CreateSingleColourTexture(colour);
    }
    vsyncSupported = SDL_GL_SetSwapInterval(0) == 0;
    Log::Instance().Append(vsyncSupported ? "VSync is supported" : "VSync is NOT supported");
    graphicsApiVersion = std::string("OpenGL ") + GlText(GL_VERSION);
    graphicsVendor = GlText(GL_VENDOR);
    graphicsAdapterModel = GlText(GL_RENDERER);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClearStencil(0);
}

uint32_t RendererOpenGL::CreateSingleColourTexture(int32_t colour)
{
    const EgaColour rgb = GetEgaColour(colour);
    uint8_t pixels[8 * 8 * 4];
    for (int i = 0; i < 64; ++i) {
        pixels[i * 4 + 0] = rgb.red;
        pixels[i * 4 + 1] = rgb.green;
        pixels[i * 4 + 2] = rgb.blue;
        pixels[i * 4 + 3] = 255;
    }
    const uint32_t id = GenerateTextureId();
    LoadPixelDataIntoTexture(8, 8, pixels, id);
    return id;
}

uint32_t RendererOpenGL::GetColourTexture(int32_t colour) const
{
    return colourTextures[colour >= 0 && colour < 16 ? colour : 0];
}

void RendererOpenGL::SetWindowDimensions(uint16_t width, uint16_t height)
{
    windowWidth = width;
    windowHeight = height;
}

void RendererOpenGL::SetFrameSettings(const FrameSettings& settings)
{
    DrawPendingBars();
    textureFilter = settings.linearFilter != 0 ? GL_LINEAR : GL_NEAREST;
    const int32_t vsync = settings.vsync != 0 ? 1 : 0;
    if (vsync != swapInterval) {
        SDL_GL_SetSwapInterval(vsync); // a refusal changes nothing; the probe logged support
        swapInterval = vsync;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    frameClearHandedOver = false;
    // Only the 3-D view and the isometric automap test depth, and 2-D drawing never writes
    // it, so the window's depth is cleared when one of them first needs it: a launcher or
    // menu frame then never pays for a depth clear.
    depthClearedRect = ViewportRect{};
}

void RendererOpenGL::HandOverFrameClear()
{
    // Software GL clears only when what it was given is flushed: flushed now, its threads
    // clear the window while this thread prepares the frame's drawing, instead of both
    // waiting for the swap.
    if (!frameClearHandedOver) {
        glFlush();
        frameClearHandedOver = true;
    }
}

void RendererOpenGL::ClearWindowDepthIfPending(const ViewportRect& needed)
{
    depthBufferClean = false;
    const ViewportRect done = depthClearedRect;
    if (needed.x >= done.x && needed.y >= done.y && needed.x + needed.width <= done.x + done.width &&
        needed.y + needed.height <= done.y + done.height)
        return; // already cleared this frame, and maybe drawn into since: as with one whole clear
    if (done.width == 0 || done.height == 0) {
        // The frame's one depth clear, done where it is first needed: software GL clears by
        // writing every pixel, and the 3-D view covers about half of a wide window.
        ClearDepthInRect(needed.x, needed.y, needed.width, needed.height);
        depthClearedRect = needed;
        depthBufferClean = true;
        return;
    }
    // Another part is needed: the rest of the window is cleared now, so the frame ends up
    // with exactly one clear of every pixel, as if the whole window had been cleared at once.
    const int32_t right = done.x + done.width;
    const int32_t top = done.y + done.height;
    ClearDepthInRect(0, 0, windowWidth, done.y);
    ClearDepthInRect(0, top, windowWidth, windowHeight - top);
    ClearDepthInRect(0, done.y, done.x, done.height);
    ClearDepthInRect(right, done.y, windowWidth - right, done.height);
    depthClearedRect = ViewportRect{0, 0, UINT16_MAX, UINT16_MAX};
}

void RendererOpenGL::ClearDepthInRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    glDepthMask(GL_TRUE);
    const bool whole = x <= 0 && y <= 0 && x + width >= windowWidth && y + height >= windowHeight;
    if (!whole) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
    }
    // Depth and stencil share one buffer: clearing depth alone must keep every stencil bit,
    // which software GL does pixel by pixel. While no fade mask is marked the stencil holds
    // nothing anyone reads (a capture clears it before marking starts), so both are cleared
    // together at memset speed.
    glClear(fadeMaskMarked ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!whole)
        glDisable(GL_SCISSOR_TEST);
}

uint32_t RendererOpenGL::GenerateTextureId()
{
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}

void RendererOpenGL::LoadPixelDataIntoTexture(uint16_t width, uint16_t height, const uint8_t* pixels, uint32_t textureId)
{
    DrainGlErrors();
    glBindTexture(GL_TEXTURE_2D, textureId);
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        Log::Instance().FatalError("Error binding texture (id=" + std::to_string(textureId)
            + "): glBindTexture returned " + GetGlErrorName(error));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    error = glGetError();
    if (error != GL_NO_ERROR) {
        Log::Instance().FatalError("Error loading pixel data into texture (id=" + std::to_string(textureId)
            + ";width=" + std::to_string(width) + ";height=" + std::to_string(height)
            + "): glTexImage2D returned " + GetGlErrorName(error));
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void RendererOpenGL::BindTexture(uint32_t textureId)
{
    DrawPendingBars();
    RestoreTexturingAfterBars();
    DrainGlErrors();
    glBindTexture(GL_TEXTURE_2D, textureId);
    if (glGetError() == GL_INVALID_VALUE) {
        Log::Instance().FatalError("Error binding texture (id=" + std::to_string(textureId)
            + "): glBindTexture returned GL_INVALID_VALUE");
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, textureFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, textureFilter);
}

void RendererOpenGL::Set2DStates()
{
    texturingOffForBars = false;
    blendingOffForBars = false;
    glColor4f(1, 1, 1, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Every 2-D quad has one colour at all four corners: flat shading gives the same pixels
    // without interpolating colour per pixel (the 3-D view sets smooth shading itself).
    glShadeModel(GL_FLAT);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The 3-D view leaves its camera in the model-view matrix; 2-D drawing wants none.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
}

void RendererOpenGL::Prepare2DRendering(bool wide)
{
    DrawPendingBars();
    HandOverFrameClear();
    glViewport(0, 0, windowWidth, windowHeight);
    Set2DStates();
    const Ortho2DBox box = ComputeOrtho2D(windowWidth, windowHeight, wide);
    Ortho2D(box.left, box.right, box.bottom, box.top);
    glDisable(GL_LIGHTING);
}

void RendererOpenGL::Prepare2DRenderingInRect(float aspectRatioLimit, const ViewArea& viewArea, uint16_t scale)
{
    DrawPendingBars();
    const ViewportRect viewport = ComputeViewport(windowWidth, windowHeight, aspectRatioLimit, viewArea);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Set2DStates();
    Ortho2D(0, static_cast<double>(viewArea.width) * scale, static_cast<double>(viewArea.bottom) * scale, 0);
    glDisable(GL_LIGHTING);
}

void RendererOpenGL::Unprepare2DRendering()
{
    DrawPendingBars();
    RestoreTexturingAfterBars();
    blendingOffForBars = false;
    glDisable(GL_BLEND);
}

void RendererOpenGL::EnterFlatBarState()
{
    // The real state is asked each time: other drawing may have switched it on in between.
    if (glIsEnabled(GL_TEXTURE_2D)) {
        glDisable(GL_TEXTURE_2D);
        texturingOffForBars = true;
    }
    if (glIsEnabled(GL_BLEND)) {
        glDisable(GL_BLEND);
        blendingOffForBars = true;
    }
}

void RendererOpenGL::RestoreTexturingAfterBars()
{
    if (texturingOffForBars) {
        glEnable(GL_TEXTURE_2D);
        texturingOffForBars = false;
    }
}

void RendererOpenGL::RestoreBlendingAfterBars()
{
    if (blendingOffForBars) {
        glEnable(GL_BLEND);
        blendingOffForBars = false;
    }
}

uint16_t RendererOpenGL::GetWideScreenMargin(float aspectRatioLimit) const
{
    return ComputeWideScreenMargin(windowWidth, windowHeight, aspectRatioLimit);
}

void RendererOpenGL::Render2DPicture(const Picture* picture, int16_t x, int16_t y)
{
    DrawPendingBars();
    if (picture == nullptr) {
        return;
    }
    RestoreBlendingAfterBars();
    BindTexture(picture->GetTextureId());
    const float w = picture->GetImageWidth();
    const float h = picture->GetImageHeight();
    glBegin(GL_QUADS);
    TexturedQuad2D(x, y, x + w, y + h, 0, 0, w / picture->GetTextureWidth(), h / picture->GetTextureHeight());
    glEnd();
}

void RendererOpenGL::Render2DPictureSegment(const Picture* picture, int16_t x, int16_t y, uint16_t sourceX,
    uint16_t sourceY, uint16_t width, uint16_t height)
{
    DrawPendingBars();
    if (picture == nullptr) {
        return;
    }
    RestoreBlendingAfterBars();
    BindTexture(picture->GetTextureId());
    const float tw = picture->GetTextureWidth();
    const float th = picture->GetTextureHeight();
    glBegin(GL_QUADS);
    TexturedQuad2D(x, y, static_cast<float>(x + width), static_cast<float>(y + height), sourceX / tw, sourceY / th,
        (sourceX + width) / tw, (sourceY + height) / th);
    glEnd();
}

void RendererOpenGL::Render2DBar(int16_t x, int16_t y, uint16_t width, uint16_t height, int32_t colour)
{
    if (width == 0 || height == 0) {
        return; // covers no pixel
    }
    if (pendingBars.size() >= kMaxPendingBars) {
        DrawPendingBars(); // cutting is quadratic in the run's length: long runs go in parts
    }
    pendingBars.push_back(BarRect { x, y, x + width, y + height, colour });
}

void RendererOpenGL::DrawPendingBars()
{
    if (pendingBars.empty()) {
        return;
    }
    // Bars are opaque, so a later bar hides what it covers of earlier ones: each bar is cut
    // down to what no later bar covers (menus and the launcher lay bodies under captions and
    // frames). Rectangles that share an edge cover each pixel exactly once, so the pixels
    // are those of drawing every bar whole in order. Drawing in order also keeps any piece
    // left uncut correct; the cap only bounds the work.
    constexpr size_t kMaxPieces = 64;
    // A flat opaque quad in the colour gives the same pixels as its single-colour texture
    // blended over the screen, at a fraction of the fill cost on software GL.
    EnterFlatBarState();
    glBegin(GL_QUADS);
    for (size_t i = 0; i < pendingBars.size(); ++i) {
        barPieces.clear();
        barPieces.push_back(pendingBars[i]);
        for (size_t j = i + 1; j < pendingBars.size() && !barPieces.empty() && barPieces.size() < kMaxPieces; ++j) {
            const BarRect& cover = pendingBars[j];
            const size_t count = barPieces.size();
            for (size_t k = 0; k < count; ++k) {
                const BarRect piece = barPieces[k];
                if (cover.left >= piece.right || cover.right <= piece.left || cover.top >= piece.bottom
                    || cover.bottom <= piece.top) {
                    continue;
                }
                // The piece minus the cover: the strips above and below it, then left and right.
                barPieces[k].right = barPieces[k].left; // emptied; dropped below
                const int32_t top = std::max(piece.top, cover.top);
                const int32_t bottom = std::min(piece.bottom, cover.bottom);
                if (piece.top < cover.top) {
                    barPieces.push_back(BarRect { piece.left, piece.top, piece.right, cover.top, piece.colour });
                }
                if (cover.bottom < piece.bottom) {
                    barPieces.push_back(BarRect { piece.left, cover.bottom, piece.right, piece.bottom, piece.colour });
                }
                if (piece.left < cover.left) {
                    barPieces.push_back(BarRect { piece.left, top, cover.left, bottom, piece.colour });
                }
                if (cover.right < piece.right) {
                    barPieces.push_back(BarRect { cover.right, top, piece.right, bottom, piece.colour });
                }
            }
            std::erase_if(barPieces, [](const BarRect& piece) { return piece.right == piece.left; });
        }
        if (barPieces.empty()) {
            continue;
        }
        const EgaColour rgb = GetEgaColour(pendingBars[i].colour);
        glColor3ub(rgb.red, rgb.green, rgb.blue);
        for (const BarRect& piece : barPieces) {
            TexturedQuad2D(static_cast<float>(piece.left), static_cast<float>(piece.top), static_cast<float>(piece.right),
                static_cast<float>(piece.bottom), 0, 0, 1, 1);
        }
    }
    glEnd();
    glColor3f(1, 1, 1); // 2-D drawing keeps white as its current colour
    pendingBars.clear();
}

void RendererOpenGL::RenderTiles(const TileDrawList& tiles)
{
    DrawPendingBars();
    const TextureAtlas* atlas = tiles.GetAtlas();
    if (tiles.GetTiles().empty() || atlas == nullptr) {
        return;
    }
    RestoreBlendingAfterBars();
    BindTexture(atlas->GetTextureId());
    const float size = atlas->GetImageWidth();
    const float rw = atlas->GetRelativeImageWidth();
    const float rh = atlas->GetRelativeImageHeight();
    glBegin(GL_QUADS);
    for (const TileItem& item : tiles.GetTiles()) {
        const float s0 = atlas->GetTextureCoordinateX(item.tile);
        const float t0 = atlas->GetTextureCoordinateY(item.tile);
        TexturedQuad2D(item.x, item.y, item.x + size, item.y + size, s0, t0, s0 + rw, t0 + rh);
    }
    glEnd();
}

void RendererOpenGL::RenderText(const TextDrawList& text)
{
    DrawPendingBars();
    const Font* font = text.GetFont();
    if (text.GetGlyphs().empty() || font == nullptr) {
        return;
    }
    const TextureAtlas* atlas = font->GetTextureAtlas();
    RestoreBlendingAfterBars();
    BindTexture(atlas->GetTextureId());
    const float imageWidth = atlas->GetImageWidth();
    const float h = atlas->GetImageHeight();
    const float rw = atlas->GetRelativeImageWidth();
    const float rh = atlas->GetRelativeImageHeight();
    const float tw = atlas->GetTextureWidth();
    const float th = atlas->GetTextureHeight();
    constexpr float kColourScale = 0.00390625f; // 1/256: white is drawn as 255/256
    bool first = true;
    int32_t lastColour = 0;
    // Glyph texels are fully opaque or fully transparent. Skipping the transparent ones leaves
    // the same pixels as blending them and saves most of a glyph cell's work; with nearest
    // filtering no texel is in between, so blending can go as well.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    const bool blendForText = textureFilter != GL_NEAREST;
    const bool blendWasOn = glIsEnabled(GL_BLEND);
    if (blendWasOn && !blendForText) {
        glDisable(GL_BLEND);
    }
    glBegin(GL_QUADS);
    for (const GlyphItem& glyph : text.GetGlyphs()) {
        if (first || glyph.colour != lastColour) {
            const EgaColour rgb = GetEgaColour(glyph.colour);
            glColor3f(rgb.red * kColourScale, rgb.green * kColourScale, rgb.blue * kColourScale);
            lastColour = glyph.colour;
            first = false;
        }
        const float s0 = atlas->GetTextureCoordinateX(glyph.character);
        const float t0 = atlas->GetTextureCoordinateY(glyph.character);
        if (blendForText) {
            const float w = font->GetCharacterWidth(glyph.character);
            TexturedQuad2D(glyph.x, glyph.y, glyph.x + w, glyph.y + h, s0, t0, s0 + rw * (w / imageWidth), t0 + rh);
            continue;
        }
        // Nearest filtering samples no texel outside the ink, so a quad around the ink alone
        // gives the same pixels with a fraction of the cell's fragments; blank glyphs such as
        // spaces draw nothing at all.
        const Font::InkBox& ink = font->GetInkBox(glyph.character);
        if (ink.right == ink.left) {
            continue;
        }
        TexturedQuad2D(glyph.x + ink.left, glyph.y + ink.top, glyph.x + ink.right, glyph.y + ink.bottom, s0 + ink.left / tw,
            t0 + ink.top / th, s0 + ink.right / tw, t0 + ink.bottom / th);
    }
    glEnd();
    glDisable(GL_ALPHA_TEST);
    if (blendWasOn && !blendForText) {
        glEnable(GL_BLEND);
    }
    glColor3f(1, 1, 1);
}
