#pragma once
#include <cstdint>
#include <map>
#include <string>

// The data files by which a game's folder is recognised, with their exact sizes in bytes.
// Names are upper case as the games list them; std::map iterates them in ascending byte
// order (SHP1, SHP10 ... SHP14, SHP2), the order in which a check reports them. Each
// edition's table is a row of the editions' registry.
using GameFileSizeTable = std::map<std::string, uint32_t>;
