#include "engine/Radar.h"

// Placeholder bodies; the radar's rules are built here.
void Radar::Begin(const Actor&, const PlayerInventory&, uint32_t) { blipCount = 0; }
void Radar::AddActors(std::span<const std::unique_ptr<Actor>>) {}
