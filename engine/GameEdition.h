#pragma once
#include "engine/IGame.h"
#include "platform/GameFileSizeTable.h"
#include "platform/GameId.h"
#include "platform/SettingId.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct AudioArchiveLayout;
struct ExtraMenuContent;
struct GameContent;
struct GameEdition;
struct GraphicsArchiveLayout;
struct MapArchiveLayout;
class IRenderer;

// Makes the game object of an edition over its data folder (the configuration folder keeps
// what a game writes besides saved games).
using GameFactory = std::unique_ptr<IGame> (*)(const GameEdition& edition, const std::filesystem::path& gameFolder,
                                               const std::filesystem::path& configFolder, IRenderer* renderer);

// Everything that tells one edition from another: how it is named, chosen, recognised and
// generated, where its folder is remembered, what its game object reads and how that object
// is made. This row is the one place an edition's identity is kept: the game object holds
// its row and asks it; the program, the generator and the tests read the rows and hand
// down what the layers below need. The rows themselves are the games' registry.
struct GameEdition {
    GameId id;
    const char* name;                  // as detection and the log name it
    std::string title;                 // the game object's name: the title with its version
    const char* commandLineOption;     // starts the edition without the launcher
    const char* launcherLabel;         // its line on the launcher screen
    char launcherKey;                  // the number key that starts it there
    const char* storePackSubFolder;    // its folder in the store's pack; null when not in it
    SettingId folderSetting;           // the string setting that remembers its folder
    const GameFileSizeTable* files;    // the data files that recognise its folder, exact sizes
    const GraphicsArchiveLayout* graphics;
    const MapArchiveLayout* map;
    const AudioArchiveLayout* audio;
    const ExtraMenuContent* extraMenu; // the in-game menu's extra entry and the pages it shows
    // The catalogue or hint pages its folder holds, in order: the extra menu's pages, or none
    // for an edition whose menu has no such entry.
    const std::vector<std::string>* pageFiles;
    bool helpText;                     // the folder holds HELP.TXT
    const GameContent* content;        // the constants its game object hands the engine
    GameFactory factory;

    // A new game object of the edition, made over this row.
    std::unique_ptr<IGame> CreateGame(const std::filesystem::path& gameFolder,
                                      const std::filesystem::path& configFolder, IRenderer* renderer) const
    {
        return factory(*this, gameFolder, configFolder, renderer);
    }
};
