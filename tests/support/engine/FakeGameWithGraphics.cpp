/*
 * Runs a FakeGame over a renderer supplied by the caller and can mirror several drawing calls into
 * a RecordingRenderer. Each drawing override first records through FakeGame and then, when a
 * recorder is set, appends the same call text as a named entry, so a test can read these calls in
 * one list alongside whatever else that recorder holds.
 */
#include "tests/support/engine/FakeGameWithGraphics.h"

#include "data/GraphicsArchive.h"
#include "tests/support/RecordingRenderer.h"

FakeGameWithGraphics::FakeGameWithGraphics(IRenderer& renderer, int32_t gameId)
    : FakeGame(gameId, &renderer)
{
    GetGraphicsArchive();
}

FakeGameWithGraphics::~FakeGameWithGraphics() = default;

void FakeGameWithGraphics::RecordDrawingInto(RecordingRenderer* recording)
{
    recorder = recording;
}

void FakeGameWithGraphics::Note(const std::string& call)
{
    // With no recorder set, or after RecordDrawingInto(nullptr), calls are kept only in FakeGame's
    // own list.
    if (!recorder)
        return;
    RecordingRenderer::Call noted;
    noted.name = call;
    recorder->calls.push_back(std::move(noted));
}

void FakeGameWithGraphics::DrawStatusBar(uint16_t health, const std::string& statusText,
                                         const PlayerInventory& inventory, uint16_t wideScreenMargin,
                                         float playerAngle, uint8_t levelIndex, uint16_t handCharge, uint32_t score)
{
    FakeGame::DrawStatusBar(health, statusText, inventory, wideScreenMargin, playerAngle, levelIndex, handCharge,
                            score);
    Note("DrawStatusBar(" + std::to_string(health) + "," + statusText + ")");
}

void FakeGameWithGraphics::DrawScrollPage(uint8_t scrollIndex)
{
    FakeGame::DrawScrollPage(scrollIndex);
    Note("DrawScrollPage(" + std::to_string(scrollIndex) + ")");
}

void FakeGameWithGraphics::DrawEndingPicture()
{
    FakeGame::DrawEndingPicture();
    Note("DrawEndingPicture");
}

void FakeGameWithGraphics::DrawHelpPage()
{
    FakeGame::DrawHelpPage();
    Note("DrawHelpPage");
}
