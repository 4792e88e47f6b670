#include "games/thornreach/GameThornreach.h"

#include "games/thornreach/IntroViewThornreach.h"
#include "games/thornreach/SavedGameConverterThornreach.h"
#include "games/thornreach/ThornreachContent.h"
#include "platform/PlayerInput.h"

GameThornreach::GameThornreach(std::filesystem::path gameFolder, IRenderer* renderer)
    : GameBase(ThornreachContent::Get(), std::move(gameFolder), renderer,
               std::make_unique<SavedGameConverterThornreach>())
{
}

std::unique_ptr<IIntroView> GameThornreach::CreateIntroView()
{
    return std::make_unique<IntroViewThornreach>(GetRenderer(), GetGameFolder());
}

// TODO(pages): the status bar, ending picture and controls page below are stand-ins until
// the ones this game shares with Wyrmfallow are wired in here.
void GameThornreach::DrawStatusBar(uint16_t, const std::string&, const PlayerInventory&, uint16_t, float, uint8_t,
                                   uint16_t, uint32_t)
{
}

void GameThornreach::DrawEndingPicture() {}

void GameThornreach::DrawHelpPage() {}

bool GameThornreach::ProcessHelpPageInput(PlayerInput& input) { return input.GetFirstNewlyPressedKey() != 0; }
