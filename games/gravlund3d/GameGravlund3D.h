#pragma once
#include "engine/GameBase.h"
#include "games/gravlund3d/Gravlund3DPages.h"
#include "gui/HighScores.h"

#include <array>
#include <filesystem>
#include <memory>

// The game object of Gravlund 3-D. Besides what the other games have it owns the
// high-score table, read from CONFIG.G3D when it is made and written back to the
// configuration folder when it goes, and brings its own menu and placement.
class GameGravlund3D : public GameBase {
public:
    // Reads CONFIG.G3D from the configuration folder, else from the game folder; when both
    // are refused the default table stays. A refused file in the configuration folder is
    // renamed out of the way first, so writing the table back never destroys it; one that
    // cannot be read, or is read-only, is left as it is and not written. The edition's registry
    // row outlives the object.
    GameGravlund3D(const GameEdition& edition, std::filesystem::path gameFolder,
                   std::filesystem::path configurationFolder, IRenderer* renderer);
    // Writes the table to the configuration folder before anything else goes; when the table
    // changed in this run and cannot be written, the log says so and why.
    ~GameGravlund3D() override;

    std::unique_ptr<IMenu> CreateMenu(Settings& settings, PlayerInput& input, std::vector<std::string>& savedGameNames,
                                      DosSavedGameList* dosSavedGames) override;

    void DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                       uint16_t wideScreenMargin, float playerAngle, uint8_t levelIndex, uint16_t handCharge,
                       uint32_t score) override;
    void DrawScrollPage(uint8_t scrollIndex) override;
    void DrawEndingPicture() override;
    // The game has no help page.
    void DrawHelpPage() override {}
    bool ProcessHelpPageInput(PlayerInput& input) override;

    HighScores& GetHighScores() { return *highScores; }

protected:
    void PlaceObject(Level& level, uint16_t x, uint16_t y, uint16_t value, int32_t difficulty) override;
    std::unique_ptr<IIntroView> CreateIntroView() override;
    void GraphicsArchiveMade(GraphicsArchive& archive) override;

private:
    void LoadHighScores();
    void SaveHighScores() const;
    // False when a refused file is read-only or could not be moved aside, and must not be
    // written over.
    bool KeepRefusedConfigAside();
    // Made on first use, when the renderer is there to draw with.
    Gravlund3DPages& Pages();

    const std::filesystem::path configurationFolder;
    std::unique_ptr<HighScores> highScores;
    // The table as this run found it, to tell at exit whether it holds anything new.
    std::array<HighScoreEntry, HighScores::entryCount> entriesAtStart;
    bool mayWriteConfig = true;
    std::unique_ptr<Gravlund3DPages> pages;
};
