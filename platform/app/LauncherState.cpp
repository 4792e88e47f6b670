/*
 * Holds the launcher's browse position and game lists and changes them on keys. The constructor
 * lists the start folder. RebuildGameLists runs every frame but fills only lists that are empty,
 * which means lists ActivateSelected has cleared. SelectPrevious and SelectNext wrap around and
 * move firstVisible so the selection stays inside the VisibleFolderRows window. ActivateSelected
 * changes folder, lists it again and runs detection in a real folder. Free helpers give a row's
 * text and the game of a held number key.
 */
#include "platform/app/LauncherState.h"

#include "platform/PlayerInput.h"
#include "platform/SystemSDL.h"
#include "platform/app/LauncherGameRows.h"

#include <algorithm>

namespace {

void FillList(std::vector<LauncherGameEntry>& list, std::span<const LauncherGameRow> rows, const DetectionMap& detections)
{
    for (const LauncherGameRow& row : rows) {
        LauncherEntryStatus status = LauncherEntryStatus::NotAvailable;
        if (row.gameId != GameId::None)
            status = GetDetectionScore(detections, row.gameId) == 0 ? LauncherEntryStatus::Ready
                                                                     : LauncherEntryStatus::NotFound;
        list.push_back({row.label, status});
    }
}

}

LauncherState::LauncherState(SystemSDL& system, const std::filesystem::path& browseFolder)
    : browseFolder(browseFolder)
{
    system.ListFolderEntries(browseFolder, folderEntries);
}

void LauncherState::RebuildGameLists(const DetectionMap& detections)
{
    if (packList.empty())
        FillList(packList, GetLauncherPackRows(), detections);
    if (sharewareList.empty())
        FillList(sharewareList, GetLauncherSharewareRows(), detections);
}

void LauncherState::SelectPrevious()
{
    const uint32_t count = static_cast<uint32_t>(folderEntries.size());
    if (count == 0)
        return;
    if (selected == 0) {
        selected = count - 1;
        // Wrapping to the last entry shows the last full page; with 7 entries, selected becomes 6
        // and firstVisible 3.
        firstVisible = count > VisibleFolderRows ? count - VisibleFolderRows : 0;
    } else {
        selected--;
        // The window scrolls up only when the selection leaves its top row.
        firstVisible = std::min(firstVisible, selected);
    }
}

void LauncherState::SelectNext()
{
    const uint32_t count = static_cast<uint32_t>(folderEntries.size());
    if (count == 0)
        return;
    if (selected + 1 >= count) {
        selected = 0;
        firstVisible = 0;
    } else {
        selected++;
        // Example with 4 visible rows: firstVisible 0 and selected moving to 4 gives firstVisible
        // 1, so rows 1 to 4 are shown.
        if (selected > firstVisible + VisibleFolderRows - 1)
            firstVisible = selected - (VisibleFolderRows - 1);
    }
}

void LauncherState::ActivateSelected(SystemSDL& system, DetectionMap& detections)
{
    if (selected >= folderEntries.size())
        return;
    // A path of its own, so listing folderEntries again below cannot change it.
    const std::filesystem::path entry = folderEntries[selected];
    if (entry != std::filesystem::path("..")) {
        browseFolder = entry;
        selected = 0;
    } else {
        const std::filesystem::path parent = browseFolder.parent_path();
        // The parent of a root such as "/" is the root itself. Going up from a root, or from a
        // path with no parent, therefore empties browseFolder, and the roots list is shown.
        if (parent.empty() || browseFolder == browseFolder.root_path())
            browseFolder.clear();
        else
            browseFolder = parent;
    }
    firstVisible = 0;
    system.ListFolderEntries(browseFolder, folderEntries);
    // ".." is always the first entry, so going up leaves selected at 0; a shorter list can
    // still never leave it past the end.
    if (selected >= folderEntries.size())
        selected = 0;
    // The roots list is never searched for games.
    if (!browseFolder.empty()) {
        DetectGamesInFolder(detections, browseFolder);
        packList.clear();
        sharewareList.clear();
    }
}

std::string_view GetFolderRowText(const std::string& entry)
{
    const std::string_view text = entry;
    // Example: "/data/games" gives "games". For "/" the name after the slash is empty, so "/" is
    // returned whole.
    const size_t slash = text.find_last_of('/');
    if (slash == std::string_view::npos)
        return text;
    const std::string_view name = text.substr(slash + 1);
    return name.empty() ? text : name;
}

GameId GetGameOfHeldNumberKey(const PlayerInput& input)
{
    GameId chosen = GameId::None;
    // The braced list holds copies of the two spans, which point into the static row vectors.
    for (const auto rows : {GetLauncherPackRows(), GetLauncherSharewareRows()})
        for (const LauncherGameRow& row : rows)
            if (row.gameId != GameId::None && input.IsKeyHeld(row.key))
                chosen = row.gameId;
    return chosen;
}
