#pragma once
#include "engine/GameBase.h"

#include <filesystem>

// The game object of Thornreach (GameId 3). Its content and code table are records; what is
// left here is the intro view and the pages.
class GameThornreach : public GameBase {
public:
    // Reads no file; the archives, audio player and intro view are made on first request.
    GameThornreach(std::filesystem::path gameFolder, IRenderer* renderer);

    void DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                       uint16_t wideScreenMargin, float playerAngle, uint8_t levelIndex, uint16_t handCharge,
                       uint32_t score) override;
    // The game has no scrolls to read.
    void DrawScrollPage(uint8_t) override {}
    void DrawEndingPicture() override;
    void DrawHelpPage() override;
    bool ProcessHelpPageInput(PlayerInput& input) override;

protected:
    std::unique_ptr<IIntroView> CreateIntroView() override;
};
