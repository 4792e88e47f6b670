#pragma once
#include "platform/CommandLineParser.h"
#include "platform/GameDetection.h"
#include "platform/GameFileSizeTable.h"
#include "platform/GameId.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct AudioArchiveLayout;
struct GraphicsArchiveLayout;
struct MapArchiveLayout;
class IGame;
class IRenderer;

// Makes the game object of an edition over its data folder (the configuration folder keeps
// what a game writes besides saved games).
using GameFactory = std::unique_ptr<IGame> (*)(const std::filesystem::path& gameFolder,
                                               const std::filesystem::path& configFolder, IRenderer* renderer);

// Everything that tells one edition from another outside its own game folder: how it is
// named, chosen, recognised and generated, and how its game object is made. The program, the
// generator, the sound tool and the tests read these rows and hand what they need down to
// the layers below; nothing else names a game.
struct GameEdition {
    GameId id;
    const char* name;                  // as detection and the log name it
    const char* commandLineOption;     // starts the edition without the launcher
    const char* launcherLabel;         // its line on the launcher screen
    char launcherKey;                  // the number key that starts it there
    const char* storePackSubFolder;    // its folder in the store's pack; null when not in it
    const GameFileSizeTable* files;    // the data files that recognise its folder, exact sizes
    const GraphicsArchiveLayout* graphics;
    const MapArchiveLayout* map;
    const AudioArchiveLayout* audio;
    const std::vector<std::string>* pageFiles; // catalogue or hint pages, in order
    bool helpText;                     // the folder holds HELP.TXT
    GameFactory createGame;
};

// GameId 0 to 4, in the order every per-game loop runs. Built on first use.
std::span<const GameEdition> GetGameEditions();
// Null for an id that names no edition.
const GameEdition* FindGameEdition(GameId id);

// What detection and the command line need of the editions.
std::vector<GameDetectionRow> GetGameDetectionRows();
std::vector<CommandLineGameOption> GetCommandLineGameOptions();
