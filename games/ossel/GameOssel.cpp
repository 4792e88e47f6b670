/*
 * Builds Ossel's game object over the shared base and picks the saved-game converter's data by
 * edition. Drawing of the status bar, scroll pages, ending picture and help page, and the help
 * page's input, all go to a single OsselPages that is made on the first call needing it and kept
 * after that.
 */
#include "games/ossel/GameOssel.h"

#include "games/ossel/IntroViewOssel.h"
#include "games/ossel/OsselDataFiles.h"
#include "games/ossel/SavedGameConverterOssel.h"

// Only the OsselV113 edition takes the shareware data; every other edition id takes the full
// edition's.
GameOssel::GameOssel(const GameEdition& edition, std::filesystem::path gameFolder, IRenderer* renderer)
    : GameBase(edition, std::move(gameFolder), renderer,
               std::make_unique<SavedGameConverterOssel>(edition.id == GameId::OsselV113
                                                              ? OsselDataFiles::SharewareEdition
                                                              : OsselDataFiles::FullEdition))
{
}

std::unique_ptr<IIntroView> GameOssel::CreateIntroView()
{
    return std::make_unique<IntroViewOssel>(GetRenderer(), GetGameFolder());
}

// The unnamed parameters are ignored, because Ossel's status bar is drawn from health, status text
// and inventory alone.
void GameOssel::DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                              uint16_t, float, uint8_t, uint16_t, uint32_t)
{
    Pages().DrawStatusBar(*GetGraphicsArchive(), health, statusText, inventory);
}

void GameOssel::DrawScrollPage(uint8_t scrollIndex) { Pages().DrawScrollPage(*GetGraphicsArchive(), scrollIndex); }

void GameOssel::DrawEndingPicture() { Pages().DrawEndingPicture(*GetGraphicsArchive()); }

void GameOssel::DrawHelpPage() { Pages().DrawHelpPage(*GetGraphicsArchive()); }

bool GameOssel::ProcessHelpPageInput(PlayerInput& input) { return Pages().ProcessHelpPageInput(input); }

OsselPages& GameOssel::Pages()
{
    if (!pages)
        pages = std::make_unique<OsselPages>(*GetRenderer(), GetGameFolder());
    return *pages;
}
