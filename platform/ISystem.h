#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The operating-system services the engine reaches: configuration folder, saved-game
// listing, folder creation and the platform's name.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual const std::filesystem::path& GetConfigurationFolder() const = 0;
    // Names (without ".sav") of the saved games in `folder`, creating the folder when it
    // is missing.
    virtual void ListSavedGames(const std::filesystem::path& folder, std::vector<std::string>& names) const = 0;
    // Creates the folder with every missing parent; whether it exists afterwards.
    virtual bool CreateFolder(const std::filesystem::path& folder) const = 0;
    virtual std::string GetPlatformName() const = 0;
};
