#include "platform/GameFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}
}

std::filesystem::path ResolveGameFile(const std::filesystem::path& folder, const std::string& name)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exact = folder / name;
    if (fs::exists(exact, ec))
        return exact;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (EqualsIgnoringCase(entry, name))
            matches.push_back(entry);
    }
    if (matches.empty())
        return exact;
    std::sort(matches.begin(), matches.end());
    return folder / matches.front();
}

namespace {
enum class ReadMode { WholeFile, Start };

// Reads a regular file's first `limit` bytes (all of a shorter file). For the whole file, one
// over the limit is TooLarge and a read that ends early is Unreadable; for its start, what
// could be read is kept.
ReadFileResult ReadFileBytes(const std::filesystem::path& path, uint64_t limit, ReadMode mode, std::vector<uint8_t>& out)
{
    namespace fs = std::filesystem;
    out.clear();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return ReadFileResult::Missing;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return ReadFileResult::Unreadable;
    if (mode == ReadMode::WholeFile && size > limit)
        return ReadFileResult::TooLarge;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return ReadFileResult::Unreadable;
    out.resize(static_cast<size_t>(std::min<uintmax_t>(size, limit)));
    const size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), file);
    std::fclose(file);
    if (got != out.size() && mode == ReadMode::WholeFile) {
        out.clear();
        return ReadFileResult::Unreadable;
    }
    out.resize(got);
    return ReadFileResult::Ok;
}
} // namespace

ReadFileResult ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes, std::vector<uint8_t>& out)
{
    return ReadFileBytes(path, maxBytes, ReadMode::WholeFile, out);
}

namespace {
// More links than this in a row are a loop, as the system itself counts them.
constexpr int MaxLinksFollowed = 40;

// The file a write to `path` lands in: the end of its chain of symbolic links. False for a
// chain that does not end.
bool FollowLinks(const std::filesystem::path& path, std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    target = path;
    for (int hops = 0; hops <= MaxLinksFollowed; hops++) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec))
            return true;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return false;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return false;
}

// Writes all of `bytes`; false with errno set when the system refuses.
bool WriteAll(int descriptor, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// What stands in the way of replacing a file, as GetReplaceRefusal tells it.
enum class Obstacle { None, LinkLoop, Unexaminable, NotAFile, ReadOnly, ReadOnlyDisk };

// Also gives the file a write lands in, `target`, where there is one.
Obstacle FindObstacle(const std::filesystem::path& path, std::filesystem::path& target, std::string& examineError)
{
    namespace fs = std::filesystem;
    if (!FollowLinks(path, target))
        return Obstacle::LinkLoop;
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (status.type() == fs::file_type::not_found)
        return Obstacle::None;
    if (ec) {
        examineError = ec.message();
        return Obstacle::Unexaminable;
    }
    if (!fs::is_regular_file(status))
        return Obstacle::NotAFile;
    // A rename would get past a file the player made read-only; a plain write could not. The
    // superuser's writes pass any permission, so a file without a single write bit is
    // read-only whoever runs the program.
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & anyWrite) == fs::perms::none)
        return Obstacle::ReadOnly;
    // A file with write bits on a file system mounted read-only is not the file's fault.
    if (::access(target.c_str(), W_OK) != 0)
        return errno == EROFS ? Obstacle::ReadOnlyDisk : Obstacle::ReadOnly;
    return Obstacle::None;
}

// The player's words for an error of the system that stopped a write.
std::string DescribeWriteError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EROFS:
        return "the disk is read-only";
    case EFBIG:
        return "the file would be larger than the system allows";
    case EACCES:
    case EPERM:
        return "there is no permission to write in its folder";
    default:
        return "the system reports: " + std::generic_category().message(error);
    }
}
} // namespace

std::string GetReplaceRefusal(const std::filesystem::path& path)
{
    std::filesystem::path target;
    std::string examineError;
    switch (FindObstacle(path, target, examineError)) {
    case Obstacle::None:
        return {};
    case Obstacle::LinkLoop:
        return "its symbolic links do not lead to a file";
    case Obstacle::Unexaminable:
        return "it cannot be examined (" + examineError + ")";
    case Obstacle::NotAFile:
        return "it is not a regular file";
    case Obstacle::ReadOnly:
        return "it is not writable";
    case Obstacle::ReadOnlyDisk:
        return "its disk is read-only";
    }
    return {};
}

void IgnoreFileSizeLimitSignal()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string* whyNot)
{
    namespace fs = std::filesystem;
    const auto fail = [whyNot](std::string why) {
        if (whyNot)
            *whyNot = std::move(why);
        return false;
    };
    fs::path target;
    std::string examineError;
    switch (FindObstacle(path, target, examineError)) {
    case Obstacle::None:
        break;
    case Obstacle::ReadOnly:
        return fail("the file is read-only");
    case Obstacle::ReadOnlyDisk:
        return fail(DescribeWriteError(EROFS));
    case Obstacle::Unexaminable:
    case Obstacle::LinkLoop:
    case Obstacle::NotAFile:
        return fail({});
    }
    // The new file gets the old one's permissions; a first file gets the usual ones.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;

    fs::path temporary = target;
    temporary += ".tmp";
    std::error_code ec;
    fs::remove(temporary, ec); // a stale one, or a link someone left there: never written through
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor < 0)
        return fail(DescribeWriteError(errno));
    // The first error the system gives is the one the player is told.
    int error = 0;
    const auto check = [&error](bool done) {
        if (!done && error == 0)
            error = errno;
    };
    check(WriteAll(descriptor, bytes));
    if (replacing) {
        // Only the superuser can give a file away; for anyone else the owner is already right.
        [[maybe_unused]] const int owned = ::fchown(descriptor, old.st_uid, old.st_gid);
        check(::fchmod(descriptor, mode) == 0);
    }
    // On disk before the rename, so a crash leaves the old file or the whole new one.
    check(::fsync(descriptor) == 0);
    check(::close(descriptor) == 0);
    if (error == 0) {
        fs::rename(temporary, target, ec);
        if (!ec)
            return true;
        error = ec.value();
    }
    fs::remove(temporary, ec);
    return fail(DescribeWriteError(error));
}

ReadFileResult ReadFileStart(const std::filesystem::path& path, uint64_t byteCount, std::vector<uint8_t>& out)
{
    return ReadFileBytes(path, byteCount, ReadMode::Start, out);
}

std::string CutShortInPlayersWords(const std::string& fileName, const std::string& whatSays)
{
    return fileName + " is shorter than " + whatSays + ": the file is cut short or damaged";
}

FailureReport CutShortArchive(const std::string& fileName, uint64_t wantedBytes)
{
    return {"Failed to read " + std::to_string(wantedBytes) + " bytes from " + fileName,
            CutShortInPlayersWords(fileName, "its tables say")};
}

std::filesystem::path CurrentFolder()
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : folder;
}
