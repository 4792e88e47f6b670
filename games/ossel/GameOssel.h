#pragma once
#include "engine/GameBase.h"
#include "games/ossel/OsselPages.h"

#include <cstdint>
#include <filesystem>
#include <memory>

// The game object of Ossel, both editions: the registry row it is made over tells them apart
// (the v1.13 shareware edition or the full v1.24 one). Its identity, content and code table
// are records; what is left here is the intro view and the pages.
class GameOssel : public GameBase {
public:
    // Made over the edition's registry row, which outlives it. Reads no file; the archives,
    // audio player and intro view are made on first request.
    GameOssel(const GameEdition& edition, std::filesystem::path gameFolder, IRenderer* renderer);

    void DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                       uint16_t wideScreenMargin, float playerAngle, uint8_t levelIndex, uint16_t handCharge,
                       uint32_t score) override;
    void DrawScrollPage(uint8_t scrollIndex) override;
    void DrawEndingPicture() override;
    void DrawHelpPage() override;
    bool ProcessHelpPageInput(PlayerInput& input) override;

protected:
    std::unique_ptr<IIntroView> CreateIntroView() override;

private:
    // Made on first use, when the renderer is there to draw with.
    OsselPages& Pages();

    std::unique_ptr<OsselPages> pages;
};
