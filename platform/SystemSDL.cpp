/*
 * Answers the file-system questions the rest of the program puts to the platform: where its
 * configuration lives, which saved games a folder holds, and which subfolders can be browsed. The
 * configuration folder is fixed at construction, either from the environment or from a given path.
 */
#include "platform/SystemSDL.h"

#include <SDL_platform.h>

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

SystemSDL::SystemSDL() : configurationFolder(FindConfigurationFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")))
{
}

SystemSDL::SystemSDL(fs::path configurationFolder) : configurationFolder(std::move(configurationFolder)) {}

fs::path SystemSDL::FindConfigurationFolder(const char* xdgConfigHome, const char* home)
{
    // An unset or relative XDG_CONFIG_HOME falls through to HOME, and then to the user's password
    // entry.
    if (xdgConfigHome && fs::path(xdgConfigHome).is_absolute())
        return fs::path(xdgConfigHome) / "Hollowdeep";
    fs::path base;
    // An empty HOME counts as unset.
    if (home && *home) {
        base = home;
    } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
        base = user->pw_dir;
    }
    // Without any home folder the configuration stays beside the current folder.
    return base / ".config" / "Hollowdeep";
}

void SystemSDL::ListSavedGames(const fs::path& folder, std::vector<std::string>& names) const
{
    names.clear();
    if (folder.empty())
        return;
    std::error_code ec;
    // A missing save folder is created; if that fails, the iterator below reports an error and the
    // list stays empty.
    if (!fs::exists(folder, ec))
        CreateFolder(folder);
    // Iteration stops at the first error and keeps the names found so far; "x.sav" gives "x", and
    // the names come back sorted.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        if (fs::is_directory(it->path(), statusError))
            continue;
        if (it->path().extension() == ".sav")
            names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
}

bool SystemSDL::CreateFolder(const fs::path& folder) const
{
    if (folder.empty())
        return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

std::string SystemSDL::GetPlatformName() const { return SDL_GetPlatform(); }

void SystemSDL::ListFolderEntries(const fs::path& folder, std::vector<std::string>& entries) const
{
    entries.clear();
    if (folder.empty()) {
        // The one root stands in for a drive list.
        entries.push_back("/");
        return;
    }
    // ".." always comes first, even when the folder cannot be listed.
    entries.push_back("..");
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return;
    std::vector<std::string> folders;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsBrowsableFolder(*it))
            folders.push_back(it->path().string());
    }
    std::sort(folders.begin(), folders.end());
    entries.insert(entries.end(), folders.begin(), folders.end());
}

bool IsBrowsableFolder(const fs::directory_entry& entry)
{
    std::error_code ec;
    if (!fs::is_directory(entry.path(), ec))
        return false;
    // A folder that cannot be opened, e.g. one without read permission, is left out of the
    // listing.
    fs::directory_iterator probe(entry.path(), ec);
    return !ec;
}
