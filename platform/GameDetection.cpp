/*
 * Finds each edition's folder by comparing file sizes against the edition's size table, asking
 * only for file status. DetectGames builds one GameDetection per row, then tries the working
 * folder, the remembered folder setting and the store pack sub-folder. Editions already complete
 * are skipped. Each check adds 2 per missing file and 1 per wrong size, and keeps the
 * lowest-scoring folder. The lookups read that best result, and StoreDetectedGameFolders writes
 * complete finds back to the settings as UTF-8.
 */
#include "platform/GameDetection.h"

#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <cerrno>
#include <system_error>

namespace {

// Present comes with a size; Unreadable means something stands at the name that cannot be
// measured.
enum class FileState { Missing, Present, Unreadable };

// Only the file system's status is asked for: no data file is opened during detection.
FileState QueryFile(const std::filesystem::path& path, uint64_t& size)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        // The reasons the file system gives for a name that leads nowhere; anything else
        // (no access, an I/O error) means something is there that cannot be examined.
        const int code = ec.value();
        // The codes are compared as errno values only in these two categories.
        if (ec.category() == std::generic_category() || ec.category() == std::system_category()) {
            if (code == ENOENT || code == ENOTDIR || code == ENAMETOOLONG)
                return FileState::Missing;
        }
        return FileState::Unreadable;
    }
    // A missing name is Missing whichever way the library reports it: as one of the error codes
    // above or as the not_found type.
    if (status.type() == fs::file_type::not_found)
        return FileState::Missing;
    // A folder, device or other non-regular entry is Unreadable, which scores like a wrong size.
    if (status.type() != fs::file_type::regular)
        return FileState::Unreadable;
    const uintmax_t fileSize = fs::file_size(path, ec);
    if (ec)
        return FileState::Unreadable;
    size = static_cast<uint64_t>(fileSize);
    return FileState::Present;
}

std::filesystem::path PathFromUtf8(const std::string& text)
{
    // Builds the path from UTF-8 explicitly, so a remembered folder name is not reread in the
    // locale's narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}

void GameDetection::CheckGameFolder(GameId id, const std::filesystem::path& folder, const GameFileSizeTable& table)
{
    DetectionResult result;
    result.gameId = id;
    result.folder = folder;
    // Starts at 0 and grows per file, so a folder with every file right scores 0, which IsFound
    // tests. One missing file and one wrong size give 3.
    result.score = 0;
    for (const auto& [name, expected] : table) {
        uint64_t actual = 0;
        // ResolveGameFile falls back to a case-insensitive match in the folder, so AUDIO.OSL is
        // also found as audio.osl.
        switch (QueryFile(ResolveGameFile(folder, name), actual)) {
        case FileState::Missing:
            result.score += 2;
            result.report += "File not found: " + name + "; ";
            break;
        case FileState::Unreadable:
            // Something bears the file's name but is no readable file (a folder, or no
            // access): it counts as a file of the wrong size.
            result.score += 1;
            result.report += "File " + name + " has incorrect length (Expected: " + std::to_string(expected)
                + ", Actual: unreadable); ";
            break;
        case FileState::Present:
            if (actual != static_cast<uint64_t>(expected)) {
                result.score += 1;
                result.report += "File " + name + " has incorrect length (Expected: " + std::to_string(expected)
                    + ", Actual: " + std::to_string(actual) + "); ";
            }
            break;
        }
    }
    // The default best score is 65535. A table of at most 17 files can score no more than 34, so
    // the first check always replaces the default.
    if (result.score < best.score)
        best = std::move(result);
}

DetectionMap MakeDetectionMap(std::span<const GameDetectionRow> rows)
{
    DetectionMap detections;
    for (const GameDetectionRow& row : rows)
        detections.insert_or_assign(row.id, GameDetection(row));
    return detections;
}

DetectionMap DetectGames(Settings& settings, std::span<const GameDetectionRow> rows)
{
    DetectionMap detections = MakeDetectionMap(rows);

    const std::filesystem::path currentFolder = CurrentFolder();
    // The working folder is tried for every edition first. A later folder replaces its result only
    // when the edition is still incomplete and the new score is lower.
    DetectGamesInFolder(detections, currentFolder);

    for (auto& [id, detection] : detections) {
        // An edition is skipped when it is already complete, has no table, or has no folder
        // setting to read.
        if (detection.IsFound() || !detection.GetRow().files || detection.GetRow().folderSetting == SettingNone)
            continue;
        const std::string remembered = settings.GetString(detection.GetRow().folderSetting).GetValue();
        // An empty setting means no folder was remembered, so nothing is checked.
        if (!remembered.empty())
            detection.CheckGameFolder(id, PathFromUtf8(remembered), *detection.GetRow().files);
    }

    std::filesystem::path packFolder = currentFolder;
    // The registry lookup leaves `packFolder` as the working folder, so the pack sub-folders are
    // looked for under it.
    GetStorePackFolderFromRegistry(packFolder);
    for (auto& [id, detection] : detections) {
        const char* subFolder = detection.GetRow().storePackSubFolder;
        // Editions absent from the pack have a null sub-folder and are skipped.
        if (subFolder == nullptr || detection.IsFound() || !detection.GetRow().files)
            continue;
        detection.CheckGameFolder(id, packFolder / subFolder, *detection.GetRow().files);
    }
    return detections;
}

void DetectGamesInFolder(DetectionMap& detections, const std::filesystem::path& folder)
{
    for (auto& [id, detection] : detections) {
        if (!detection.IsFound() && detection.GetRow().files)
            detection.CheckGameFolder(id, folder, *detection.GetRow().files);
    }
}

DetectionResult GetDetectionResult(const DetectionMap& detections, GameId id)
{
    const auto it = detections.find(id);
    // An id absent from the map gives a default result: no game, an empty folder and score 65535.
    return it == detections.end() ? DetectionResult() : it->second.GetBest();
}

uint16_t GetDetectionScore(const DetectionMap& detections, GameId id)
{
    const auto it = detections.find(id);
    return it == detections.end() ? DetectionResult().score : it->second.GetBest().score;
}

std::filesystem::path GetGameFolder(const DetectionMap& detections, GameId id)
{
    const auto it = detections.find(id);
    return it == detections.end() ? std::filesystem::path() : it->second.GetBest().folder;
}

void StoreDetectedGameFolders(const DetectionMap& detections, Settings& settings)
{
    for (const auto& [id, detection] : detections) {
        // Only complete finds (score 0) are stored, so a partial match never overwrites a
        // remembered folder.
        if (!detection.IsFound() || detection.GetRow().folderSetting == SettingNone)
            continue;
        const std::string folder = Utf8FromPath(detection.GetBest().folder);
        // One ini line per setting: a line break in the name would start a line of its own.
        if (folder.find_first_of("\r\n") != std::string::npos) {
            const char* name = detection.GetRow().name ? detection.GetRow().name : "A game";
            Log::Instance().Append("WARNING: " + std::string(name) + " was found in a folder whose name "
                                   "holds a line break; it is not remembered");
            continue;
        }
        settings.GetString(detection.GetRow().folderSetting).SetIniValue(folder);
    }
}

bool GetStorePackFolderFromRegistry(std::filesystem::path&)
{
    Log::Instance().Append("Path to Vendrel Gravlunds Pack not found");
    return false;
}
