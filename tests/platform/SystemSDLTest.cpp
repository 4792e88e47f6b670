/*
 * Checks the file-system helpers of SystemSDL on real temporary folders: the rules for the
 * configuration folder, listing saved games, creating folders, and listing the sub-folders a
 * folder browser shows. Each listing method fills a vector it is given and replaces what the
 * vector held, which the tests show by starting it with stale content. The permission suite skips
 * itself when run as the superuser.
 */
#include "platform/SystemSDL.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;

TEST(SystemSDLTest, ConfigurationFolderFollowsXdgRules)
{
    // An absolute XDG value is used as given; a relative, empty or missing one falls back to
    // .config under the home folder, and a missing home does not matter when the XDG value is
    // absolute.
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/srv/config", "/home/ann", "/srv/config/Hollowdeep"},
        {"relative/config", "/home/ann", "/home/ann/.config/Hollowdeep"},
        {"", "/home/ann", "/home/ann/.config/Hollowdeep"},
        {nullptr, "/home/ann", "/home/ann/.config/Hollowdeep"},
        {"/srv/config", nullptr, "/srv/config/Hollowdeep"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemSDL::FindConfigurationFolder(c.xdg, c.home), fs::path(c.expected)) << (c.xdg ? c.xdg : "null");
    // Without HOME the user's entry in the password database gives the home folder.
    const fs::path fallback = SystemSDL::FindConfigurationFolder(nullptr, nullptr);
    // Only the last two parts are checked, since the home folder taken from the password database
    // differs between machines.
    EXPECT_EQ(fallback.filename(), "Hollowdeep");
    EXPECT_EQ(fallback.parent_path().filename(), ".config");

    EXPECT_EQ(SystemSDL(fs::path("/x/Hollowdeep")).GetConfigurationFolder(), fs::path("/x/Hollowdeep"));
    EXPECT_EQ(SystemSDL().GetPlatformName(), "Linux");
}

TEST(SystemSDLTest, ListSavedGamesTakesOnlySavFilesSortedByName)
{
    TempFolder folder;
    const fs::path saves = folder.Path() / "ossel";
    // Only names ending in lowercase ".sav" with something before it qualify, so b.SAV, c.sav.bak,
    // nosav and .sav are left out.
    for (const char* name : {"zeta.sav", "a.sav", "b.SAV", "c.sav.bak", "Mid game.sav", "nosav", ".sav"})
        folder.Write(std::string("ossel/") + name, "x");
    fs::create_directories(saves / "d.sav");
    fs::create_directory_symlink(saves / "d.sav", saves / "linked-folder.sav");
    fs::create_symlink(saves / "a.sav", saves / "linked-file.sav");

    const SystemSDL system(folder.Path());
    std::vector<std::string> names = {"stale"};
    system.ListSavedGames(saves, names);
    // Folders named like saves and links to folders are left out, while a link to a file is kept;
    // names lose their extension and sort byte by byte, which puts the capital M before a.
    EXPECT_EQ(names, (std::vector<std::string>{"Mid game", "a", "linked-file", "zeta"}));

    // An empty path clears the list.
    system.ListSavedGames({}, names);
    EXPECT_TRUE(names.empty());

    // A missing folder is created with its parents and lists nothing.
    names = {"stale"};
    system.ListSavedGames(folder.Path() / "new" / "thornreach", names);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(fs::is_directory(folder.Path() / "new" / "thornreach"));
}

TEST(SystemSDLTest, CreateFolderReportsWhetherTheFolderExists)
{
    TempFolder folder;
    const SystemSDL system(folder.Path());
    // An empty path gives false, an existing folder gives true, and a file or a path below one
    // gives false.
    EXPECT_FALSE(system.CreateFolder({}));
    EXPECT_TRUE(system.CreateFolder(folder.Path() / "a" / "b" / "c"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "a" / "b" / "c"));
    EXPECT_TRUE(system.CreateFolder(folder.Path() / "a"));
    const fs::path file = folder.Write("file", "x");
    EXPECT_FALSE(system.CreateFolder(file));
    EXPECT_FALSE(system.CreateFolder(file / "below"));
}

TEST(SystemSDLTest, ListFolderEntriesGivesParentThenSortedSubFolders)
{
    TempFolder folder;
    const SystemSDL system(folder.Path());
    for (const char* name : {"zz", "Games", "alpha"})
        fs::create_directory(folder.Path() / name);
    folder.Write("file.txt", "x");
    fs::create_directory_symlink(folder.Path() / "zz", folder.Path() / "link");
    fs::create_directory_symlink(folder.Path() / "gone", folder.Path() / "broken");

    std::vector<std::string> entries = {"stale"};
    system.ListFolderEntries(folder.Path(), entries);
    const std::string base = folder.Path().string() + "/";
    // ".." comes first, then the full paths of folders in byte order; a link to a folder counts,
    // while the plain file and the broken link are left out.
    EXPECT_EQ(entries, (std::vector<std::string>{"..", base + "Games", base + "alpha", base + "link", base + "zz"}));

    // A missing folder or a file still gives ".." alone, while the empty path gives only the root
    // "/".
    system.ListFolderEntries(folder.Path() / "missing", entries);
    EXPECT_EQ(entries, (std::vector<std::string>{".."}));
    system.ListFolderEntries(folder.Path() / "file.txt", entries);
    EXPECT_EQ(entries, (std::vector<std::string>{".."}));
    system.ListFolderEntries({}, entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"/"}));
    system.ListFolderEntries("/", entries);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0], "..");
    // The contents of the root vary, so only the order is checked.
    EXPECT_TRUE(std::is_sorted(entries.begin() + 1, entries.end()));
}

// Permissions do not bind the superuser: tools/test.sh runs the *PermissionTest suites again
// as an unprivileged user when it runs as root.
TEST(SystemSDLPermissionTest, FolderThatCannotBeOpenedIsNotBrowsable)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempFolder folder;
    fs::create_directory(folder.Path() / "locked");
    fs::create_directory(folder.Path() / "open");
    // A folder with no permissions cannot be opened and is left out of the listing.
    fs::permissions(folder.Path() / "locked", fs::perms::none);
    std::vector<std::string> entries;
    SystemSDL(folder.Path()).ListFolderEntries(folder.Path(), entries);
    // Access is given back before the check, so a failing EXPECT does not leave behind a folder
    // that cannot be opened.
    fs::permissions(folder.Path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(entries, (std::vector<std::string>{"..", (folder.Path() / "open").string()}));
}
