#pragma once
#include "platform/GameId.h"

#include <cstdint>
#include <span>

// One row of the launcher's game lists: its label, the number key that starts it and the
// game it shows (GameId::None for an edition that is listed only).
struct LauncherGameRow {
    const char* label;
    char key;
    GameId gameId;
};

// The four games of the store's pack, then the two shareware editions, in screen order:
// the editions of the registry by their launcher keys, and one shareware edition that is
// listed only.
std::span<const LauncherGameRow> GetLauncherPackRows();
std::span<const LauncherGameRow> GetLauncherSharewareRows();
