#include "tests/games/EditionRun.h"

#include "engine/IGame.h"
#include "games/GameEditions.h"
#include "tests/games/GameObjectKit.h"

EditionRun::EditionRun(GameId id, const std::filesystem::path& configFolder)
    : system(configFolder),
      game(FindGameEdition(id)->CreateGame(GeneratedEditionFolder(id), configFolder, &renderer)),
      active(std::make_unique<ActiveGame>(*game, system, input, settings))
{
}

EditionRun::~EditionRun()
{
    End();
}

void EditionRun::End()
{
    active.reset();
    game.reset();
}
