#include "games/wyrmfallow/GameWyrmfallow.h"

#include "games/wyrmfallow/IntroViewWyrmfallow.h"
#include "games/wyrmfallow/SavedGameConverterWyrmfallow.h"
#include "games/wyrmfallow/WyrmfallowContent.h"
#include "platform/PlayerInput.h"

GameWyrmfallow::GameWyrmfallow(std::filesystem::path gameFolder, IRenderer* renderer)
    : GameBase(WyrmfallowContent::Get(), std::move(gameFolder), renderer,
               std::make_unique<SavedGameConverterWyrmfallow>())
{
}

std::unique_ptr<IIntroView> GameWyrmfallow::CreateIntroView()
{
    return std::make_unique<IntroViewWyrmfallow>(GetRenderer(), GetGameFolder());
}

// TODO(pages): the status bar, ending picture and controls page below are stand-ins until
// the ones this game shares with Thornreach are wired in here.
void GameWyrmfallow::DrawStatusBar(uint16_t, const std::string&, const PlayerInventory&, uint16_t, float, uint8_t,
                                   uint16_t, uint32_t)
{
}

void GameWyrmfallow::DrawEndingPicture() {}

void GameWyrmfallow::DrawHelpPage() {}

bool GameWyrmfallow::ProcessHelpPageInput(PlayerInput& input) { return input.GetFirstNewlyPressedKey() != 0; }
