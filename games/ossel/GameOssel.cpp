#include "games/ossel/GameOssel.h"

#include "games/ossel/IntroViewOssel.h"
#include "games/ossel/OsselContent.h"
#include "games/ossel/SavedGameConverterOssel.h"

GameOssel::GameOssel(int32_t version, std::filesystem::path gameFolder, IRenderer* renderer)
    : GameBase(OsselContent::Get(version), std::move(gameFolder), renderer,
               std::make_unique<SavedGameConverterOssel>(version)),
      version(version)
{
}

std::unique_ptr<IIntroView> GameOssel::CreateIntroView()
{
    return std::make_unique<IntroViewOssel>(GetRenderer(), GetGameFolder());
}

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
