#pragma once
#include "gui/GuiElementBase.h"

class HighScores;

// The high-score table as a page element: feeds typed keys to the name being entered and
// answers HighScoreEntered on Return.
class GuiElementHighScores : public GuiElementBase {
public:
    // `time` is a millisecond clock its owner keeps current; it times the cursor's blink.
    GuiElementHighScores(PlayerInput* playerInput, HighScores* highScores, const uint32_t* time);

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;

protected:
    HighScores* highScores;
    const uint32_t* time;
    GuiEvent enteredEvent{GuiEventHighScoreEntered, 0};
};
