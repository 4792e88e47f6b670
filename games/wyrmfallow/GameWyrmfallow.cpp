/*
 * Builds Wyrmfallow's game object on the shared-pages base, giving it Wyrmfallow's saved-game
 * converter, and makes the intro view when the base asks for one.
 */
#include "games/wyrmfallow/GameWyrmfallow.h"

#include "games/wyrmfallow/IntroViewWyrmfallow.h"
#include "games/wyrmfallow/SavedGameConverterWyrmfallow.h"

GameWyrmfallow::GameWyrmfallow(const GameEdition& edition, std::filesystem::path gameFolder, IRenderer* renderer)
    : SharedPagesGame(edition, std::move(gameFolder), renderer,
                      std::make_unique<SavedGameConverterWyrmfallow>())
{
}

std::unique_ptr<IIntroView> GameWyrmfallow::CreateIntroView()
{
    // Passes the game folder so the intro view can load its SHP picture files from there.
    return std::make_unique<IntroViewWyrmfallow>(GetRenderer(), GetGameFolder());
}
