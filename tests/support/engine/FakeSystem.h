#pragma once
#include "platform/ISystem.h"

#include <filesystem>
#include <string>
#include <vector>

// An ISystem over a folder of the test's own: the configuration folder is that folder, the
// saved games of a folder are its ".sav" files (sorted), and folder creation really creates.
class FakeSystem : public ISystem {
public:
    explicit FakeSystem(std::filesystem::path configurationFolder) : folder(std::move(configurationFolder)) {}

    const std::filesystem::path& GetConfigurationFolder() const override { return folder; }
    void ListSavedGames(const std::filesystem::path& savedGames, std::vector<std::string>& names) const override;
    bool CreateFolder(const std::filesystem::path& created) const override;
    std::string GetPlatformName() const override { return "Test"; }

private:
    std::filesystem::path folder;
};
