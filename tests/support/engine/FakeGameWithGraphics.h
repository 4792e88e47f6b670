#pragma once
#include "tests/support/engine/FakeGame.h"

#include <memory>
#include <string>
#include <vector>

class GraphicsArchive;
class RecordingRenderer;

// A FakeGame that draws: its graphics archive (the generator's small layout: fonts 3-4,
// masked pictures 11-12 with the hand at 11, sprites 13-16, three level texts whose first
// line is flagged) made at once over the given renderer, the radar needle as sprite 13. When a recording renderer is named, the game's own drawing operations
// (status bar, scroll page, ending picture, help page, intro pages) are recorded among its
// calls by name, e.g. "DrawStatusBar(100,Advancing)", so that a test sees them in order.
class FakeGameWithGraphics : public FakeGame {
public:
    static constexpr uint16_t NeedleSprite = 13;

    explicit FakeGameWithGraphics(IRenderer& renderer, int32_t gameId = 1);
    ~FakeGameWithGraphics() override;

    void RecordDrawingInto(RecordingRenderer* recorder);
    GraphicsArchive& Graphics() { return *GetGraphicsArchive(); }

    uint16_t GetRadarNeedleSprite() const override { return NeedleSprite; }
    void DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                       uint16_t wideScreenMargin, float playerAngle, uint8_t levelIndex, uint16_t handCharge,
                       uint32_t score) override;
    void DrawScrollPage(uint8_t scrollIndex) override;
    void DrawEndingPicture() override;
    void DrawHelpPage() override;

    // Records a drawing operation of the game or its intro view.
    void Note(const std::string& call);

protected:
    void NoteIntro(const std::string& call) override { Note(call); }

private:
    RecordingRenderer* recorder = nullptr;
};
