#include "platform/GameFiles.h"
#include "tests/support/OwnFileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(GameFilesTest, ResolvesNamesWhateverTheirCase)
{
    TempFolder folder;
    folder.Write("egagraph.g3d", std::string("abc"));
    folder.Write("GAMEMAPS.G3D", std::string("x"));
    EXPECT_EQ(ResolveGameFile(folder.Path(), "EGAGRAPH.G3D"), folder.Path() / "egagraph.g3d");
    EXPECT_EQ(ResolveGameFile(folder.Path(), "GAMEMAPS.G3D"), folder.Path() / "GAMEMAPS.G3D");
    EXPECT_EQ(ResolveGameFile(folder.Path(), "AUDIO.G3D"), folder.Path() / "AUDIO.G3D");
    EXPECT_EQ(ResolveGameFile(folder.Path() / "missing", "AUDIO.G3D"), folder.Path() / "missing" / "AUDIO.G3D");
}

TEST(GameFilesTest, ReadWholeFileRefusesLargeFilesBeforeReading)
{
    TempFolder folder;
    const auto path = folder.Write("data.bin", std::vector<uint8_t>{1, 2, 3, 4});
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile(path, 4, bytes), ReadFileResult::Ok);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(ReadWholeFile(path, 3, bytes), ReadFileResult::TooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadWholeFile(folder.Path() / "none", 10, bytes), ReadFileResult::Missing);
    EXPECT_EQ(ReadWholeFile(folder.Path(), 10, bytes), ReadFileResult::Missing);
}

TEST(GameFilesTest, ReadFileStartReadsAtMostTheBytesAsked)
{
    TempFolder folder;
    const auto path = folder.Write("data.bin", std::vector<uint8_t>{1, 2, 3, 4});
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadFileStart(path, 3, bytes), ReadFileResult::Ok);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadFileStart(path, 1000000000, bytes), ReadFileResult::Ok);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(ReadFileStart(folder.Path() / "none", 10, bytes), ReadFileResult::Missing);
    EXPECT_EQ(ReadFileStart(folder.Path(), 10, bytes), ReadFileResult::Missing);
}

namespace {
std::filesystem::perms PermissionsOf(const std::filesystem::path& path)
{
    return std::filesystem::status(path).permissions();
}
}

TEST(GameFilesTest, WriteFileReplacingWritesThroughLinksAndKeepsPermissions)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const auto file = folder.Write("real/settings.ini", std::string("old"));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/settings.ini", folder.Path() / "first-link");
    fs::create_symlink(folder.Path() / "first-link", folder.Path() / "second-link");

    // Through a chain of two links: the file gets the text and keeps its mode; the links stay.
    ASSERT_TRUE(WriteFileReplacing(folder.Path() / "second-link", std::vector<uint8_t>{'n', 'e', 'w'}));
    EXPECT_EQ(ReadFileText(file), "new");
    EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "first-link"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "second-link"));
    EXPECT_FALSE(fs::exists(folder.Path() / "real" / "settings.ini.tmp"));

    // A link to a file not there yet makes the file.
    fs::create_symlink("real/later.ini", folder.Path() / "dangling");
    ASSERT_TRUE(WriteFileReplacing(folder.Path() / "dangling", std::vector<uint8_t>{'x'}));
    EXPECT_EQ(ReadFileText(folder.Path() / "real" / "later.ini"), "x");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "dangling"));

    // A stale temporary file that is a link is replaced, never written through.
    const auto elsewhere = folder.Write("elsewhere", std::string("keep"));
    fs::create_symlink(elsewhere, folder.Path() / "real" / "settings.ini.tmp");
    ASSERT_TRUE(WriteFileReplacing(file, std::vector<uint8_t>{'y'}));
    EXPECT_EQ(ReadFileText(file), "y");
    EXPECT_EQ(ReadFileText(elsewhere), "keep");
}

TEST(GameFilesTest, WriteFileReplacingNeverReplacesWhatIsNotARegularFile)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const fs::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("fifo", folder.Path() / "link-to-fifo");
    fs::create_directory(folder.Path() / "folder");
    fs::create_symlink("loop-b", folder.Path() / "loop-a");
    fs::create_symlink("loop-a", folder.Path() / "loop-b");

    const struct {
        fs::path path;
        const char* refusal;
    } cases[] = {
        {fifo, "it is not a regular file"},
        {folder.Path() / "link-to-fifo", "it is not a regular file"},
        {folder.Path() / "folder", "it is not a regular file"},
        {folder.Path() / "loop-a", "its symbolic links do not lead to a file"},
        // Only asked, never written: as the superuser a rename would replace the system's own.
        {"/dev/null", "it is not a regular file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetReplaceRefusal(c.path), c.refusal) << c.path;
        if (c.path.parent_path() == folder.Path()) {
            EXPECT_FALSE(WriteFileReplacing(c.path, std::vector<uint8_t>{'x'})) << c.path;
        }
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link-to-fifo"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "folder"));
    EXPECT_EQ(GetReplaceRefusal(folder.Path() / "absent"), "");
    EXPECT_EQ(GetReplaceRefusal(folder.Write("plain", std::string("x"))), "");
}

// Permissions do not bind the superuser: tools/test.sh runs the *PermissionTest suites again
// as an unprivileged user when it runs as root.
TEST(GameFilesPermissionTest, ReadOnlyFileIsNotReplaced)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    namespace fs = std::filesystem;
    TempFolder folder;
    const auto file = folder.Write("scores", std::string("old"));
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(GetReplaceRefusal(file), "it is not writable");
    EXPECT_FALSE(WriteFileReplacing(file, std::vector<uint8_t>{'n'}));
    EXPECT_EQ(ReadFileText(file), "old");
    EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read);
}

