#include "engine/Level.h"

// Placeholder bodies; the three automaps are built in this file.
void Level::BuildIsoAutomap(IsoAutomapDrawList&, GraphicsArchive&, float, float, float, bool) const {}
void Level::BuildTopDownAutomap(TopDownAutomapDrawList&, GraphicsArchive&, float, uint16_t, uint16_t, float, float,
                                bool) const
{
}
void Level::BuildTileMapView(IRenderer&, GraphicsArchive&, uint16_t, int16_t, int16_t, uint32_t, bool) const {}
