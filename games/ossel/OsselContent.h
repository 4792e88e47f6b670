#pragma once
#include "engine/GameContent.h"

#include <cstdint>

// Everything constant GameOssel hands out besides what its registry rows hold: one record per
// edition, alike but for the rules (the shareware title's F10 key). Built on first use and kept
// for the whole run.
namespace OsselContent {
const GameContent& Get(bool shareware);
} // namespace OsselContent
