#pragma once
#include "audio/AudioArchiveLayout.h"
#include "data/GraphicsArchiveLayout.h"
#include "data/MapArchiveLayout.h"
#include "gui/ExtraMenuContent.h"

#include <cstdint>
#include <string>
#include <vector>

// The constant layouts of Thornreach's three data files (*.THR), built on first use and handed
// out by reference for the whole run.
namespace ThornreachDataFiles {

const AudioArchiveLayout& GetAudioArchiveLayout();
const GraphicsArchiveLayout& GetGraphicsArchiveLayout();
const MapArchiveLayout& GetMapArchiveLayout();
// Wall-plane values that wall changers step through; one-value sequences change nothing.
const std::vector<std::vector<uint16_t>>& GetWallTileSequences();

// The in-game menu's extra entry: "Hints & Solutions" with the hint page files, in order.
const ExtraMenuContent& GetHintMenu();

} // namespace ThornreachDataFiles
