#pragma once
#include "audio/AudioArchiveLayout.h"
#include "data/GraphicsArchiveLayout.h"
#include "data/MapArchiveLayout.h"

#include <cstdint>
#include <string>
#include <vector>

// The constant layouts of Ossel's three data files, built on first use and handed out by
// reference for the whole run.
namespace OsselDataFiles {

constexpr int32_t SharewareEdition = 0; // GameId 0, v1.13; GameId 1 is the full v1.24

const AudioArchiveLayout& GetAudioArchiveLayout();
// The layout of the edition's graphics file: GameId 0 the shareware one, any other the full.
const GraphicsArchiveLayout& GetGraphicsArchiveLayout(int32_t gameId);
const MapArchiveLayout& GetMapArchiveLayout();
// Wall-plane values that wall changers step through; reaching the last entry ends a changer.
const std::vector<std::vector<uint16_t>>& GetWallTileSequences();

// Page files of the shareware edition's catalogue and of the full edition's hints, in order.
const std::vector<std::string>& GetCataloguePageFiles();
const std::vector<std::string>& GetHintPageFiles();

} // namespace OsselDataFiles
