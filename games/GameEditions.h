#pragma once
#include "engine/GameEdition.h"
#include "platform/CommandLineParser.h"
#include "platform/GameDetection.h"
#include "platform/GameId.h"

#include <span>
#include <vector>

// The registry: one row per edition, OsselV113 to Gravlund3D in the order every per-game
// loop runs. Built on first use.
std::span<const GameEdition> GetGameEditions();
// Null for an id that names no edition.
const GameEdition* FindGameEdition(GameId id);

// What detection and the command line need of the editions.
std::vector<GameDetectionRow> GetGameDetectionRows();
std::vector<CommandLineGameOption> GetCommandLineGameOptions();
