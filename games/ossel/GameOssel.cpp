#include "games/ossel/GameOssel.h"

#include "games/ossel/IntroViewOssel.h"
#include "games/ossel/OsselContent.h"
#include "games/ossel/SavedGameConverterOssel.h"
#include "gui/GuiKeys.h"
#include "platform/PlayerInput.h"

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

// TODO(pages): the five page operations below are stand-ins until the game's status bar,
// scroll, ending and help pages are wired in here.
void GameOssel::DrawStatusBar(uint16_t, const std::string&, const PlayerInventory&, uint16_t, float, uint8_t, uint16_t,
                              uint32_t)
{
}

void GameOssel::DrawScrollPage(uint8_t) {}

void GameOssel::DrawEndingPicture() {}

void GameOssel::DrawHelpPage() {}

bool GameOssel::ProcessHelpPageInput(PlayerInput& input) { return input.IsKeyNewlyPressed(GuiKeys::Escape); }
