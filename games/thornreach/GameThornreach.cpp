/*
 * Builds Thornreach's game object over the shared-pages base, handing it a Thornreach saved-game
 * converter, and makes Thornreach's shape intro when the base asks for one.
 */
#include "games/thornreach/GameThornreach.h"

#include "games/thornreach/IntroViewThornreach.h"
#include "games/thornreach/SavedGameConverterThornreach.h"

GameThornreach::GameThornreach(const GameEdition& edition, std::filesystem::path gameFolder, IRenderer* renderer)
    : SharedPagesGame(edition, std::move(gameFolder), renderer,
                      std::make_unique<SavedGameConverterThornreach>())
{
}

std::unique_ptr<IIntroView> GameThornreach::CreateIntroView()
{
    return std::make_unique<IntroViewThornreach>(GetRenderer(), GetGameFolder());
}
