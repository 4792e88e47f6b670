#include "render/Picture.h"
#include "render/RendererOpenGL.h"

// The 3-D scene, automaps, frame buffer, screen capture and fade mask. Not drawn yet: every
// operation here is a no-op until those drawings exist.

RendererOpenGL::RendererOpenGL()
{
    CreateSceneResources();
}

RendererOpenGL::~RendererOpenGL() = default;

void RendererOpenGL::CreateSceneResources()
{
}

bool RendererOpenGL::IsFrameBufferSupported() const
{
    return false;
}

void RendererOpenGL::Render3DScene(const Scene3DDrawList&)
{
}

void RendererOpenGL::RenderTopDownAutomap(const TopDownAutomapDrawList&)
{
}

void RendererOpenGL::RenderIsometricAutomap(const IsoAutomapDrawList&)
{
}

std::unique_ptr<Picture> RendererOpenGL::CaptureScreenToTexture(uint32_t)
{
    return nullptr;
}

void RendererOpenGL::RenderFadeMask(const std::vector<ScreenPixel>&)
{
}

void RendererOpenGL::RenderPictureOutsideFadeMask(const Picture*)
{
}
