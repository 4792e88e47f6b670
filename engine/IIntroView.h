#pragma once
#include <cstdint>

class IRenderer;

// A game's intro pages, drawn by the running game in its four intro states over a cleared
// 320x200 screen.
class IIntroView {
public:
    explicit IIntroView(IRenderer* renderer) : renderer(renderer) {}
    virtual ~IIntroView() = default;
    IIntroView(const IIntroView&) = delete;
    IIntroView& operator=(const IIntroView&) = delete;

    // The title pages; `timeMs` is the running game's actual time.
    virtual void DrawIntroduction(uint32_t timeMs) = 0;
    virtual void DrawDifficultyQuestion() = 0;
    virtual void DrawNoviceChosen() = 0;
    virtual void DrawWarriorChosen() = 0;
    virtual void DrawLastPicture() = 0;

protected:
    IRenderer* renderer; // borrowed
};
