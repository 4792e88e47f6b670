#include "render/RendererOpenGL.h"

#include "render/Picture.h"
#include "render/ScreenGeometry.h"
#include "render/ScreenPixel.h"
#include "render/TextureAtlas.h"

#include <SDL_opengl.h>

#include <cmath>
#include <cstring>
#include <vector>

std::unique_ptr<Picture> RendererOpenGL::CaptureScreenToTexture(uint32_t textureId)
{
    DrawPendingBars();
    const uint16_t width = windowWidth;
    const uint16_t height = windowHeight;
    const uint16_t textureWidth = NextPowerOfTwo(width);
    const uint16_t textureHeight = NextPowerOfTwo(height);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> window(rowBytes * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, window.data());

    // OpenGL reads bottom row first; the texture's first row is the window's top row.
    std::vector<uint8_t> pixels(static_cast<size_t>(textureWidth) * textureHeight * 4, 0);
    for (uint16_t y = 0; y < height; ++y) {
        uint8_t* row = &pixels[static_cast<size_t>(y) * textureWidth * 4];
        std::memcpy(row, &window[(static_cast<size_t>(height) - 1 - y) * rowBytes], rowBytes);
        // A window without an alpha channel may read back anything there; the capture is
        // drawn blended, so it must be opaque to give back the same pixels.
        for (size_t x = 0; x < width; ++x)
            row[x * 4 + 3] = 255;
    }
    if (textureId == 0)
        textureId = GenerateTextureId();
    LoadPixelDataIntoTexture(textureWidth, textureHeight, pixels.data(), textureId);
    glClear(GL_STENCIL_BUFFER_BIT);
    fadeMaskMarked = false;
    return std::make_unique<Picture>(textureId, width, height, textureWidth, textureHeight);
}

void RendererOpenGL::RenderFadeMask(const std::vector<ScreenPixel>& pixels)
{
    DrawPendingBars();
    fadeMaskMarked = true;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);

    // A pixel of the 320-wide screen is marked in every column of the widened screen that
    // lies a multiple of 320 away, so the fade also reaches the wide-screen margins.
    const Ortho2DBox box = ComputeOrtho2D(windowWidth, windowHeight, false);
    const int32_t left = static_cast<int32_t>(std::floor(box.left));
    const int32_t right = static_cast<int32_t>(std::ceil(box.right));
    glBegin(GL_QUADS);
    for (const ScreenPixel& pixel : pixels) {
        int32_t column = pixel.x;
        while (column >= left + 320)
            column -= 320;
        const float y = pixel.y;
        for (; column < right; column += 320) {
            const float x = static_cast<float>(column);
            glVertex2f(x, y);
            glVertex2f(x + 1, y);
            glVertex2f(x + 1, y + 1);
            glVertex2f(x, y + 1);
        }
    }
    glEnd();

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

void RendererOpenGL::RenderPictureOutsideFadeMask(const Picture* picture)
{
    DrawPendingBars();
    if (!picture)
        return;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    BindTexture(picture->GetTextureId());
    const Ortho2DBox box = ComputeOrtho2D(windowWidth, windowHeight, false);
    const float s = static_cast<float>(picture->GetImageWidth()) / picture->GetTextureWidth();
    const float t = static_cast<float>(picture->GetImageHeight()) / picture->GetTextureHeight();
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex2d(box.left, box.top);
    glTexCoord2f(s, 0); glVertex2d(box.right, box.top);
    glTexCoord2f(s, t); glVertex2d(box.right, box.bottom);
    glTexCoord2f(0, t); glVertex2d(box.left, box.bottom);
    glEnd();
    glDisable(GL_STENCIL_TEST);
}
