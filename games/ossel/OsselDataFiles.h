#pragma once
#include "audio/AudioArchiveLayout.h"
#include "data/GraphicsArchiveLayout.h"
#include "data/MapArchiveLayout.h"
#include "gui/ExtraMenuContent.h"

#include <cstdint>
#include <string>
#include <vector>

// The constant layouts of Ossel's three data files and the pages of its in-game menu, built on
// first use and handed out by reference for the whole run.
namespace OsselDataFiles {

// The two editions by the numbers the graphics layout and the saved-game converter take.
constexpr int32_t SharewareEdition = 0; // v1.13
constexpr int32_t FullEdition = 1;      // v1.24

const AudioArchiveLayout& GetAudioArchiveLayout();
// The layout of the edition's graphics file: SharewareEdition the shareware one, any other
// the full.
const GraphicsArchiveLayout& GetGraphicsArchiveLayout(int32_t edition);
const MapArchiveLayout& GetMapArchiveLayout();
// Wall-plane values that wall changers step through; reaching the last entry ends a changer.
const std::vector<std::vector<uint16_t>>& GetWallTileSequences();

// The extra menu entry of the shareware edition, "Demo" with the catalogue's page files, and
// of the full edition, "Hints & Solutions" with the hint pages, in order.
const ExtraMenuContent& GetCatalogueMenu();
const ExtraMenuContent& GetHintMenu();

} // namespace OsselDataFiles
