#pragma once
#include "engine/GameContent.h"

#include <cstdint>

// Everything constant GameOssel hands out besides what tells its two editions apart (their
// registry rows hold that): one record for both. Built on first use and kept for the whole run.
namespace OsselContent {
const GameContent& Get();
} // namespace OsselContent
