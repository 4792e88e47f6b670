/*
 * Lists saved games and creates folders on the real file system; errors end up in a local error
 * code and are never thrown.
 */
#include "tests/support/engine/FakeSystem.h"

#include <algorithm>
#include <system_error>

void FakeSystem::ListSavedGames(const std::filesystem::path& savedGames, std::vector<std::string>& names) const
{
    std::error_code error;
    // A missing or unreadable folder gives no entries and leaves the names as they were.
    for (const auto& entry : std::filesystem::directory_iterator(savedGames, error))
        if (entry.path().extension() == ".sav")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
}

bool FakeSystem::CreateFolder(const std::filesystem::path& created) const
{
    std::error_code error;
    std::filesystem::create_directories(created, error);
    // The result is whether a directory exists afterwards, so a folder that already existed also
    // gives true.
    return std::filesystem::is_directory(created, error);
}
