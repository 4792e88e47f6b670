#pragma once
#include "platform/GameId.h"

#include <filesystem>
#include <memory>

class IGame;
class IRenderer;
struct GameEdition;

// The game object of the edition found for `id` (`edition` null when no edition has that
// id). An edition that makes none ends the program through the fatal error path, with a
// message naming it: a game that was found and chosen never ends silently.
std::unique_ptr<IGame> CreateChosenGame(const GameEdition* edition, GameId id, const std::filesystem::path& gameFolder,
                                        const std::filesystem::path& configFolder, IRenderer* renderer);
