#pragma once
#include "engine/GameBase.h"
#include "engine/SharedGamePages.h"

#include <filesystem>
#include <memory>

// A game object whose status bar, ending picture and controls page are the ones the third
// and fourth games share; the game class adds its content and intro view.
class SharedPagesGame : public GameBase {
public:
    void DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                       uint16_t wideScreenMargin, float playerAngle, uint8_t levelIndex, uint16_t handCharge,
                       uint32_t score) override;
    // These games have no scrolls to read.
    void DrawScrollPage(uint8_t) override {}
    void DrawEndingPicture() override;
    void DrawHelpPage() override;
    bool ProcessHelpPageInput(PlayerInput& input) override { return SharedGamePages::ProcessHelpPageInput(input); }

protected:
    using GameBase::GameBase;

private:
    // Made on the first drawing, when the renderer is there to draw with.
    SharedGamePages& Pages();

    std::unique_ptr<SharedGamePages> pages;
};
