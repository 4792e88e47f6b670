#include "platform/GameFiles.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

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

bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

ReadFileResult ReadFileStart(const std::filesystem::path& path, uint64_t byteCount, std::vector<uint8_t>& out)
{
    return ReadFileBytes(path, byteCount, ReadMode::Start, out);
}

std::filesystem::path CurrentFolder()
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : folder;
}
