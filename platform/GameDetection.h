#pragma once
#include "platform/DetectionResult.h"
#include "platform/GameFileSizeTable.h"
#include "platform/SettingId.h"

#include <filesystem>
#include <map>
#include <span>

class Settings;

// The store that sells the pack of the four games, as its name appears in messages.
constexpr const char* StorePackDomainName = "vendrel.example";

// What detection needs to know of one edition; the program hands a table of these down
// from the editions' registry.
struct GameDetectionRow {
    GameId id = GameId::None;
    const char* name = nullptr;               // as messages name the edition
    const GameFileSizeTable* files = nullptr; // kept by pointer: constant for the whole run
    const char* storePackSubFolder = nullptr; // null for an edition the store's pack lacks
    SettingId folderSetting = SettingNone;    // remembers the folder it was found in
};

// The best folder found so far for one game: the check with the lowest score.
class GameDetection {
public:
    GameDetection() = default;
    explicit GameDetection(const GameDetectionRow& row) : row(row) {}

    const GameDetectionRow& GetRow() const { return row; }
    // Checks `folder` against `table`; the result replaces the best one only when its
    // score is lower, so of two equally good folders the earlier one stays.
    void CheckGameFolder(GameId id, const std::filesystem::path& folder, const GameFileSizeTable& table);

    const DetectionResult& GetBest() const { return best; }
    bool IsFound() const { return best.score == 0; }

private:
    GameDetectionRow row;
    DetectionResult best;
};

// One entry per edition of the rows it was made from, in GameId order.
using DetectionMap = std::map<GameId, GameDetection>;
DetectionMap MakeDetectionMap(std::span<const GameDetectionRow> rows);

// The start-up search: for every game not yet found, the current working folder, then the
// folder remembered in its setting, then its sub-folder of the store's pack.
DetectionMap DetectGames(Settings& settings, std::span<const GameDetectionRow> rows);

// Checks `folder` for every game of the map not found yet, in GameId order. A game once
// found is never looked for again.
void DetectGamesInFolder(DetectionMap& detections, const std::filesystem::path& folder);

// Valid for GameId 0 to 4 only.
DetectionResult GetDetectionResult(const DetectionMap& detections, GameId id);
uint16_t GetDetectionScore(const DetectionMap& detections, GameId id);
std::filesystem::path GetGameFolder(const DetectionMap& detections, GameId id);

// Writes the folder of every game found into its folder setting (as UTF-8 text); the
// settings of games not found keep what they held.
void StoreDetectedGameFolders(const DetectionMap& detections, Settings& settings);

// Where the store's pack of the four games is installed. This platform has no registry
// that records it, so the answer is always "not found" (logged) and `folder` is left as
// it was.
bool GetStorePackFolderFromRegistry(std::filesystem::path& folder);
