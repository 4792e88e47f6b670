#pragma once
#include "platform/DetectionResult.h"
#include "platform/GameFileSizeTable.h"

#include <filesystem>
#include <map>

class Settings;

// The store that sells the pack of the four games, as its name appears in messages.
constexpr const char* StorePackDomainName = "vendrel.example";

// The best folder found so far for one game: the check with the lowest score.
class GameDetection {
public:
    // Checks `folder` against `table`; the result replaces the best one only when its
    // score is lower, so of two equally good folders the earlier one stays.
    void CheckGameFolder(GameId id, const std::filesystem::path& folder, const GameFileSizeTable& table);

    const DetectionResult& GetBest() const { return best; }
    bool IsFound() const { return best.score == 0; }

private:
    DetectionResult best;
};

using DetectionMap = std::map<GameId, GameDetection>;

// The start-up search: for every game not yet found, the current working folder, then the
// folder remembered in its setting, then its sub-folder of the store's pack.
DetectionMap DetectGames(Settings& settings);

// Checks `folder` for every game not found yet, in GetGameIds order. A game once found is
// never looked for again.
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
