#pragma once
#include "engine/GameContent.h"

// Everything constant GameWyrmfallow hands out. Built on first use and kept for the whole run.
namespace WyrmfallowContent {
const GameContent& Get();
} // namespace WyrmfallowContent
