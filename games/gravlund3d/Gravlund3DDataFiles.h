#pragma once
#include "audio/AudioArchiveLayout.h"
#include "data/GraphicsArchiveLayout.h"
#include "data/MapArchiveLayout.h"
#include "gui/ExtraMenuContent.h"

#include <cstdint>
#include <vector>

// The constant layouts of Gravlund 3-D's three data files (*.G3D), built on first use and handed
// out by reference for the whole run.
namespace Gravlund3DDataFiles {

const AudioArchiveLayout& GetAudioArchiveLayout();
const GraphicsArchiveLayout& GetGraphicsArchiveLayout();
const MapArchiveLayout& GetMapArchiveLayout();
// Wall-plane values that wall changers step through; one-value sequences change nothing.
const std::vector<std::vector<uint16_t>>& GetWallTileSequences();
// The in-game menu's extra entry, which this game's own menu never shows: no title and the one
// page the entry must have, which the folder does not hold.
const ExtraMenuContent& GetExtraMenu();

} // namespace Gravlund3DDataFiles
