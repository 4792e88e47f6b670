#pragma once
#include "engine/GameContent.h"

// Everything constant GameThornreach hands out. Built on first use and kept for the whole run.
namespace ThornreachContent {
const GameContent& Get();
} // namespace ThornreachContent
