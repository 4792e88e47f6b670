#include "games/thornreach/GameThornreach.h"

#include "games/thornreach/IntroViewThornreach.h"
#include "games/thornreach/SavedGameConverterThornreach.h"
#include "games/thornreach/ThornreachContent.h"

GameThornreach::GameThornreach(std::filesystem::path gameFolder, IRenderer* renderer)
    : SharedPagesGame(ThornreachContent::Get(), std::move(gameFolder), renderer,
                      std::make_unique<SavedGameConverterThornreach>())
{
}

std::unique_ptr<IIntroView> GameThornreach::CreateIntroView()
{
    return std::make_unique<IntroViewThornreach>(GetRenderer(), GetGameFolder());
}
