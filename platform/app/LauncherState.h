#pragma once
#include "platform/GameDetection.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class PlayerInput;
class SystemSDL;

enum class LauncherEntryStatus : int32_t { Ready = 0, NotFound = 1, NotAvailable = 2 };

struct LauncherGameEntry {
    std::string label;
    LauncherEntryStatus status = LauncherEntryStatus::NotFound;
};

// What the launcher shows: the game lists with their detection state and the folder
// browser. The browse folder is empty while the list of file-system roots is shown.
class LauncherState {
public:
    // Starts browsing `browseFolder` with the first entry selected and both game lists
    // empty (the first frame fills them).
    LauncherState(SystemSDL& system, const std::filesystem::path& browseFolder);

    // Fills an empty list from the detection scores; a list that is not empty stays.
    void RebuildGameLists(const DetectionMap& detections);
    void SelectPrevious();
    void SelectNext();
    // Enters the selected folder (or goes up on ".."); a non-empty folder entered is
    // checked for every game not found yet and the game lists are emptied for rebuilding.
    void ActivateSelected(SystemSDL& system, DetectionMap& detections);

    const std::vector<LauncherGameEntry>& GetPackList() const { return packList; }
    const std::vector<LauncherGameEntry>& GetSharewareList() const { return sharewareList; }
    const std::filesystem::path& GetBrowseFolder() const { return browseFolder; }
    const std::vector<std::string>& GetFolderEntries() const { return folderEntries; }
    uint32_t GetSelected() const { return selected; }
    uint32_t GetFirstVisible() const { return firstVisible; }

    // The rows the browser shows at once.
    static constexpr uint32_t VisibleFolderRows = 4;

private:
    std::vector<LauncherGameEntry> packList;
    std::vector<LauncherGameEntry> sharewareList;
    std::filesystem::path browseFolder;
    std::vector<std::string> folderEntries; // as SystemSDL::ListFolderEntries gives them
    uint32_t selected = 0;
    uint32_t firstVisible = 0;
};

// A browser row's text: the entry's last component, or the root itself for a root. A view
// into `entry`, so drawing a frame copies no text.
std::string_view GetFolderRowText(const std::string& entry);

// The game whose number key is held ('1' the first game, '2'-'4' the pack's others, '6' the
// shareware edition; '5' starts nothing). The keys are tested in screen order and of
// several held the last one wins. GameId::None when none is held.
GameId GetGameOfHeldNumberKey(const PlayerInput& input);