// A file without a single write bit is read-only whoever runs the program: the superuser's
// writes pass any permission, so the bits are asked, not the system. Not a permission test:
// it runs as the superuser too.
TEST(GameFilesTest, AFileWithoutWriteBitsIsNotReplacedWhoeverRuns)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto file = folder.Write("scores", std::string("old"));
    fs::permissions(file, readOnly);
    fs::create_symlink("scores", folder.Path() / "link");
    for (const fs::path& path : {file, folder.Path() / "link"}) {
        EXPECT_EQ(GetReplaceRefusal(path), "it is not writable") << path;
        std::string whyNot;
        EXPECT_FALSE(WriteFileReplacing(path, std::vector<uint8_t>{'n'}, &whyNot)) << path;
        EXPECT_EQ(whyNot, "the file is read-only") << path;
    }
    EXPECT_EQ(ReadFileText(file), "old");
    EXPECT_EQ(PermissionsOf(file), readOnly);
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link"));
    // One write bit is enough for whoever it lets write; the file keeps its mode.
    fs::permissions(file, readOnly | fs::perms::owner_write);
    EXPECT_EQ(GetReplaceRefusal(file), "");
    EXPECT_TRUE(WriteFileReplacing(file, std::vector<uint8_t>{'n'}));
    EXPECT_EQ(ReadFileText(file), "n");
    EXPECT_EQ(PermissionsOf(file), readOnly | fs::perms::owner_write);
}

namespace {
// Runs `check` in a child process of its own and returns what it wrote to its pipe: the
// mismatches it found, or "no way there" when the child could not make its conditions.
template <typename Check> std::string InChildProcess(Check check)
{
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string found = check();
        [[maybe_unused]] const ssize_t written = write(ends[1], found.data(), found.size());
        _exit(0);
    }
    close(ends[1]);
    std::string found;
    char buffer[256];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        found.append(buffer, static_cast<size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        found += "the child did not end normally";
    return found;
}
}

// On a file system mounted read-only, a new file and one written over are refused alike: the
// disk is read-only, whatever write bits the file has. A file without any write bit is still
// the file's own refusal. Made for real in a child process with a small file system of its own.
TEST(GameFilesTest, AReadOnlyDiskIsToldAsTheDiskNotTheFile)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const fs::path disk = folder.Path() / "disk";
    fs::create_directory(disk);
    const std::string found = InChildProcess([&disk]() -> std::string {
        if (!MountOwnFileSystem(disk, 0, "size=16k"))
            return "no way there";
        const fs::path written = disk / "written";
        const fs::path noBits = disk / "no-bits";
        std::ofstream(written) << "old";
        std::ofstream(noBits) << "old";
        fs::permissions(written, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        fs::permissions(noBits, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (!RemountReadOnly(disk))
            return "no way there";
        const struct {
            fs::path path;
            const char* refusal; // GetReplaceRefusal's, for the log
            const char* whyNot;  // the player's words
        } cases[] = {
            {disk / "new", "", "the disk is read-only"},
            {written, "its disk is read-only", "the disk is read-only"},
            {noBits, "it is not writable", "the file is read-only"},
        };
        std::string mismatches;
        for (const auto& c : cases) {
            const std::string refusal = GetReplaceRefusal(c.path);
            std::string whyNot;
            const bool wrote = WriteFileReplacing(c.path, std::vector<uint8_t>{'n'}, &whyNot);
            if (refusal != c.refusal || wrote || whyNot != c.whyNot)
                mismatches += c.path.filename().string() + ": refusal \"" + refusal + "\", why not \"" + whyNot +
                              "\"" + (wrote ? ", written" : "") + "; ";
        }
        if (ReadFileText(written) != "old" || ReadFileText(noBits) != "old" || fs::exists(disk / "new"))
            mismatches += "a file changed";
        return mismatches;
    });
    if (found == "no way there")
        GTEST_SKIP() << "the system allows no file system of a test's own here";
    EXPECT_EQ(found, "");
}
