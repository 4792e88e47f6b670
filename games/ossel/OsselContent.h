#pragma once
#include "engine/GameContent.h"

#include <cstdint>

// Everything constant GameOssel hands out, one record per edition: version 0 the shareware
// edition's, any other the full edition's. Built on first use and kept for the whole run.
namespace OsselContent {
const GameContent& Get(int32_t version);
} // namespace OsselContent
