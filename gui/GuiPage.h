#pragma once
#include "gui/GuiElementBase.h"

#include <vector>

// One screen of a menu: elements at fixed positions, asked in the order they were added.
// Answers Back on Escape when no element answered.
class GuiPage : public GuiElementBase {
public:
    explicit GuiPage(PlayerInput* playerInput);

    std::unique_ptr<GuiElementBase> OfferChild(std::unique_ptr<GuiElementBase> child, int16_t childX, int16_t childY,
                                               uint16_t parentId) override;
    void SetEnabled(bool isEnabled, uint16_t targetId) override;
    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;

protected:
    struct Entry {
        std::unique_ptr<GuiElementBase> element;
        int16_t x;
        int16_t y;
    };
    std::vector<Entry> children;
    GuiEvent backEvent{GuiEventBack, 0};
};
