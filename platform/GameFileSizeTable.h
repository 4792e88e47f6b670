#pragma once
#include "platform/GameId.h"
#include "platform/SettingId.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The data files by which a game's folder is recognised, with their exact sizes in bytes.
// Names are upper case as the games list them; std::map iterates them in ascending byte
// order (SHP1, SHP10 ... SHP14, SHP2), the order in which a check reports them.
using GameFileSizeTable = std::map<std::string, uint32_t>;

// GameId 0 to 4, in the order every per-game loop runs.
const std::vector<GameId>& GetGameIds();

// The following are valid for GameId 0 to 4 only.
const GameFileSizeTable& GetGameFileSizeTable(GameId id);
const char* GetGameName(GameId id);
// The game's sub-folder in the store's pack of the four games; nullptr for the shareware
// edition, which the pack does not hold.
const char* GetStorePackSubFolder(GameId id);
// The id of the string setting that remembers the game's folder.
SettingId GetGameFolderSettingId(GameId id);
