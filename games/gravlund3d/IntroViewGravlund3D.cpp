#include "games/gravlund3d/IntroViewGravlund3D.h"

#include "data/GraphicsArchive.h"
#include "gui/HighScores.h"
#include "render/IRenderer.h"

IntroViewGravlund3D::IntroViewGravlund3D(IRenderer* renderer, GraphicsArchive* graphicsArchive,
                                         HighScores* highScores)
    : IIntroView(renderer), graphicsArchive(graphicsArchive), highScores(highScores)
{
}

void IntroViewGravlund3D::DrawIntroduction(uint32_t timeMs)
{
    if (timeMs < BlackMs) {
        renderer->Render2DBar(0, 0, 320, 200, 0);
        CaptureOnce();
        return;
    }
    DrawPage(timeMs);
    const uint32_t intoPage = timeMs % PageMs;
    if (intoPage < FizzleFade::DurationMs)
        fizzleFade.Draw(*renderer, intoPage);
    else if (intoPage > CaptureAfterMs)
        CaptureOnce();
}

void IntroViewGravlund3D::DrawPage(uint32_t timeMs)
{
    switch (timeMs / PageMs % 3) {
    case 0:
        renderer->Render2DPicture(graphicsArchive->GetPicture(TitlePicture), 0, 0);
        break;
    case 1:
        renderer->Render2DPicture(graphicsArchive->GetPicture(SecondPicture), 0, 0);
        break;
    default:
        highScores->Draw(*renderer, timeMs);
        break;
    }
}

void IntroViewGravlund3D::CaptureOnce()
{
    // A capture restarts the fade from no pixels and only the fade's drawing advances it, so
    // each page (and the first black screen) is kept once, in its first frame past the mark.
    if (fizzleFade.HasStarted())
        fizzleFade.CaptureScreen(*renderer);
}
