/*
 * Turns a looked-up edition into a game object. It ends through the log's fatal error when there
 * is no edition, no factory, or a factory that returns nothing.
 */
#include "platform/app/GameStart.h"

#include "engine/IGame.h"
#include "engine/GameEdition.h"
#include "platform/Log.h"

#include <string>

std::unique_ptr<IGame> CreateChosenGame(const GameEdition* edition, GameId id, const std::filesystem::path& gameFolder,
                                        const std::filesystem::path& configFolder, IRenderer* renderer)
{
    if (!edition)
        Log::Instance().FatalError("Failed to start the game: no edition has the game id " +
                                   std::to_string(static_cast<int>(id)));
    std::unique_ptr<IGame> game;
    // Without a factory the game stays null and reaches the fatal error below.
    if (edition->factory)
        game = edition->CreateGame(gameFolder, configFolder, renderer);
    if (!game)
        Log::Instance().FatalError(std::string("Failed to start ") + edition->name +
                                   ": this edition has no game to run");
    return game;
}
