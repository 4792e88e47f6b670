#pragma once
#include "engine/GameContent.h"

// Everything constant GameGravlund3D hands out. Built on first use and kept for the whole run.
namespace Gravlund3DContent {
const GameContent& Get();
// The picture behind the high-score table.
constexpr uint16_t HighScoresPicture = 23;
} // namespace Gravlund3DContent
