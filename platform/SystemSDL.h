#pragma once
#include "platform/ISystem.h"

// ISystem on top of SDL and std::filesystem. The configuration folder follows the XDG
// rules: $XDG_CONFIG_HOME/Hollowdeep when that variable holds an absolute path, else
// $HOME/.config/Hollowdeep.
class SystemSDL : public ISystem {
public:
    SystemSDL();
    // For tests and tools: a given configuration folder.
    explicit SystemSDL(std::filesystem::path configurationFolder);

    const std::filesystem::path& GetConfigurationFolder() const override { return configurationFolder; }
    void ListSavedGames(const std::filesystem::path& folder, std::vector<std::string>& names) const override;
    bool CreateFolder(const std::filesystem::path& folder) const override;
    std::string GetPlatformName() const override;

    // The folder browser's entries for `folder`: for an empty path the file-system roots
    // ("/"); otherwise ".." followed by the full paths of the sub-folders that can be
    // opened, sorted by name.
    void ListFolderEntries(const std::filesystem::path& folder, std::vector<std::string>& entries) const;

    // The configuration folder for the given environment values (either may be null).
    static std::filesystem::path FindConfigurationFolder(const char* xdgConfigHome, const char* home);

private:
    std::filesystem::path configurationFolder;
};

// Whether the entry is (following links) a folder that can be opened for listing.
bool IsBrowsableFolder(const std::filesystem::directory_entry& entry);
