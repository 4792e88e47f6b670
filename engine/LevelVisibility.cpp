#include "engine/Level.h"

// Placeholder bodies; sight and the 3-D scene are built in this file.
void Level::UpdateVisibility(float, float) {}
void Level::BuildScene3DDrawList(GraphicsArchive&, Scene3DDrawList&, uint32_t, uint32_t) {}
