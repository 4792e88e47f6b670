#pragma once
#include "platform/GameId.h"

#include <cstdint>
#include <filesystem>
#include <string>

// One check of one folder for one game. Score 0 means every data file is there with its
// exact size; each missing file adds 2 and each wrong size 1. The report lists what is
// wrong, for the fatal message shown when a game that was not found is started.
struct DetectionResult {
    GameId gameId = GameId::None;
    std::filesystem::path folder;
    uint16_t score = 65535;
    std::string report;
};
