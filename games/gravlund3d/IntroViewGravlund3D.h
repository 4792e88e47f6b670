#pragma once
#include "engine/IIntroView.h"
#include "render/FizzleFade.h"

#include <cstdint>

class GraphicsArchive;
class HighScores;

// Gravlund 3-D's title cycle: the title picture, a second picture and the high-score table,
// five seconds each, every page dissolving in over the one before. The game asks for the
// difficulty in its own menu, so the other intro pages draw nothing.
class IntroViewGravlund3D : public IIntroView {
public:
    static constexpr uint16_t TitlePicture = 21;
    static constexpr uint16_t SecondPicture = 22;
    static constexpr uint32_t PageMs = 5000;
    static constexpr uint32_t BlackMs = 100;       // the screen stays black this long first
    static constexpr uint32_t CaptureAfterMs = 4000; // into a page, the screen is kept to fade from

    // The archive and the high scores are the game object's and outlive the view.
    IntroViewGravlund3D(IRenderer* renderer, GraphicsArchive* graphicsArchive, HighScores* highScores);

    void DrawIntroduction(uint32_t timeMs) override;
    void DrawDifficultyQuestion() override {}
    void DrawNoviceChosen() override {}
    void DrawWarriorChosen() override {}
    void DrawLastPicture() override {}

private:
    void DrawPage(uint32_t timeMs);
    void CaptureOnce();

    GraphicsArchive* graphicsArchive; // borrowed
    HighScores* highScores;           // borrowed
    FizzleFade fizzleFade;
};
